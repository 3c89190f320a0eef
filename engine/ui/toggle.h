// An on/off switch: a click flips it; its graphic (a check mark) shows while it is on.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  // Sends the change event when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }
  // The graphic shown while on.
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  unsigned PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEventData& data) override;
  void VisitFields(FieldVisitor& visit) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
