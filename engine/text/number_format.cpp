// Grouped whole numbers.
#include "engine/text/number_format.h"

namespace engine::text {

std::string FormatGrouped(std::int64_t value, const Culture& culture) {
  const bool negative = value < 0;
  // Work on the magnitude as unsigned so the smallest int64 has one too.
  std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += culture.groupSeparator;
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace engine::text
