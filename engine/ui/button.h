// A button: a press and a release on the same button while it is interactable makes a click.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent<>& onClick() { return onClick_; }

  unsigned PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEventData& data) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
