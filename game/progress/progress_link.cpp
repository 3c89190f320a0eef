#include "game/progress/progress_link.h"

#include "engine/core/runtime.h"
#include "game/core/world/sonidos.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

ProgressLink StandInLink() {
  StandInProgress& s = StandInProgress::Current();
  // Assigns in place, so addresses taken earlier stay valid and see the starting values again.
  s = StandInProgress{};
  ProgressLink link;
  link.values = {&s.puntos, &s.nivel, &s.puntosMeta, &s.puntosBase, &s.coins, &s.premiumCoins, {}};
  for (int i = 0; i < kTrophyLines; ++i) link.values.counters[i] = &s.counters[i];
  link.playLevelUpSound = [] {
    if (Sonidos* sonidos = Sonidos::Find()) sonidos->ReproduceSonidoLevelUp();
  };
  link.refreshLevelTitle = [] {};
  link.switchDimmingOverlay = [](bool) {};
  link.addToBag = [](int item) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (Inventario* bag = runtime ? runtime->FindObjectOfType<Inventario>() : nullptr)
      bag->AddItemInventory(item);
  };
  return link;
}

}  // namespace

StandInProgress& StandInProgress::Current() {
  static StandInProgress values;
  return values;
}

ProgressLink& ProgressLink::Current() {
  static ProgressLink link = StandInLink();
  return link;
}

void ProgressLink::Reset() {
  Current() = StandInLink();
}

}  // namespace game
