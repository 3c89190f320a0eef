// Press state and the colour-tint transition.
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"

namespace engine {

// Keeps a target graphic's tint in step with the control's state: each state change here updates
// its field first and then calls ApplyTint, which picks one colour from the fields. Presses count
// only while the control is interactable and active, but releases and disabling clear the press
// unconditionally, so it cannot stick.
void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  ApplyTint();
}

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTint();
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) return g;
  return object_ ? object_->GetComponent<Graphic>() : nullptr;
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled();
}

void Selectable::Select() {
  if (auto* events = EventSystem::current()) events->SetSelectedGameObject(object_);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

// Disabled wins over pressed, and pressed over normal. It tests the flag alone, not
// IsInteractable(), so an inactive control with the flag set gets the normal colour.
void Selectable::ApplyTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (transition_ == Transition::kNone) {
    // White replaces whatever tint an earlier colour transition left on the graphic.
    g->SetTint(Color::White());
    return;
  }
  if (!interactable_) {
    g->SetTint(colors_.disabledColor);
  } else if (pressed_) {
    g->SetTint(colors_.pressedColor);
  } else {
    g->SetTint(colors_.normalColor);
  }
}

void Selectable::VisitFields(FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("interactable", interactable_);
  // Any string other than "None" selects the colour tint.
  visit("transition", SetField<std::string>([this](const std::string& transition) {
          transition_ = transition == "None" ? Transition::kNone : Transition::kColorTint;
        }));
}

void Selectable::RemapReferences(const CloneMap& map) {
  targetGraphic_ = map.Remap(targetGraphic_);
}

}  // namespace engine
