/*
 * Converts between a finger's place on the ring, an angle in whole degrees and the turn of the
 * selected room item. While the pointer is over the dial a coroutine writes the angle to fileado,
 * and Update applies that value to the item and the knob in each frame. ActualizaSlider goes the
 * other way and loads fileado from the item, so it has to run when the dial opens, or the angle
 * left from an earlier item would be applied to the new one.
 */
#include "game/house/editor/radial_slider.h"

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/editor_scene.h"

namespace game {
namespace {

constexpr float kPi = 3.1415927f;

engine::GameObject* Selected() {
  return GameManager::Current().insertion.objectLayering.Get();
}

void Fill(engine::GameObject* object, float amount) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(amount);
}

// The item's angle as whole degrees when it is one: float noise after a turn to 90 would otherwise
// truncate to 89 and creep a degree each time the dial syncs.
float CleanAngle(float z) {
  // 89.9999 becomes 90, while 89.5 stays as it is. 359.9999 rounds to 360 and then wraps to 0,
  // which keeps the value below 360 as DialReadingFor requires.
  const float whole = std::round(z);
  if (std::fabs(z - whole) < 1e-3f) z = whole;
  return z >= 360 ? z - 360 : z;
}

}  // namespace

float DialFraction(engine::Vector2 local) {
  // Negating y makes the angle grow clockwise, and adding 180 moves zero from the right to the
  // left. Straight above, (0, 1) gives -90 + 180 = 90, so 0.25.
  const float angle = std::atan2(-local.y, local.x) * 180 / kPi + 180;
  return angle / 360;
}

DialReading DialReadingFor(float z) {
  // The first value is negative because RotateObj negates it again: z = 90 gives -90, a fill of
  // 0.75 and the label 270, and the item stays at 90. A finger at 270 stores +270 and turns the
  // item to -270, the same pose.
  return {-static_cast<int>(std::trunc(z)), (360 - z) / 360, static_cast<int>(std::trunc(360 - z))};
}

void RadialSlider::ActualizaSlider() {
  engine::GameObject* item = Selected();
  if (!item) return;
  const float z = CleanAngle(item->transform().localEulerAngles().z);
  const DialReading reading = DialReadingFor(z);
  fileado = reading.fileado;
  rotacionObj = z;
  valorSlider = reading.valorSlider;
  Fill(sliderRotacion.Get(), valorSlider);
  ShowAngle(reading.label);
}

void RadialSlider::RotateObj() {
  fileado2 = static_cast<float>(fileado);
  const engine::Vector3 turned{0, 0, -fileado2};
  if (engine::GameObject* item = Selected()) item->transform().SetEulerAngles(turned);
  if (engine::GameObject* head = headRotation.Get()) head->transform().SetEulerAngles(turned);
}

void RadialSlider::DesactivaRotation() {
  ScriptManager* registry = SceneRegistry();
  CustomLayer* tools = registry ? registry->customLayer.Get() : nullptr;
  if (engine::GameObject* panel = tools ? tools->panelRotation.Get() : nullptr) panel->SetActive(false);
  ActualizaSlider();
}

void RadialSlider::OnPointerEnter(const engine::PointerEventData&) {
  StartCoroutine("TrackPointer", TrackPointer());
}

void RadialSlider::OnPointerExit(const engine::PointerEventData&) {
  // Must use the name given at the start. fileado keeps its last value, so the item holds its
  // angle once the finger leaves the ring.
  StopCoroutine("TrackPointer");
}

engine::Task RadialSlider::TrackPointer() {
  auto* raycaster = gameObject().GetComponentInParent<engine::GraphicRaycaster>();
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!raycaster || !rect || !engine::EventSystem::current()) co_return;
  const engine::Canvas* canvas = rect->canvas();
  // An overlay canvas is measured in screen points, so the conversion takes no camera there.
  const engine::Camera* camera = canvas && canvas->renderMode() != engine::RenderMode::kScreenSpaceOverlay
                                     ? canvas->worldCamera()
                                     : nullptr;
  for (;;) {
    if (isPointerDown) {
      engine::Vector2 p;
      const engine::Vector3 screen = engine::Input::mousePosition();
      if (engine::ScreenPointToLocalPointInRectangle(*rect, {screen.x, screen.y}, camera, p)) {
        const float f = DialFraction(p);
        Fill(&gameObject(), f);
        const int a = static_cast<int>(std::trunc(f * 360));
        ShowAngle(a);
        // rotacionObj and valorSlider are left alone during tracking; they catch up at the next
        // ActualizaSlider.
        fileado = a;
      }
    }
    co_await engine::NextFrame();
  }
}

void RadialSlider::ShowAngle(int degrees) {
  if (engine::Text* label = angulo.Get()) label->SetText(std::to_string(degrees));
}

}  // namespace game
