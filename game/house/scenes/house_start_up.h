// The house scene's start: the one save load, the pet drawn from that same tree, and the live values
// every other subsystem reads pointed at this scene's data manager until the scene goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/progress/progress_link.h"

namespace game {

class DataInicialization;
class HousePetLook;

class HouseStartUp : public engine::Behaviour {
 public:
  // Runs after every other Start of the scene (the pet reader binds its links in its own Start).
  void Start() override;
  void OnDestroy() override;

  engine::Ref<DataInicialization> data;
  engine::Ref<HousePetLook> petLook;  // none in a scene without the player's pet

 private:
  void LinkLiveValues(DataInicialization& data);
  void ShowCounters(const DataInicialization& data);
  void DrawPet(const DataInicialization& data, HousePetLook& look);
  bool linked_ = false;
  bool setNivel_ = false, setProgreso_ = false, setGuardarJuego_ = false;
  ProgressValues before_{};  // the values the link showed before this scene
};

}  // namespace game
