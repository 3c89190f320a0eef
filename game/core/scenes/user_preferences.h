// Reads or creates the user-preferences file, applies language and sound, and routes the player from
// the set-up scene: to "Room1" for a stored save, to the local recovery offer, else to "MainTitle".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/text/json.h"
#include "engine/time/task.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/user_prefs_file.h"
#include "game/core/state/save_data.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace game {

class NextScene;

class UserPreferences : public engine::Behaviour {
 public:
  // Files of the app data folder.
  static constexpr std::string_view archivo = "/Data/GameUserPrefs.json";
  static constexpr std::string_view datosMascota = "/Data/Progreso.json";
  static constexpr std::string_view datosMascotaNuevo = "/Data/GameSaveData.json";
  static constexpr std::string_view progresoProvisional = "/Data/ProgresoProvisional.json";

  SaveDataUserPrefs userprefs;
  engine::Ref<NextScene> nextScene;
  engine::text::Json itemDataPrefs;
  std::string jsonStringPrefs, jsonStringDesencriptadoPrefs;
  engine::text::Json itemData;
  std::optional<SAVEDATA> ProgresoProv;

  // Set in the scene: the dimming image, the recovery panel, its two buttons and texts.
  engine::Ref<engine::GameObject> imgBloqueo;
  engine::Ref<engine::GameObject> panelExistePartida;
  engine::Ref<engine::Button> botonLocal;
  engine::Ref<engine::Button> botonLogin;
  engine::Ref<engine::Text> textoBotonLocal;
  engine::Ref<engine::Text> textoBotonLogin;
  engine::Ref<engine::Text> textoDescripcion;
  engine::Ref<engine::Text> recomendacionText;
  // The scene the recovery panel's log-in button passes to Teleport.
  std::string escenaLogin = std::string(scenes::kMainTitle);
  // The sound manager sets its speakers from the two switches (set where the manager is made).
  std::function<void()> aplicarSonido;

  void OnEnable() override;
  void Start() override;

  void GuardaPrefs();
  void GuardaPrefsPrimeraVez();
  void CargaPrefs();
  void DetectaLenguajeDispositivo();
  void InicializaCargaLocal();
  void Teleport(const std::string& escena);

  // The routing, in order: expired-session marker, stored save text, recovery file, title scene.
  engine::Task ChecaSiHayMascotaCreada();
  engine::Task CargaLocal();
  bool routed() const { return routed_; }

 private:
  engine::Task EsperaYCarga();
  void CreaPrefsPorDefecto();
  void AplicaPrefs(const SaveDataUserPrefs& prefs);
  void MuestraPanelRecuperacion();
  bool started_ = false;
  bool routed_ = false;
};

// The language name for the device language ("English" for any not listed).
std::string LanguageNameForDevice();

}  // namespace game
