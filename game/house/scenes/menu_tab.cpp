/*
 * Opens or closes the dock tab, taking the active state of its "Img" child as the only record of
 * whether it is open. Start must have fetched the animator for the triggers to be sent; without
 * one, the image still switches.
 */
#include "game/house/scenes/menu_tab.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace game {

void MenuTab::Start() {
  itemAnimator = gameObject().GetComponent<engine::Animator>();
}

void MenuTab::Toggle(std::string_view open, std::string_view closed) {
  engine::Transform* img = transform().Find("Img");
  const bool shown = img && img->gameObject().activeSelf();
  engine::Animator* animator = itemAnimator.Get();
  if (shown) {
    // Clears the opposite trigger first, so one left over from a quick earlier tap cannot fire
    // afterwards.
    if (animator) animator->ResetTrigger(open), animator->SetTrigger(closed);
  } else {
    if (animator) animator->ResetTrigger(closed), animator->SetTrigger(open);
  }
  if (img) img->gameObject().SetActive(!shown);
}

void MenuTab::OpenTab() {
  Toggle("MenuTab", "MenuTabClosed");
}

void MenuTab::OpenTabV() {
  Toggle("MenuTabVisit", "MenuTabClosedVisit");
}

}  // namespace game
