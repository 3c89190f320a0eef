// The calls a JSON reader makes, written out as one text, to hold the game's reader against nlohmann's.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/text/json_events.h"

namespace testing_support {

// Writes each call of a JSON reader as one entry of text, so that two readers can be compared by
// comparing strings. GameReaderEvents and NlohmannEvents each hand a fresh log to their reader and
// return its text, or nothing when the reader refuses the input. The handlers return true to let
// the read go on; only parse_error returns false.
class JsonEventLog {
 public:
  std::string log;

  bool null() { return Put("n"); }
  bool boolean(bool value) { return Put(value ? "T" : "F"); }
  bool number_integer(std::int64_t value) { return Put("i" + std::to_string(value)); }
  bool number_unsigned(std::uint64_t value) { return Put("u" + std::to_string(value)); }
  bool number_float(double value, const std::string& text) {
    char digits[40];
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so different values never look alike; they fit in 40 characters.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Put("d" + std::string(digits, end) + "=" + text);
  }
  // The length in front keeps a line break inside the value from passing for a new event.
  bool string(std::string& value) { return Put("s" + std::to_string(value.size()) + ":" + value); }
  bool binary(nlohmann::json::binary_t&) { return Put("b"); }
  bool key(std::string& value) { return Put("k" + std::to_string(value.size()) + ":" + value); }
  bool start_object(std::size_t) { return Put("{"); }
  bool end_object() { return Put("}"); }
  bool start_array(std::size_t) { return Put("["); }
  bool end_array() { return Put("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool Put(const std::string& event) {
    log += event;
    log += '\n';
    return true;
  }
};

// The calls of a whole read, or none when the text is refused.
inline std::optional<std::string> GameReaderEvents(std::string_view text) {
  JsonEventLog events;
  if (!engine::text::ReadJsonEvents(text, events)) return std::nullopt;
  return events.log;
}

inline std::optional<std::string> NlohmannEvents(std::string_view text) {
  JsonEventLog events;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &events)) return std::nullopt;
  return events.log;
}

}  // namespace testing_support
