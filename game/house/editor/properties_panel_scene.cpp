/*
 * Sets up two panels on the canvas and stores them in the CustomLayer it is given: a column of
 * picture buttons that is left parked out of sight, and a rotation panel whose filled ring carries
 * the RadialSlider. The components are added before their references are filled in, because the
 * button listeners need the object they call. A click goes through a captured Ref that is tested
 * first, so a press after the target is gone does nothing.
 */
#include "game/house/editor/properties_panel_scene.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/editor/radial_slider.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using ui::Place;

// Four rows of 112 and two margins of 14 make the bar 476 high; pictures of 96 leave 16 between
// neighbours.
constexpr float kRow = 112;
constexpr float kMargin = 14;

// One tool of the bar: its picture is the button.
engine::Button& ToolButton(Transform& bar, const std::string& name, int row, std::string_view sprite,
                           PanelPropertiesObject& panel, void (PanelPropertiesObject::*operation)()) {
  // Centre of the row, measured down from the bar's top edge: row 0 gives -14 - 56 = -70 and row 3
  // gives -14 - 392 = -406, which is again 70 from the bottom.
  const float y = -kMargin - kRow * (static_cast<float>(row) + 0.5f);
  engine::Image& image = ui::MakeImage(bar, name, Place::At(0.5f, 1, 96, 96, 0, y), sprite);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  engine::Ref<PanelPropertiesObject> self(&panel);
  button.onClick().AddListener([self, operation] {
    if (PanelPropertiesObject* p = self.Get()) (p->*operation)();
  });
  return button;
}

void BuildToolBar(Transform& canvas, CustomLayer& tools) {
  GameObject& bar = ui::MakePanel(canvas, "PanelPropertiesObject",
                                  Place::At(0.5f, 0.5f, 124, 2 * kMargin + 4 * kRow), "UI/Panel", false);
  auto& panel = bar.AddComponent<PanelPropertiesObject>();
  Transform& t = bar.transform();
  panel.layeringButton =
      &ToolButton(t, "LayeringButton", 0, "UI/ToolLayers", panel, &PanelPropertiesObject::ActivaLayering);
  panel.scaleButton =
      &ToolButton(t, "PropertiesScaleButton", 1, "UI/ToolScale", panel, &PanelPropertiesObject::ActivaEscala);
  panel.rotationButton =
      &ToolButton(t, "RotationButton", 2, "UI/ToolRotate", panel, &PanelPropertiesObject::ActivaRotacion);
  // Both physics buttons share the last place; the refresh shows the one for the item's state.
  panel.physicsButtonEnabled =
      &ToolButton(t, "PhysicsOnButton", 3, "UI/ToolPhysicsOn", panel, &PanelPropertiesObject::MakeStaticItem);
  panel.physicsButtonDisabled = &ToolButton(t, "PhysicsOffButton", 3, "UI/ToolPhysicsOff", panel,
                                            &PanelPropertiesObject::UndoStaticItem);
  // Without this both physics pictures would lie on top of each other until the first refresh.
  panel.physicsButtonEnabled->gameObject().SetActive(false);
  bar.GetComponent<engine::RectTransform>()->SetAnchoredPosition(PanelPropertiesObject::kHiddenPlace);
  tools.panelCustomProperties = &bar;
}

// The dial: its track, the filled ring that is the dial itself, the knob that turns with the item and the
// angle in the middle.
void BuildRotationPanel(Transform& canvas, CustomLayer& tools) {
  // High up, below the status bar: the tool bar beside an item on the floor stays clear of it.
  GameObject& rotation = ui::MakePanel(canvas, "PanelRotation", Place::At(0.5f, 1, 460, 460, 0, -500));
  Transform& t = rotation.transform();
  const Place dialPlace = Place::At(0.5f, 0.5f, 380, 380);
  ui::MakeImage(t, "DialTrack", dialPlace, "UI/DialTrack").SetRaycastTarget(false);
  engine::Image& fill = ui::MakeImage(t, "RadialSlider", dialPlace, "UI/DialFill");
  // Type, origin and direction must agree with DialFraction, which counts clockwise from the left:
  // a finger straight above the centre gives 0.25, and a quarter fill has to cover the arc from
  // left to top.
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kRadial360);
  fill.SetFillOrigin(3);  // left: the dial's angle 0
  fill.SetFillClockwise(true);
  engine::Image& knob = ui::MakeImage(t, "DialKnob", dialPlace, "UI/DialKnob");
  // The knob covers the same square as the ring, so it must let the pointer through to the dial
  // beneath it.
  knob.SetRaycastTarget(false);
  engine::Text& angle = ui::MakeText(t, "Angulo", Place::At(0.5f, 0.5f, 200, 80), "360", 52);
  angle.SetRaycastTarget(false);
  auto& dial = fill.gameObject().AddComponent<RadialSlider>();
  dial.sliderRotacion = &fill.gameObject();
  dial.headRotation = &knob.gameObject();
  dial.angulo = &angle;
  engine::Image& close =
      ui::MakeImage(t, "CloseRotationButton", Place::At(1, 1, 80, 80, -46, -46), "UI/ButtonClose");
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&close);
  engine::Ref<RadialSlider> self(&dial);
  // Closing goes through the dial, so that it also reads the item's angle again; DesactivaRotation
  // finds the panel by way of the panelRotation stored below.
  button.onClick().AddListener([self] {
    if (RadialSlider* d = self.Get()) d->DesactivaRotation();
  });
  tools.panelRotation = &rotation;
  tools.radialSlider = &dial;
}

}  // namespace

void BuildPropertiesPanel(Transform& canvas, CustomLayer& tools) {
  BuildToolBar(canvas, tools);
  BuildRotationPanel(canvas, tools);
}

}  // namespace game
