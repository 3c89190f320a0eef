// Storing a downloaded save.
#include "game/pet/creator/check_pet_creation.h"

#include "engine/base/log.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"

namespace game {

void StoreDownloadedSave(const std::string& saveText) {
  if (!GameServices::Prefs().SetString(kSaveDataPreference, saveText)) {
    engine::Log::Error("the downloaded save could not be stored on the device");
  }
  GameManager::Current().playerData = saveText;
}

void CheckPetCreation::Guardar() {
  StoreDownloadedSave(petDataDownloaded);
}

}  // namespace game
