// The scenes of the start-up road that the core owns: the loader and the second entry.
#pragma once

#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace game {

// Offers two ways into the set-up scene.
class Inicializador : public engine::Behaviour {
 public:
  static bool& enPruebas();  // read by nothing
  void SetNormalMode();
  // Clears the downloaded-package cache first.
  void SetPruebasMode();
};

// Registers "SceneLoader".
void RegisterLoaderScenes(engine::Runtime& runtime);

}  // namespace game
