// The loader scene and the second entry.
#include "game/core/scenes/loader_scenes.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_state.h"

namespace game {

void Inicializador::SetNormalMode() {
  engine::Runtime::Current()->LoadScene(scenes::kEscenaCero);
}

namespace {
struct TestEntry {
  bool enPruebas = false;
};
}  // namespace

bool& Inicializador::enPruebas() {
  return RunState::Current().Get<TestEntry>().enPruebas;
}

void Inicializador::SetPruebasMode() {
  GameServices::Packages().ClearAll();
  enPruebas() = true;
  engine::Runtime::Current()->LoadScene(scenes::kEscenaCero);
}

namespace {

void BuildLoaderScene(engine::Scene& scene) {
  // Loaded on top, the current scene stays on show below the progress; loaded in its place, nothing
  // else draws, so the loader brings a camera and a background of its own.
  const bool alone = engine::Camera::main() == nullptr;
  if (alone) ui::MakeCamera(scene);
  auto& canvas = ui::MakeCanvas(scene, "LoaderCanvas");
  if (alone) {
    ui::MakeImage(canvas.transform(), "Fondo", ui::Place::At(0.5f, 0.5f, 3414, 1920), "Backgrounds/Title")
        .SetRaycastTarget(false);
  }
  ui::MakeImage(canvas.transform(), "Marco", ui::Place::At(0.5f, 0.2f, 420, 150), "UI/Panel");
  auto& label =
      ui::MakeText(canvas.transform(), "LoadingText", ui::Place::At(0.5f, 0.2f, 600, 120), "10 %", 64);
  auto& loader = scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
  loader.loadingText = &label;
}

}  // namespace

void RegisterLoaderScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kSceneLoader), BuildLoaderScene);
}

}  // namespace game
