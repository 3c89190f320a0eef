#include "game/core/state/run_state.h"

namespace game {
namespace {

std::unique_ptr<RunState>& Storage() {
  static std::unique_ptr<RunState> state = std::make_unique<RunState>();
  return state;
}

}  // namespace

RunState& RunState::Current() {
  return *Storage();
}

void RunState::Replace() {
  Storage() = std::make_unique<RunState>();
}

void RunState::ClearPlayer() {
  // A clearing may make a part; walk by index so the list may grow.
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].clearPlayer) parts_[i].clearPlayer();
}

void* RunState::Find(engine::TypeKey key) const {
  for (const Part& part : parts_)
    if (part.key == key) return part.value.get();
  return nullptr;
}

}  // namespace game
