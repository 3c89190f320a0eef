// The called-pet action panel "PanelAccionesVisita": each button marks its action pending; the called
// pet's walk plays the first pending one and clears them all. The actions pay nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class Transform;
}

namespace game {

class ScriptManager;

class AccionesVisitaHome : public engine::Behaviour {
 public:
  static constexpr const char* kPanel = "PanelAccionesVisita";
  static constexpr float kTouchableAfter = 3;

  engine::Ref<ScriptManager> scriptManager;
  bool AbrazoX = false;
  bool BesoX = false;
  bool BaileX = false;
  bool PeleaX = false;

  void Start() override;
  void Abrazo() { AbrazoX = true; }
  void Beso() { BesoX = true; }
  void Baile() { BaileX = true; }
  void Pelea() { PeleaX = true; }
  // Both pets touchable again 3 s later; no button starts it.
  engine::Task ActivInteractuar();

  // The panel's component on the scene's canvas; none outside an own room.
  static AccionesVisitaHome* OfScene();
};

// The panel's four buttons, hug, kiss, dance and fight, on the canvas's "PanelAccionesVisita".
void BuildCalledPetActionPanel(engine::Transform& canvas);

}  // namespace game
