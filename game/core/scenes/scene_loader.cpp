// The loader scene: background load of the target, progress "NN %".
#include "game/core/scenes/scene_loader.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"

namespace game {

std::string SceneLoader::ProgressText(float fraction) {
  const float percent = fraction * 100.0f + 10.0f;
  return std::to_string(static_cast<int>(std::lround(percent))) + " %";
}

void SceneLoader::Start() {
  loadingManager = NextScene::Find();
  if (NextScene* holder = loadingManager.Get()) scene = holder->nextScene;
  EscenaACargar = scene;
  engine::Runtime& runtime = *engine::Runtime::Current();
  if (!runtime.HasScene(scene)) {
    // Every caller names a scene of the game; should one not, the title screen is the safe landing.
    engine::Log::Error("the loader was asked for \"" + scene +
                       "\", which is not a scene; going to the title");
    scene = scenes::kMainTitle;
  }
  async_ = runtime.LoadSceneAsync(scene, engine::LoadSceneMode::kSingle);
}

void SceneLoader::Update() {
  const float fraction = async_ ? async_->progress : 0.0f;
  progreso = fraction * 100.0f + 10.0f;
  if (engine::Text* label = loadingText.Get()) label->SetText(ProgressText(fraction));
  if (engine::Image* bar = barraCarga.Get()) bar->SetFillAmount(fraction);
}

}  // namespace game
