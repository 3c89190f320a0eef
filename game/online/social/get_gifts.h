// The mailbox's shared overlays: the dimming image behind panels and the touch blocker of a room change.
// Only what the house scenes use of the mailbox so far.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class GetGifts : public engine::Behaviour {
 public:
  static void Register();

  // Shows or hides the dimming overlay.
  void SwitchImagenBloqueadora(bool _valor);
  // The error panel's close control.
  void DesactivaPanelError();

  engine::Ref<engine::GameObject> imagenBloqueadora;
  engine::Ref<engine::GameObject> imagenBloqueoGridRegalos;
  engine::Ref<engine::GameObject> panelError;
};

}  // namespace game
