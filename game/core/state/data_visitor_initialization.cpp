// The visited save of the run and the whole-JSON check of downloaded visit data.
#include "game/core/state/data_visitor_initialization.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/text/json.h"
#include "game/core/state/run_state.h"

namespace game {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Remembers where parsing failed without keeping any of the text; a text nested deeper than any game
// document fails too.
struct ErrorPosition : engine::text::JsonDepth {
  std::size_t position = 0;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(std::int64_t) { return true; }
  bool number_unsigned(std::uint64_t) { return true; }
  bool number_float(double, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(nlohmann::json::binary_t&) { return true; }
  bool start_object(std::size_t) { return Enter(); }
  bool key(std::string&) { return true; }
  bool end_object() {
    Leave();
    return true;
  }
  bool start_array(std::size_t) { return Enter(); }
  bool end_array() {
    Leave();
    return true;
  }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) {
    position = at;
    return false;
  }
};

struct VisitedSave {
  std::shared_ptr<const nlohmann::json> tree;
  void ClearPlayer() { tree.reset(); }
};

}  // namespace

std::shared_ptr<const nlohmann::json>& DataVisitorInitialization::itemData() {
  return RunState::Current().Get<VisitedSave>().tree;
}

bool DataVisitorInitialization::IsValidJson(std::string_view strInput) {
  const std::string_view text = Trimmed(strInput);
  const bool delimited = text.size() >= 2 && ((text.front() == '{' && text.back() == '}') ||
                                              (text.front() == '[' && text.back() == ']'));
  if (!delimited) return false;
  ErrorPosition sax;
  if (nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) return true;
  if (sax.tooDeep()) {
    engine::Log::Warning("JSON nests deeper than " + std::to_string(engine::text::kMaxJsonDepth) + " levels");
  } else {
    engine::Log::Warning("JSON parse error at byte " + std::to_string(sax.position));
  }
  return false;
}

}  // namespace game
