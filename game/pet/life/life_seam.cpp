/*
 * Supplies the default hooks through which the pet code reads needs and reports effects. Those
 * with something to keep share one record, so a caller can set a value there, such as panelOpen,
 * and later read what was reported.
 */
#include "game/pet/life/life_seam.h"

namespace game {
namespace {

LifeSeam StandIns() {
  auto r = [] { return &LifeSeamRecord::Current(); };
  LifeSeam seam;
  // The reference return type has to be spelled out: callers may write the need through it, and a
  // deduced type would be a plain float copy.
  seam.salud = [r]() -> float& { return r()->salud; };
  seam.hambre = [r]() -> int& { return r()->hambre; };
  seam.higiene = [r]() -> float& { return r()->higiene; };
  seam.coins = [r]() -> int& { return r()->coins; };
  seam.enHabitacionLocal = [r] { return r()->ownRoom; };
  seam.actualizaXP = [r](int points) { r()->experience += points; };
  seam.actualizaStatsUI = [] {};
  seam.showCoinsLabel = [r](const std::string& text) { r()->coinsLabel = text; };
  seam.showPointsLabel = [r](const std::string& text) { r()->pointsLabel = text; };
  seam.risingHealthIcon = [r] { ++r()->healthIcons; };
  seam.risingHygieneIcon = [r] { ++r()->hygieneIcons; };
  seam.risingHungerIcon = [r] { ++r()->hungerIcons; };
  seam.feedingTrophy = [r] { ++r()->feedingTrophies; };
  seam.playSound = [r](const std::string& name) { r()->lastSound = name; };
  seam.stopEffects = [] {};
  seam.panelAbierto = [r] { return r()->panelOpen; };
  seam.roomIndexButton = [r](bool shown) { r()->roomIndexShown = shown; };
  seam.desactivaCollidersRopa = [] {};
  seam.arrastrandoRopa = [r] { return r()->draggingGarment; };
  seam.actualRoom = [r] { return r()->room; };
  seam.luz = [] { return static_cast<engine::GameObject*>(nullptr); };
  seam.abrePanelCompra = [r](int item, bool, bool) {
    r()->purchaseOffered = item;
    return true;
  };
  return seam;
}

}  // namespace

LifeSeamRecord& LifeSeamRecord::Current() {
  static LifeSeamRecord record;
  return record;
}

LifeSeam& LifeSeam::Current() {
  static LifeSeam seam = StandIns();
  return seam;
}

// Both objects are assigned in place, so references from Current() stay valid, but hooks connected
// since start-up are dropped and must be connected again.
void LifeSeam::Reset() {
  LifeSeamRecord::Current() = {};
  Current() = StandIns();
}

}  // namespace game
