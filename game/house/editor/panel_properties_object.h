// The small tool bar of the selected room item in the edit mode: it offers the layer, scale and rotation
// tools the item allows, opens one tool panel at a time next to the item, and takes the item's physics
// body away or gives it back.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Button;
}

namespace game {

class RadialSlider;

class PanelPropertiesObject : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> scaleButton;
  engine::Ref<engine::Button> rotationButton;
  engine::Ref<engine::Button> layeringButton;
  engine::Ref<engine::Button> physicsButtonEnabled;
  engine::Ref<engine::Button> physicsButtonDisabled;
  std::vector<engine::Ref<engine::GameObject>> objetosEncontrados;

  // Beside an item near the screen's edge the bar would leave the screen; it is kept on it.
  void LateUpdate() override;

  // Which tools the selected item allows; the rotation check follows it.
  void UpdateCustomTool();
  void CheckRotationAvailability();
  void ActivaRotacion();
  void ActivaEscala();
  void ActivaLayering();
  // Physics off: the body goes at the end of the frame, so the refresh still sees it.
  void MakeStaticItem();
  // Physics on: a dynamic body with frozen rotation, and the template's rotation and scale back.
  void UndoStaticItem();
  void FixButtonsGravity();
  void DesactivaTodo();
  void DesactivaPanel();
  bool Shown() const;  // not parked at the hidden place
  static std::vector<engine::Ref<engine::GameObject>> BuscaHijosDeHijos(engine::GameObject& root);

  // Where the panel waits while hidden, outside the canvas.
  static constexpr engine::Vector2 kHiddenPlace{1000, 1000};
};

// The scene's properties panel, found by type; none in a scene without the tools.
PanelPropertiesObject* ScenePropertiesPanel();
// The rotation dial of the item tools, looked up by type while the tools hold none.
RadialSlider* SceneRotationDial();
// A drag begun on a slot or a care tool closes the properties panel's tools.
void ClosePropertiesTools();
// Whether the item tools' rotation panel is open; the room item mover selects nothing then.
bool RotationPanelShown();

}  // namespace game
