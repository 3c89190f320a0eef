/*
 * Floats a picture up from its resting place whenever its object is enabled, then puts it back and
 * switches the object off.
 */
#include "game/shop/purchase_pictures.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time_state.h"

namespace game {

void PurchasedItemPicture::Awake() {
  start_ = transform().localPosition();
}

void PurchasedItemPicture::OnEnable() {
  StartCoroutine(Rise());
}

engine::Task PurchasedItemPicture::Rise() {
  transform().SetLocalPosition(start_);
  for (float shown = 0; shown < seconds;) {
    co_await engine::NextFrame();
    shown += engine::Time::deltaTime();
    // Capped at 1 so that a long last frame cannot carry the picture past `rise`: 1.3 seconds
    // shown of 1.2 still gives 1.
    const float part = std::min(1.0f, shown / seconds);
    transform().SetLocalPosition({start_.x, start_.y + rise * part, start_.z});
  }
  transform().SetLocalPosition(start_);
  gameObject().SetActive(false);
}

}  // namespace game
