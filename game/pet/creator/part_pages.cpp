// Turning a section's pages.
#include "game/pet/creator/part_pages.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace game {
namespace {

// Show clamps the asked page into range, activates that page object and deactivates the rest, then
// gives each arrow to Arrow, which sets its pressable state and its picture together.
void Arrow(const engine::Ref<engine::Button>& arrow, bool usable, const std::shared_ptr<engine::Sprite>& on,
           const std::shared_ptr<engine::Sprite>& off) {
  engine::Button* button = arrow.Get();
  if (!button) return;
  button->SetInteractable(usable);
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(usable ? on : off);
}

}  // namespace

void PartPages::Show(int page) {
  const int last = static_cast<int>(pages.size()) - 1;
  // With no pages last is -1, so the upper bound is raised to 0 to keep the clamp valid; both
  // arrows then turn off.
  shown_ = std::clamp(page, 0, std::max(last, 0));
  for (int i = 0; i <= last; ++i)
    if (engine::GameObject* p = pages[static_cast<std::size_t>(i)].Get()) p->SetActive(i == shown_);
  Arrow(previous, shown_ > 0, previousOn, previousOff);
  Arrow(next, shown_ < last, nextOn, nextOff);
}

}  // namespace game
