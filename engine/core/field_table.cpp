// Reading field tables: the member kinds' conversions and the reader that logs what it refuses.
#include "engine/core/field_table.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {

// JSON true and false alone are accepted; 0, 1 and "true" are refused and leave out as it was.
bool ParseField(const nlohmann::json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool ParseField(const nlohmann::json& value, int& out) {
  // Unsigned values go first because the library also reports them as integers. Read as a signed
  // 64-bit number, 18446744073709551615 would wrap to -1 and pass the range test below; here it is
  // compared unsigned and refused.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (value.is_number_float()) {
    // Hand-written data says 3.0 for 3; a fraction would be lost, so it is refused.
    const double d = value.get<double>();
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 3.0 passes as 3, 3.5 fails since its floor is 3, and 2147483648.0 fails as one
    // above the largest int.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool ParseField(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // A double beyond the float range has no defined conversion, so 1e39 is refused while 1e38 is
  // taken. Digits that a float cannot hold are rounded, not refused.
  if (std::abs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool ParseField(const nlohmann::json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

namespace {

// All elements or none: a list with one bad element keeps the member whole.
template <class T>
bool ParseList(const nlohmann::json& value, std::vector<T>& out) {
  if (!value.is_array()) return false;
  // The elements are parsed into a separate list and moved out only after the last one converts.
  // An empty array succeeds and empties the member.
  std::vector<T> list(value.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!ParseField(value[i], list[i])) return false;
  }
  out = std::move(list);
  return true;
}

// The first count numbers of an array of at least that many.
template <std::size_t count>
bool ParseNumbers(const nlohmann::json& value, float (&out)[count]) {
  // Extra elements are neither read nor checked, so [1, 2, "x"] still fills two floats. On failure
  // out may be half written, which is why a caller passes a scratch array and not the member
  // itself.
  if (!value.is_array() || value.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!ParseField(value[i], out[i])) return false;
  }
  return true;
}

}  // namespace

bool ParseField(const nlohmann::json& value, std::vector<int>& out) {
  return ParseList(value, out);
}

bool ParseField(const nlohmann::json& value, std::vector<std::string>& out) {
  return ParseList(value, out);
}

bool ParseField(const nlohmann::json& value, Vector2& out) {
  // The scratch pair keeps out unchanged when the second number is bad, as in [5, "x"].
  float xy[2] = {};
  if (!ParseNumbers(value, xy)) return false;
  out = {xy[0], xy[1]};
  return true;
}

bool ParseField(const nlohmann::json& value, Color& out) {
  // Alpha starts at 1, so [1, 0, 0] gives an opaque red and [1, 0, 0, 0.5] a half-transparent one.
  float rgba[4] = {0, 0, 0, 1};
  if (!value.is_array() || value.size() < 3) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    float number = 0;
    // Each element must be a number, even past the fourth: [1, 0, 0, 1, "x"] is refused as a
    // whole, although the fifth would not be used.
    if (!ParseField(value[i], number)) return false;
    if (i < 4) rgba[i] = number;
  }
  out = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
  return true;
}

FieldReader::FieldReader(const nlohmann::json& fields, std::string owner)
    : fields_(fields), owner_(std::move(owner)) {
  // This is the one warning for fields of the wrong shape. Find then reports each key as missing,
  // so the table can still be walked without a further line per key.
  if (!fields_.is_object()) Log::Warning(owner_ + ": the fields are not a JSON object; none were read");
}

// The type of member picks the ParseField overload. A key with a JSON null counts as present, so
// it is refused and logged, whereas an absent key is passed over in silence.
template <class T>
void FieldReader::Read(std::string_view key, T& member) const {
  const nlohmann::json* value = Find(key);
  if (value && !ParseField(*value, member)) Refuse(key, *value);
}

void FieldReader::operator()(std::string_view key, bool& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, int& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, float& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, std::string& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, std::vector<int>& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, std::vector<std::string>& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, Vector2& member) {
  Read(key, member);
}
void FieldReader::operator()(std::string_view key, Color& member) {
  Read(key, member);
}

void FieldReader::operator()(std::string_view key, const FieldParse& parse) {
  const nlohmann::json* value = Find(key);
  if (!value) return;
  // Stays false if the parse throws a JSON error, so a throw and a plain false end in the same
  // refusal.
  bool taken = false;
  try {
    taken = parse(*value);
  } catch (const nlohmann::json::exception&) {
    // a parse that reads inside the value (an inline material) met a wrong type there
  }
  if (!taken) Refuse(key, *value);
}

// The pointer leads into the caller's JSON and is valid only while that value lives unchanged.
const nlohmann::json* FieldReader::Find(std::string_view key) const {
  if (!fields_.is_object()) return nullptr;
  const auto it = fields_.find(key);
  return it == fields_.end() ? nullptr : &*it;
}

void FieldReader::Refuse(std::string_view key, const nlohmann::json& value) const {
  constexpr std::size_t kShown = 40;
  // With the replace handler, invalid UTF-8 in a string is written as a substitute character; the
  // default handler would throw while the warning is being built. An indent of -1 keeps the dump
  // on one line.
  std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The limit counts bytes: a dump of 50 is logged as its first 40 and three dots, one of 40 is
  // logged whole.
  if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
  Log::Warning(owner_ + ": field \"" + std::string(key) + "\" cannot take " + shown + "; it keeps its value");
}

}  // namespace engine
