#include "game/house/editor/chest_content.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/typed_text.h"

namespace game {
namespace {

constexpr std::string_view kHeader = "|type:customLootBox|name:";

// Every "|q:1" removed, then each pair of spaces made one, left to right in one pass.
std::string WithoutQuantityMarks(std::string_view text) {
  std::string out(text);
  for (std::size_t at = out.find("|q:1"); at != std::string::npos; at = out.find("|q:1", at))
    out.erase(at, 4);
  std::string halved;
  halved.reserve(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    halved.push_back(out[i]);
    if (out[i] == ' ' && i + 1 < out.size() && out[i + 1] == ' ') ++i;
  }
  return halved;
}

// One entry of a read text, or none when it must be skipped.
struct ReadEntry {
  int id = 0;
  std::string contained;
  int quantity = 0;
};
std::optional<ReadEntry> ReadPiece(std::string_view piece, const std::function<bool(int)>& known) {
  const std::optional<int> id = ParseWholeNumber(GetDataValue(piece, "i:").value_or(""));
  const std::optional<int> units = ParseWholeNumber(GetDataValue(piece, "q:").value_or(""));
  if (!id || !units || *units < 1 || (known && !known(*id))) return std::nullopt;
  std::string contained = "n";
  if (HoldsChestCustomKind(piece))
    contained = WithoutQuantityMarks(GetDataValueWithoutRemoving(piece, "c:").value_or(""));
  return ReadEntry{*id, std::move(contained), *units};
}

}  // namespace

bool HoldsChestCustomKind(std::string_view contained) {
  static constexpr std::array<std::string_view, 5> kinds = {"|type:pony", "|type:bunny", "|type:customShirt",
                                                            "|type:fishTank", "|type:customWig"};
  for (std::string_view kind : kinds)
    if (engine::text::ContainsIgnoreCase(contained, kind)) return true;
  return false;
}

std::string ChestEntryContent(std::string_view contained) {
  if (contained.empty()) return "n";
  if (HoldsChestCustomKind(contained)) return WithoutQuantityMarks(contained);
  if (contained.find("|q:") != std::string_view::npos) return "n";
  return std::string(contained);
}

std::string WriteChestContent(const ChestEntries& entries, std::string_view name) {
  std::string text(kHeader);
  text += name.empty() ? kWrittenUnnamedChest : name;
  text += '|';
  const std::size_t count = std::min({entries.ids.size(), entries.contained.size(), entries.quantity.size()});
  for (std::size_t k = 0; k < count; ++k) {
    text += "i:" + std::to_string(entries.ids[k]) + "|c:" + ChestEntryContent(entries.contained[k]) +
            "|q:" + std::to_string(entries.quantity[k]) + "/";
  }
  return text;
}

ChestEntries ReadChestContent(std::string_view text, const std::function<bool(int)>& known) {
  ChestEntries read;
  // The piece after the last "/" is no entry (empty in a text the chest wrote).
  std::size_t start = 0;
  for (std::size_t slash = text.find('/');
       slash != std::string_view::npos && read.ids.size() < kChestEntryLimit;
       start = slash + 1, slash = text.find('/', start)) {
    std::optional<ReadEntry> entry = ReadPiece(text.substr(start, slash - start), known);
    if (!entry) continue;
    read.ids.push_back(entry->id);
    read.contained.push_back(std::move(entry->contained));
    read.quantity.push_back(entry->quantity);
  }
  std::string name;
  if (engine::text::ContainsIgnoreCase(text, "|name:"))
    name = CleanChestName(GetDataValue(text, "name:").value_or(""), kStoredChestNameLimit);
  read.boxName = name.empty() ? std::string(kUnnamedChest) : name;
  return read;
}

std::string CleanChestName(std::string_view text, int limit) {
  return CleanTypedValue(text, limit);
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace game
