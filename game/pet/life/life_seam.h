// What the living pet needs of subsystems that are not in this build yet: the needs and coins of the
// house data, experience, the stats display, the effect sounds and the rising need icons. Each hook has
// a stand-in default; the house data, the level controller and the sounds connect theirs at start-up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace game {

struct LifeSeam {
  // DataInicialization.salud, .hambre, .higiene, .coins, .enHabitacionLocal (stand-ins held here by
  // default).
  std::function<float&()> salud;
  std::function<int&()> hambre;
  std::function<float&()> higiene;
  std::function<int&()> coins;
  std::function<bool()> enHabitacionLocal;
  // LevelController.ActualizaXP(points), then what the stats bar shows (DataInicialization.ActualizaStatsUI).
  std::function<void(int)> actualizaXP;
  std::function<void()> actualizaStatsUI;
  // The "+N" labels: the sell panel's coin popup and DataInicialization.sumaPointsTextGO.
  std::function<void(const std::string&)> showCoinsLabel;
  std::function<void(const std::string&)> showPointsLabel;
  // Inventario.InstanciaIconoSubiendoSalud / ...Higiene / ...Hambre.
  std::function<void()> risingHealthIcon;
  std::function<void()> risingHygieneIcon;
  std::function<void()> risingHungerIcon;
  // TrophyAward of the feeding line, right after a plain food raised its count.
  std::function<void()> feedingTrophy;
  // Sonidos: coin, light switch, bathing, eating; and the effects speaker stopped.
  std::function<void(const std::string&)> playSound;
  std::function<void()> stopEffects;
  // Inventario: any of the inventory, closet or pet-care panels is open; the room index button shown or
  // hidden; the worn clothes' colliders off. DragDropClothesScript.isMouseDragging.
  std::function<bool()> panelAbierto;
  std::function<void(bool)> roomIndexButton;
  std::function<void()> desactivaCollidersRopa;
  std::function<bool()> arrastrandoRopa;
  // RoomNavigation.actualRoom.
  std::function<int()> actualRoom;
  // The cookie-coin purchase panel (CookiePurchaseController): its offer fields set (isDailyItem and
  // isCookieItem false) and the panel opened with EstadoPanelCompra(true). False when the scene has none.
  std::function<bool(int purchasingItem, bool isAnItem, bool isMachineItem)> abrePanelCompra;
  // DataInicialization.luz: the darkness object, shown while the lights are off; none without one.
  std::function<engine::GameObject*()> luz;

  static LifeSeam& Current();
  // Every hook back to its stand-in (a new run).
  static void Reset();
};

// What the stand-ins recorded, for the stand-in room and tests.
struct LifeSeamRecord {
  float salud = 100, higiene = 100;
  int hambre = 100;
  int coins = 0, experience = 0;
  bool ownRoom = true;
  std::string coinsLabel, pointsLabel, lastSound;
  int healthIcons = 0, hygieneIcons = 0, hungerIcons = 0, feedingTrophies = 0;
  bool panelOpen = false, roomIndexShown = true, draggingGarment = false;
  int room = 1;
  int purchaseOffered = 0;
  static LifeSeamRecord& Current();
};

}  // namespace game
