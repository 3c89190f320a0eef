/*
 * Keeps the visited home's parsed save in the current run's state and hands out a reference to
 * read or replace it.
 */
#include "game/online/social/visited_home.h"

#include <nlohmann/json.hpp>

#include "game/core/state/run_state.h"

namespace game {
namespace {
struct VisitedSave {
  std::shared_ptr<const nlohmann::json> tree;
  void ClearPlayer() { tree.reset(); }
};
}  // namespace

std::shared_ptr<const nlohmann::json>& DataVisitorInitialization::itemData() {
  return RunState::Current().Get<VisitedSave>().tree;
}

}  // namespace game
