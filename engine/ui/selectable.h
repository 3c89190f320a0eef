// The base of controls: interactable flag, colour-tint transition over a target graphic, press state.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color selectedColor = Color::FromBytes(245, 245, 245);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
};

class Selectable : public Behaviour {
 public:
  enum class Transition { kNone, kColorTint };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  // The graphic the tint applies to; the graphic on the same object when unset.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  bool isPressed() const { return pressed_; }
  // Makes this the event system's selected object.
  void Select();
  bool IsInteractable() const;

  unsigned PointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  // Called by the event system when selection moves to or from this control.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void VisitFields(FieldVisitor& visit) override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void ApplyTint();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::kColorTint;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  bool pressed_ = false;
};

}  // namespace engine
