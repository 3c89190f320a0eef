// The one next-scene holder of the run, and the loader scene change that every screen uses.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace game {

class NextScene : public engine::Behaviour {
 public:
  std::string nextScene;

  // The holder of the run (on the kept "Database" object); none before the set-up scene made it.
  static NextScene* Find();
};

// Puts `scene` into the holder and loads "SceneLoader": on top of the current scene, or in its place.
void GoToScene(std::string_view scene, bool onTop = true);

}  // namespace game
