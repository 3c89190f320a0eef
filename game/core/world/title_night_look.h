// The night look of the set-up scene and of the title screen, put on once when the scene starts by
// night: the moon in place of the sun, the night background, and some objects hidden.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// What the two controllers share; each names its list of objects to hide in its own way.
class SkyNightLook : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> imagenFondoNoche, luna;
  // Pictures for the two above when they are not set, read only when the night look goes on: by day
  // they are never decoded.
  std::string nightBackgroundPicture, moonPicture;
  engine::Ref<engine::Image> rendererSol, rendererimagenFondo;

  void Start() override;

 protected:
  virtual std::vector<engine::Ref<engine::GameObject>>& Hidden() = 0;
};

class TimeControllerSceneZero : public SkyNightLook {
 public:
  std::vector<engine::Ref<engine::GameObject>> nubes;

 protected:
  std::vector<engine::Ref<engine::GameObject>>& Hidden() override { return nubes; }
};

class TimeControllerMainTitle : public SkyNightLook {
 public:
  std::vector<engine::Ref<engine::GameObject>> objetosAOcultar;

 protected:
  std::vector<engine::Ref<engine::GameObject>>& Hidden() override { return objetosAOcultar; }
};

}  // namespace game
