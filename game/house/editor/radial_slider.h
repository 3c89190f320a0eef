// The rotation dial inside the item tools' rotation panel: a finger held on it sets an angle in whole
// degrees, growing clockwise from the left of its centre, and the selected room item turns with it.
#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/task.h"

namespace engine {
class Text;
}

namespace game {

// The dial's angle for a point in its rectangle, relative to its centre: 0 just left of it (360 just
// below that line), 90 above, 180 right, 270 below; as a fraction of a turn.
float DialFraction(engine::Vector2 local);

// What the dial shows for an item turned to `z` degrees (0 <= z < 360): the angle it applies back, its
// fill and its label.
struct DialReading {
  int fileado = 0;
  float valorSlider = 0;
  int label = 0;
};
DialReading DialReadingFor(float z);

class RadialSlider : public engine::Behaviour {
 public:
  bool isPointerDown = false;
  int fileado = 0;
  float rotacionObj = 0;
  float valorSlider = 0;
  float fileado2 = 0;
  engine::Ref<engine::GameObject> sliderRotacion;
  engine::Ref<engine::GameObject> headRotation;
  engine::Ref<engine::Text> angulo;

  void OnEnable() override { ActualizaSlider(); }
  void Update() override { RotateObj(); }

  // Takes the selected item's angle.
  void ActualizaSlider();
  // Turns the selected item (and the knob) to the dial's angle.
  void RotateObj();
  // The rotation panel's close control: hides the panel, then takes the item's angle.
  void DesactivaRotation();

  unsigned PointerEvents() const override {
    return engine::kPointerEnter | engine::kPointerExit | engine::kPointerDown | engine::kPointerUp;
  }
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
  void OnPointerDown(const engine::PointerEventData&) override { isPointerDown = true; }
  void OnPointerUp(const engine::PointerEventData&) override { isPointerDown = false; }

 private:
  engine::Task TrackPointer();
  void ShowAngle(int degrees);
};

}  // namespace game
