// The whole-JSON check of downloaded visit data.
#include "game/core/state/data_visitor_validation.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace game {

namespace {

// Tells whether a text is one complete JSON object or array without building a tree from it. The
// text is trimmed, tested by its outer brackets and then run through a SAX parse, whose handler
// accepts every event and keeps nothing but the position of an error. That handler is local to the
// call, so calls share no state.
constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Remembers where parsing failed without keeping any of the text.
struct ErrorPosition : nlohmann::json_sax<nlohmann::json> {
  std::size_t position = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
    position = at;
    return false;
  }
};

}  // namespace

bool DataVisitorInitialization::IsValidJson(std::string_view strInput) {
  const std::string_view text = Trimmed(strInput);
  const bool delimited = text.size() >= 2 && ((text.front() == '{' && text.back() == '}') ||
                                              (text.front() == '[' && text.back() == ']'));
  if (!delimited) return false;
  ErrorPosition sax;
  // The brackets alone prove little: "{}{}" passes the test above but fails here, because
  // sax_parse by default expects the input to end after the first value. The handler's false from
  // parse_error becomes the result.
  if (nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) return true;
  engine::Log::Warning("JSON parse error at byte " + std::to_string(sax.position));
  return false;
}

}  // namespace game
