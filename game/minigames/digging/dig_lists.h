// The item lists the dig areas and the fishing spot read from the data package: item numbers written in
// decimal and separated by ";". The lists are downloaded, so each is checked before a draw reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The numbers of `text` in order; a piece that is not a 32-bit decimal number is dropped with a log line
// naming `listName`.
std::vector<std::int32_t> ParseItemList(std::string_view text, std::string_view listName);

// Whether a list holds enough entries for its draws; the log line and the message say which list fails.
struct ListCheck {
  bool usable = true;
  std::string problem;  // for the log, empty when usable
};
// A treasure list is drawn at 1 to 50, so it needs 51 entries; a weekly set one per weekly slot.
ListCheck CheckDigLists(const std::vector<std::int32_t>& treasures, const std::vector<std::int32_t>& weekly,
                        std::size_t weeklySlots);
// A catch list is drawn from 1 to its length − 1 (entry 0 never), so it needs two entries.
ListCheck CheckCatchList(const std::vector<std::int32_t>& catches);

}  // namespace game
