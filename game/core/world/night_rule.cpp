/*
 * Tells night from day by cutting the device's local time down to its whole hour and testing that
 * hour against the fixed bounds 8 and 19.
 */
#include "game/core/world/night_rule.h"

#include <chrono>

#include "engine/platform/local_clock.h"

namespace game {

bool EsDeNoche(int hora) {
  return hora < 8 || hora >= 19;
}

int HourOf(engine::text::LocalTime time) {
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(time - midnight).count());
}

int HoraDelDispositivo() {
  return HourOf(engine::LocalClock::LocalNow());
}

bool EsDeNocheAhora() {
  return EsDeNoche(HoraDelDispositivo());
}

}  // namespace game
