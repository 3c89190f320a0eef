#include "game/core/world/night_rule.h"

#include <chrono>

#include "engine/platform/local_clock.h"

namespace game {

bool EsDeNoche(int hora) {
  return hora < 8 || hora >= 19;
}

int HoraDelDispositivo() {
  const auto now = engine::LocalClock::LocalNow();
  const auto midnight = std::chrono::floor<std::chrono::days>(now);
  return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(now - midnight).count());
}

bool EsDeNocheAhora() {
  return EsDeNoche(HoraDelDispositivo());
}

}  // namespace game
