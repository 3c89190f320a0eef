/*
 * Hands out the follow list as the scene data's own `amis` while that object lives, and a private
 * fallback list otherwise.
 */
#include "game/online/social/friend_lists.h"

#include "game/core/state/run_state.h"

namespace game {

FriendLists& FriendLists::Current() {
  return RunState::Current().Get<FriendLists>();
}

std::vector<std::string>& FriendLists::seguidos() {
  if (DataInicialization* data = owner.Get()) return data->amis;
  return unbound;
}

void FriendLists::ClearPlayer() {
  seguidosTemp.reset();
  mascotasSeguidos.reset();
  owner = nullptr;
  unbound.clear();
}

}  // namespace game
