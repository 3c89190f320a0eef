// Tolerant reads of pet look values: another player's save is outside input.
#include "game/pet/look/look_values.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace game {

// Turns save values into text, and that text into 32-bit integers, with none as the answer for
// unusable input. TreeLookValues::Text looks up the key and converts through LookValueText. Int32
// builds on the virtual Text, so every source shares one number rule.
std::optional<std::string> LookValueText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Tested before the signed case, which also accepts unsigned values and would misread those
  // above the int64 range.
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  if (value.is_number_float()) return value.dump();
  return std::nullopt;
}

std::optional<std::int32_t> LookValues::Int32(std::string_view key) const {
  const std::optional<std::string> text = Text(key);
  if (!text || text->empty()) return std::nullopt;
  std::int32_t out = 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, out);
  // Rejects leftovers such as "53.0" and overflow such as "3000000000".
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return out;
}

std::optional<std::string> TreeLookValues::Text(std::string_view key) const {
  if (!tree_ || !tree_->is_object()) return std::nullopt;
  auto it = tree_->find(key);
  if (it == tree_->end()) return std::nullopt;
  return LookValueText(*it);
}

}  // namespace game
