// The meeting check a visited room starts, offered by the visit (the visited save itself is
// `DataVisitorInitialization.itemData`, game/core/state/data_visitor_initialization.h).
#pragma once

#include <string>
#include <string_view>

#include "game/core/state/data_visitor_initialization.h"

namespace game {

// `Visiting.CheckIfUserWasVisited`: whether the visited player has met this one; offered by the visit.
class VisitMeetingCheck {
 public:
  static constexpr std::string_view kServiceName = "visit meeting check";
  virtual ~VisitMeetingCheck() = default;
  virtual void CheckIfUserWasVisited(const std::string& username, const std::string& friendUsername) = 0;
};

}  // namespace game
