// Checks that a downloaded text is whole JSON before a visit reads it.
#pragma once

#include <string_view>

namespace game {

class DataVisitorInitialization {
 public:
  // True when the text, trimmed of surrounding white space, is delimited by {} or [] and parses
  // completely as JSON. Never throws; a parse error is logged (its position only, not the text).
  static bool IsValidJson(std::string_view strInput);
};

}  // namespace game
