// Toggle state and its change event.
#include "engine/ui/toggle.h"

#include <nlohmann/json.hpp>

#include "engine/core/clone_map.h"

namespace engine {

// Flips a switch and shows or hides its graphic, with state and graphic updated before the change
// event, so listeners see the new state.
void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

// Applies the current state at once, so a graphic attached while the toggle is off is disabled.
void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::VisitFields(FieldVisitor& visit) {
  Selectable::VisitFields(visit);
  visit("isOn", isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  graphic_ = map.Remap(graphic_);
}

}  // namespace engine
