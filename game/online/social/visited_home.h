// The visited home as the visit leaves it for the house scenes: the visited player's save tree
// (`DataVisitorInitialization.itemData`), and the meeting check the visited rooms start.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct DataVisitorInitialization {
  // The visited player's save, parsed; none outside a visit. A part of the run state.
  static std::shared_ptr<const nlohmann::json>& itemData();
};

// `Visiting.CheckIfUserWasVisited`: whether the visited player has met this one; offered by the visit.
class VisitMeetingCheck {
 public:
  static constexpr std::string_view kServiceName = "visit meeting check";
  virtual ~VisitMeetingCheck() = default;
  virtual void CheckIfUserWasVisited(const std::string& username, const std::string& friendUsername) = 0;
};

}  // namespace game
