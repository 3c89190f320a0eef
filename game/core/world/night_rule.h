// Day or night by the device's own clock, never by network time.
#pragma once

#include "engine/text/date_time_text.h"

namespace game {

// Hours 0 to 7 and 19 to 23 are night; 8 to 18 are day.
bool EsDeNoche(int hora);
// The hour (0 to 23) of a wall-clock time.
int HourOf(engine::text::LocalTime time);
// The hour (0 to 23) of the device's local clock.
int HoraDelDispositivo();
bool EsDeNocheAhora();

}  // namespace game
