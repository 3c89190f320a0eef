// The recovery panel.
#include "game/core/scenes/recovery_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/scenes/user_preferences.h"

namespace game {

// Builds the recovery offer and hands its parts to UserPreferences, which then owns the behaviour.
// The widgets are made first, with empty texts, then their addresses are stored in the
// preferences' fields, and last the two buttons are connected to its methods.
void BuildRecoveryPanel(engine::Transform& canvas, UserPreferences& preferences) {
  auto& dim = ui::MakeImage(canvas, "ImgBloqueo", ui::Place::Fill(), {}, engine::Color(0, 0, 0, 0.55f));
  dim.gameObject().SetActive(false);
  auto& panel = ui::MakePanel(canvas, "PanelExistePartida", ui::Place::At(0.5f, 0.5f, 940, 1000));
  // Everything keeps inside the frame's light inner part (the frame takes about a twentieth all round).
  auto& description =
      ui::MakeText(panel.transform(), "Descripcion", ui::Place::At(0.5f, 0.70f, 780, 340), "", 42);
  auto& advice =
      ui::MakeText(panel.transform(), "Recomendacion", ui::Place::At(0.5f, 0.45f, 780, 150), "", 34);
  // The button centres, 0.29 and 0.15, lie 140 units apart on the 1000-unit panel, so two buttons
  // 120 high leave a gap of 20.
  auto local = ui::MakeButton(panel.transform(), "BotonLocal", ui::Place::At(0.5f, 0.29f, 620, 120), "",
                              "UI/ButtonGreen");
  auto login = ui::MakeButton(panel.transform(), "BotonLogin", ui::Place::At(0.5f, 0.15f, 620, 120), "",
                              "UI/ButtonBlue");
  preferences.imgBloqueo = &dim.gameObject();
  preferences.panelExistePartida = &panel;
  preferences.textoDescripcion = &description;
  preferences.recomendacionText = &advice;
  preferences.botonLocal = &local.button;
  preferences.botonLogin = &login.button;
  preferences.textoBotonLocal = &local.label;
  preferences.textoBotonLogin = &login.label;
  // The listeners hold this reference and test it on a click, so a button that outlives the
  // preferences does nothing.
  engine::Ref<UserPreferences> owner(preferences);
  local.button.onClick().AddListener([owner] {
    if (owner) owner->InicializaCargaLocal();
  });
  login.button.onClick().AddListener([owner] {
    // The target scene is read at the click, so a later change of escenaLogin still takes effect.
    if (owner) owner->Teleport(owner->escenaLogin);
  });
}

}  // namespace game
