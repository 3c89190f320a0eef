// JSON helpers.
#include "engine/text/json.h"

#include <charconv>

#include "engine/text/number_parse.h"

namespace engine::text {
namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string ShortestDouble(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

bool IsValidJson(std::string_view text) {
  const std::string_view s = Trim(text);
  if (s.size() < 2) return false;
  const bool object = s.front() == '{' && s.back() == '}';
  const bool array = s.front() == '[' && s.back() == ']';
  return (object || array) && Json::accept(s);
}

bool JsonContainsKey(const Json& data, std::string_view key) {
  return data.is_object() && data.contains(key);
}

std::string JsonValueToText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
      return ShortestDouble(value.get<double>());
    case Json::value_t::null:
    case Json::value_t::discarded:
      return "";
    default:
      return DumpCompact(value);
  }
}

double JsonToDecimal(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return ParseDecimalOrZero(value.get_ref<const std::string&>());
  return 0.0;
}

Json JsonFromFloat(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Json(ParseDecimalOrZero(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))));
}

std::string DumpCompact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::text
