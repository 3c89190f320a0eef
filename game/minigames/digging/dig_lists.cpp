/*
 * Turns a downloaded item list into numbers and tells whether it is long enough to draw from.
 * Parsing never fails as a whole: bad pieces are logged and dropped, so the result can be shorter
 * than the text suggests and the length checks belong after it.
 */
#include "game/minigames/digging/dig_lists.h"

#include <charconv>

#include "engine/base/log.h"

namespace game {

std::vector<std::int32_t> ParseItemList(std::string_view text, std::string_view listName) {
  std::vector<std::int32_t> numbers;
  std::size_t from = 0;
  // The <= gives a last pass at the end of the text. "12;;7;" yields 12 and 7: the empty piece in
  // the middle is logged, the one after the final ";" is not. Empty text gives an empty list
  // without a warning.
  while (from <= text.size()) {
    std::size_t end = text.find(';', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(from, end - from);
    std::int32_t value = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it can't use, so the end is compared too; otherwise
    // "12a" would count as 12.
    if (error == std::errc() && last == piece.data() + piece.size() && !piece.empty())
      numbers.push_back(value);
    else if (!(piece.empty() && end == text.size()))
      engine::Log::Warning("The list " + std::string(listName) + " holds a piece that is not a number: \"" +
                           std::string(piece) + "\"; it is left out");
    from = end + 1;
  }
  return numbers;
}

ListCheck CheckDigLists(const std::vector<std::int32_t>& treasures, const std::vector<std::int32_t>& weekly,
                        std::size_t weeklySlots) {
  // The treasure list is tested first, so when both lists are short only its problem is reported.
  if (treasures.size() < 51)
    return {false, "the treasure list holds " + std::to_string(treasures.size()) + " entries, 51 are needed"};
  if (weekly.size() < weeklySlots)
    return {false, "the weekly set holds " + std::to_string(weekly.size()) + " entries for " +
                       std::to_string(weeklySlots) + " slots"};
  return {};
}

ListCheck CheckCatchList(const std::vector<std::int32_t>& catches) {
  if (catches.size() < 2)
    return {false, "the catch list holds " + std::to_string(catches.size()) + " entries, 2 are needed"};
  return {};
}

}  // namespace game
