// The loader scene, the second entry and the main room's stand-in.
#include "game/core/scenes/loader_scenes.h"

#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"

namespace game {

void Inicializador::SetNormalMode() {
  engine::Runtime::Current()->LoadScene(scenes::kEscenaCero);
}

void Inicializador::SetPruebasMode() {
  GameServices::Packages().ClearAll();
  enPruebas = true;
  engine::Runtime::Current()->LoadScene(scenes::kEscenaCero);
}

namespace {

void BuildLoaderScene(engine::Scene& scene) {
  auto& canvas = ui::MakeCanvas(scene, "LoaderCanvas");
  ui::MakeImage(canvas.transform(), "Marco", ui::Place::At(0.5f, 0.2f, 420, 150), "UI/Panel");
  auto& label =
      ui::MakeText(canvas.transform(), "LoadingText", ui::Place::At(0.5f, 0.2f, 600, 120), "10 %", 64);
  auto& loader = scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
  loader.loadingText = &label;
}

// Shows the pet's name from the stored save: the road into the house works end to end.
class RoomStandIn : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> petName;
  void Start() override {
    std::string name;
    try {
      const auto save = ReadSaveJson(
          DecryptFromHexText(GameServices::Prefs().GetString("SaveData"), GameSettings::DataKey()));
      name = save.PetName;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("the stored save cannot be read: ") + e.what());
    }
    if (auto* label = petName.Get()) label->SetText(name);
  }
};

void BuildRoomStandIn(engine::Scene& scene) {
  ui::MakeCamera(scene);
  auto& canvas = ui::MakeCanvas(scene);
  ui::MakeImage(canvas.transform(), "Fondo", ui::Place::Fill(), "Backgrounds/Room");
  auto& label = ui::MakeText(canvas.transform(), "PetName", ui::Place::At(0.5f, 0.8f, 900, 140), "", 72);
  scene.CreateObject("Room").AddComponent<RoomStandIn>().petName = &label;
}

}  // namespace

void RegisterLoaderScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kSceneLoader), BuildLoaderScene);
  if (!runtime.HasScene(scenes::kRoom1)) runtime.RegisterScene(std::string(scenes::kRoom1), BuildRoomStandIn);
}

}  // namespace game
