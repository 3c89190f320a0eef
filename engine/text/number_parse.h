// Culture-invariant readers of numbers and booleans in texts from saves, records and the server.
#pragma once

#include <optional>
#include <string_view>

namespace engine::text {

// Optional blanks, an optional sign and decimal digits; anything else (or overflow) gives nullopt.
std::optional<int> ParseInt(std::string_view text);
// The lenient form callers fall back on: not a number gives 0.
int ParseIntOrZero(std::string_view text);

// "True" or "False" in any letter case, blanks around allowed; anything else gives nullopt.
std::optional<bool> ParseBool(std::string_view text);

// Decimal number with "." as the separator and an optional exponent ("102.0", "-1.5e3"); blanks around
// allowed; no group separators. Not a number, infinity or NaN gives nullopt.
std::optional<double> ParseDecimal(std::string_view text);
double ParseDecimalOrZero(std::string_view text);

}  // namespace engine::text
