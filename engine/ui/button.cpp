// Button clicks.
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace engine
