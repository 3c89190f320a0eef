// Number reading with std::from_chars, which ignores the C locale (a "," locale cannot change results).
#include "engine/text/number_parse.h"

#include <charconv>
#include <cmath>

namespace engine::text {
namespace {

// The result is a view into the caller's characters, so it lives no longer than they do. Blank or
// empty input gives an empty view, which the parsers turn into nullopt.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// from_chars takes no leading '+'.
std::string_view DropPlus(std::string_view s) {
  // "+5" becomes "5", but "+-5" keeps its plus so that from_chars rejects it; dropping the plus
  // would let it through as -5. A lone "+" also stays and fails.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') return s.substr(1);
  return s;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  const std::string_view s = DropPlus(Trim(text));
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Reaching the end matters as much as the error code: "12a" reads 12 without an error and stops
  // at the "a".
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

int ParseIntOrZero(std::string_view text) {
  return ParseInt(text).value_or(0);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string_view s = Trim(text);
  // Only s is folded to lower case, so word must be passed in lower case.
  auto equalsIgnoringCase = [&s](std::string_view word) {
    if (s.size() != word.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] + 32) : s[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

std::optional<double> ParseDecimal(std::string_view text) {
  const std::string_view s = DropPlus(Trim(text));
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars reads "inf" and "nan" without an error, so the finite check is what turns them
  // away.
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

double ParseDecimalOrZero(std::string_view text) {
  return ParseDecimal(text).value_or(0.0);
}

}  // namespace engine::text
