// The visited player's save as the visit leaves it for the house scenes, and the check that a downloaded
// text is whole JSON before a visit reads it.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

class DataVisitorInitialization {
 public:
  // True when the text, trimmed of surrounding white space, is delimited by {} or [] and parses
  // completely as JSON. Never throws; a parse error is logged (its position only, not the text).
  static bool IsValidJson(std::string_view strInput);
  // The visited player's save, parsed; none outside a visit. A part of the run state; the next player
  // starts without it.
  static std::shared_ptr<const nlohmann::json>& itemData();
};

}  // namespace game
