// The garden's clock and its clouds: the clock shows the device's time of day on the text tagged
// "Tiempo"; a cloud drifts left and, once the wrap marker lies within two units to its left, comes back
// in at the right.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/text/date_time_text.h"

namespace game {

inline constexpr std::string_view kClockTextTag = "Tiempo";
inline constexpr std::string_view kCloudWrapTag = "TriggerNubeJardin";

// "H:M:S" without leading zeros (9:5:7).
std::string ClockText(engine::text::LocalTime now);

class TIEMPO : public engine::Behaviour {
 public:
  double tiempoHR = 0, tiempoMIN = 0, tiempoSEG = 0;
  engine::Ref<engine::GameObject> tiempoRestanteText;

  void Start() override;
  void Update() override;
};

class Nube : public engine::Behaviour {
 public:
  static constexpr float kRayLength = 2, kWrapX = 3.6f;
  float velocidad = 1;  // slowness: 1 / velocidad units a second

  void VisitFields(engine::FieldVisitor& visit) override;
  void Update() override;
};

}  // namespace game
