// The content text of a custom chest: its name and entries as the chest writes them, and the careful
// reading of a text that may come from another player's gift.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A chest holds at most this many entries; its name at most this many letters.
inline constexpr int kChestEntryLimit = 45;
inline constexpr int kChestNameLimit = 11;
// The name field's and the reader's name of an unnamed chest, and the name an unnamed chest is written with.
inline constexpr std::string_view kUnnamedChest = "CustomChest";
inline constexpr std::string_view kWrittenUnnamedChest = "Custom chest";

// The three parallel lists of a chest (entry k is ids[k], contained[k], quantity[k]) and its name.
struct ChestEntries {
  std::vector<int> ids;
  std::vector<std::string> contained;  // "n" for a plain entry, else the custom item's content text
  std::vector<int> quantity;
  std::string boxName;
};

// The content text holds one of the five custom kinds a chest keeps as entries of their own ("|type:pony",
// "|type:bunny", "|type:customShirt", "|type:fishTank", "|type:customWig"), compared ignoring case.
bool HoldsChestCustomKind(std::string_view contained);
// An entry's content as the chest writes it: "n" for an empty text or a stray quantity record, a custom
// text without its "|q:1" marks and with each pair of spaces made one, any other text unchanged.
std::string ChestEntryContent(std::string_view contained);
// "|type:customLootBox|name:<name>|" and "i:<id>|c:<content>|q:<units>/" per entry; an empty name is
// written as "Custom chest".
std::string WriteChestContent(const ChestEntries& entries, std::string_view name);
// The entries and name of a chest text. At most kChestEntryLimit entries are read; an entry whose item
// number or units do not read as a whole number ("na" is none), whose units are below 1, or whose item
// `known` does not know is skipped. A text without "|name:" gives "CustomChest".
ChestEntries ReadChestContent(std::string_view text, const std::function<bool(int)>& known);

// A chest name by the typed-text rule of every content text (CleanTypedValue), cut to `limit` letters:
// kChestNameLimit as typed; a stored name (an unnamed chest is written with twelve) is only kept from
// running on.
std::string CleanChestName(std::string_view text, int limit);
inline std::string ChestNameFromInput(std::string_view typed) {
  return CleanChestName(typed, kChestNameLimit);
}
inline constexpr int kStoredChestNameLimit = 64;
// A whole number in int32 range, or none ("na", empty, garbage, overflow).
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace game
