// The house scenes' background account component: the version test every minute, the ban, device and
// automatic-upload steps a scene may bind, and the upload indicator's hook.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_request.h"
#include "engine/time/task.h"

namespace game {

class AutoBackUpSaveData : public engine::Behaviour {
 public:
  static void Register();

  // Seconds from the start to the first version test, and between two.
  static constexpr float kCheckPeriodSeconds = 60;

  // The upload indicator, registered (and hidden) by ProcesandoSubidaGO.
  static engine::Ref<engine::GameObject>& mascotitaCargando();
  // Called with true when an account check or upload starts and false when it ends; the indicator
  // stays hidden.
  static void ImagenProcesandoSubida(bool estado);

  AutoBackUpSaveData();
  void Start() override;

  // Each does nothing while no player is logged in.
  void LlamaCorrutinaChecaActualizacion();
  void LlamaCorrutinaChecaStatus();
  void LlamaCorrutinaChecaDispositivo();
  // Only when there is a save text.
  void LlamaCorrutinaEnviaPlayerData();
  // Token, then the upload without password; every failure is silent and the device keeps its save.
  engine::Task PermisoParaEnviarBackup(std::string username);

  std::string password;
  std::string permisoEnviarBackup;
};

// The silent uploads any screen may start.
struct UploadSaveDataDB {
  // fname, data, gmv, bundleVersion, key.
  static engine::Task UploadSaveData(std::string username, std::string savedata, std::string gmv,
                                     std::string bundleVersion, std::string hash);
  // fname, data, gmv after 2 s; only the server's explicit word for a stored save wipes the device and
  // opens the title.
  static engine::Task UploadSaveDataLogOut(std::string username, std::string savedata, std::string gmv);
  static constexpr float kLogOutDelaySeconds = 2;
};

// The pet look as the caller gives it, each value sent unchanged.
struct PetLookUpload {
  std::string _hash, _cabeza, _boca, _ojo, _pestanas, _cejas, _genero, _color, _colorCeja, _orejas, _patron,
      _nariz, _username, _nombrePet;
  // hash, cabezaPost ... nombrePost in the upload's order (fourteen fields).
  engine::FormFields Fields() const;
};

struct UploadPetDB {
  // "Mascota ya existe" (updated) and any other body (added) both end without a message.
  static engine::Task ActualizaMascotaDB(PetLookUpload look);
};

}  // namespace game
