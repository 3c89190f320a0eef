// Text search with a chosen comparison (the StringExtensions holder).
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class StringComparison { kOrdinal, kOrdinalIgnoreCase };

struct StringExtensions {
  // False when source is no text; otherwise whether toCheck occurs in source under comp.
  static bool Contains(std::optional<std::string_view> source, std::string_view toCheck,
                       StringComparison comp);
};

}  // namespace game
