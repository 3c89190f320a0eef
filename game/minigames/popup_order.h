// A minigame's own canvas parts go under the house scene's reward popup, so the popup and its close
// button stay on top of them.
#pragma once

namespace engine {
class Transform;
}

namespace game {

// Moves the canvas children from index `firstOwn` on to just before the reward popup.
void KeepUnderRewardPopup(engine::Transform& canvas, int firstOwn);

}  // namespace game
