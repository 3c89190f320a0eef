// Finding the holder and the two-step scene change.
#include "game/core/scenes/next_scene.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/scenes/scene_names.h"

namespace game {

NextScene* NextScene::Find() {
  return engine::FindObjectOfType<NextScene>();
}

void GoToScene(std::string_view scene, bool onTop) {
  NextScene* holder = NextScene::Find();
  if (!holder) {
    engine::Log::Error("no next-scene holder: \"" + std::string(scene) + "\" is loaded directly");
    engine::Runtime::Current()->LoadScene(scene);
    return;
  }
  holder->nextScene = std::string(scene);
  // Two changes in one frame: the holder keeps the last target and the engine loads one loader.
  engine::Runtime& runtime = *engine::Runtime::Current();
  runtime.LoadScene(scenes::kSceneLoader,
                    onTop ? engine::LoadSceneMode::kAdditive : engine::LoadSceneMode::kSingle);
}

}  // namespace game
