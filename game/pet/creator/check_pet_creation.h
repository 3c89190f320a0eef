// The pet creator's log-in component: stores a downloaded save as the device's save.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

inline constexpr const char* kSaveDataPreference = "SaveData";

// Stores a save text as the preference "SaveData" and as GameManager.playerData, untested.
void StoreDownloadedSave(const std::string& saveText);

class CheckPetCreation : public engine::Behaviour {
 public:
  // The save text exactly as downloaded (still Blowfish hex text).
  std::string petDataDownloaded;
  // The component's own blocking image on the title screen.
  engine::Ref<engine::GameObject> imagenBloqueo;

  // Stores petDataDownloaded (StoreDownloadedSave).
  void Guardar();
};

}  // namespace game
