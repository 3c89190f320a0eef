#include "game/house/editor/chest_content.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"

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

// An entry is "i:<id>|c:<content>|q:<units>", read by position: the id up to its field's end, the units
// after the entry's last "|q:", the content between. A key written inside a player's text ("q:" or
// "i:" in a shirt's words) is then only text.
std::optional<ReadEntry> ReadPiece(std::string_view piece, const std::function<bool(int)>& known) {
  if (!piece.starts_with("i:")) return std::nullopt;
  const std::size_t idEnd = std::min(piece.find('|'), piece.size());
  const std::size_t unitsKey = piece.rfind("|q:");
  if (unitsKey == std::string_view::npos || unitsKey < idEnd) return std::nullopt;
  const std::optional<int> id = ParseWholeNumber(piece.substr(2, idEnd - 2));
  const std::optional<int> units = ParseWholeNumber(piece.substr(unitsKey + 3));
  if (!id || !units || *units < 1 || (known && !known(*id))) return std::nullopt;
  std::string_view content;
  if (piece.substr(idEnd).starts_with("|c:")) content = piece.substr(idEnd + 3, unitsKey - idEnd - 3);
  std::string contained = "n";
  if (HoldsChestCustomKind(content)) contained = WithoutQuantityMarks(content);
  return ReadEntry{*id, std::move(contained), *units};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A "/" ends an entry when the next entry or the text's end follows it, or when it closes a "|q:"
// field of digits; any other "/" belongs to the entry's text.
bool EndsEntry(std::string_view text, std::size_t slash) {
  const std::string_view after = text.substr(slash + 1);
  if (after.empty() || after.starts_with("i:")) return true;
  std::size_t digits = slash;
  while (digits > 0 && IsDigit(text[digits - 1])) --digits;
  return digits < slash && text.substr(0, digits).ends_with("|q:");
}

// Where the entries begin: at the first "i:" that opens the text or follows a "|"; the header's fields
// ("|type:", "|name:") come before it.
std::size_t EntriesStart(std::string_view text) {
  if (text.starts_with("i:")) return 0;
  const std::size_t at = text.find("|i:");
  return at == std::string_view::npos ? text.size() : at + 1;
}

// The name field of the header: the text after "|name:" (letter case ignored) up to the next "|".
std::optional<std::string_view> HeaderName(std::string_view header) {
  static constexpr std::string_view kKey = "|name:";
  for (std::size_t at = header.find('|'); at != std::string_view::npos; at = header.find('|', at + 1)) {
    if (engine::text::ToLowerInvariant(header.substr(at, kKey.size())) != kKey) continue;
    const std::string_view value = header.substr(at + kKey.size());
    return value.substr(0, value.find('|'));
  }
  return std::nullopt;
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
  const std::size_t entries = EntriesStart(text);
  // A last piece without its closing "/" is no entry (none in a text the chest wrote).
  std::size_t start = entries;
  for (std::size_t slash = text.find('/', start);
       slash != std::string_view::npos && read.ids.size() < kChestEntryLimit;
       slash = text.find('/', slash + 1)) {
    if (!EndsEntry(text, slash)) continue;
    std::optional<ReadEntry> entry = ReadPiece(text.substr(start, slash - start), known);
    start = slash + 1;
    if (!entry) continue;
    read.ids.push_back(entry->id);
    read.contained.push_back(std::move(entry->contained));
    read.quantity.push_back(entry->quantity);
  }
  std::string name;
  if (const std::optional<std::string_view> stored = HeaderName(text.substr(0, entries)))
    name = CleanChestName(*stored, kStoredChestNameLimit);
  read.boxName = name.empty() ? std::string(kUnnamedChest) : name;
  return read;
}

std::string CleanChestName(std::string_view text, int limit) {
  std::u32string kept;
  for (char32_t c : engine::text::DecodeUtf8(text)) {
    if (c < 0x20 || c == 0x7F || c == U'|' || c == U'/') continue;
    if (static_cast<int>(kept.size()) == limit) break;
    kept.push_back(c);
  }
  return engine::text::EncodeUtf8(kept);
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace game
