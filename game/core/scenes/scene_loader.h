// The loader scene: loads the holder's target in the background and shows the progress in per cent.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class NextScene;

class SceneLoader : public engine::Behaviour {
 public:
  std::string scene;
  engine::Ref<engine::Text> loadingText;  // shows the progress; may be absent
  engine::Ref<engine::Image> barraCarga;  // filled as the load goes; may be absent
  engine::Ref<NextScene> loadingManager;
  std::string EscenaACargar;
  float progreso = 0;

  void Start() override;
  void Update() override;

  // "NN %" for a load fraction 0..1: fraction x 100 + 10, rounded.
  static std::string ProgressText(float fraction);

 private:
  std::shared_ptr<engine::AsyncOperation> async_;
};

// Registers the scene "SceneLoader".
void RegisterLoaderScene(engine::Runtime& runtime);

}  // namespace game
