/*
 * Reorders a canvas's children so that those from a given index on come before the reward popup.
 */
#include "game/minigames/popup_order.h"

#include "engine/core/transform.h"

namespace game {

void KeepUnderRewardPopup(engine::Transform& canvas, int firstOwn) {
  engine::Transform* popup = canvas.Find("RewardPanel");
  if (!popup) return;
  int at = popup->GetSiblingIndex();
  if (at >= firstOwn) return;
  // With the popup at 2 and own parts at 5 and 6, the parts move to 2 and 3 in their old order and
  // the popup ends at 4.
  for (int i = firstOwn; i < canvas.childCount(); ++i) canvas.GetChild(i)->SetSiblingIndex(at++);
}

}  // namespace game
