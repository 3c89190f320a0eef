// The planting time as a plot keeps it: a local date and time written "dd MMM yyyy HH:mm:ss" in the
// invariant culture, the only form a restore reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time_text.h"

namespace game {

inline constexpr std::string_view kPlantingTimePattern = "dd MMM yyyy HH:mm:ss";
// What a restore writes over a time text of another form (read month first: 4 March 2019), so that
// the plot loads as grown.
inline constexpr std::string_view kOlderSaveTimeText = "03/04/2019 02:33:28";

std::string PlantingTimeText(engine::text::LocalTime time);
// `VerificaFecha`: the whole text is exactly of the pattern (two-digit day, English month, no blanks).
bool VerificaFecha(std::string_view text);
// The time of an accepted text; none for any other.
std::optional<engine::text::LocalTime> ReadPlantingTime(std::string_view text);
engine::text::LocalTime OlderSaveTime();
// A plot planted without a time text counts from here (1 January of year 1).
engine::text::LocalTime EarliestTime();

}  // namespace game
