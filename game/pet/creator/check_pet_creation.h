// The title's pet-creation component: stores a downloaded save as the device's save, and the road from
// the title into the game that asks the server whether the account has a pet.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace game {

class MainTitleScript;
class NextScene;

inline constexpr const char* kSaveDataPreference = "SaveData";

// Whether a save text decrypts under the data key to a JSON object whose "username" is the account's
// name in lower case.
bool IsSaveOfAccount(std::string_view saveText, std::string_view account);

// Stores a save text as the preference "SaveData" and as GameManager.playerData, untested.
void StoreDownloadedSave(const std::string& saveText);

class CheckPetCreation : public engine::Behaviour {
 public:
  std::string checkURL;
  std::string toCheckFriendURL;
  std::string getPetHomeURL;
  std::string getKeyURL;
  std::string password;
  // The save text exactly as downloaded (still Blowfish hex text).
  std::string petDataDownloaded;
  engine::Ref<engine::GameObject> imagenBloqueo;
  engine::Ref<engine::GameObject> imagenLoadingMascotaDescargada;
  engine::Ref<NextScene> loadingManager;
  engine::Ref<MainTitleScript> mainTitleScript;
  // The name typed into the title's log-in field (the log-in form keeps it).
  std::function<std::string()> typedUserName;

  CheckPetCreation();
  void Start() override;

  // Stores petDataDownloaded when it is a save of the signed-in account; anything else is logged and
  // leaves the device's save as it was. True when stored.
  bool Guardar();

  void ChecaCreacionMascota();
  void InicializaDescargaMascota();

  // Seconds from the download to the store, and from the store to the scene change.
  static constexpr float kStepSeconds = 1.0f;

 private:
  engine::Task CheckCreation(std::string username);
  engine::Task ChecaDisponibilidadMascota(std::string userToCheck);
  engine::Task PermisoParaDescargarMascota(std::string username);
  engine::Task DescargaMascotaForanea(std::string hash, std::string username);
  void ErrorEnding(const char* why);
  void Teleport(std::string_view scene);
};

}  // namespace game
