// The loader scene and the second entry.
#include "game/core/scenes/loader_scenes.h"

#include "engine/ui/text.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_services.h"

namespace game {

void Inicializador::SetNormalMode() {
  engine::Runtime::Current()->LoadScene("EscenaCero");
}

void Inicializador::SetPruebasMode() {
  GameServices::Packages().ClearAll();
  enPruebas = true;
  engine::Runtime::Current()->LoadScene("EscenaCero");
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

}  // namespace

void RegisterLoaderScenes(engine::Runtime& runtime) {
  runtime.RegisterScene("SceneLoader", BuildLoaderScene);
}

}  // namespace game
