// A house-type minigame played as the player plays it: a player's save past the guided tour, the
// lobby, taps on scene objects through the camera, and a restart of the game.
#pragma once

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/game_manager.h"
#include "game/registry/game_start.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/source_files.h"

namespace game::testing {

class MinigameFixture : public HouseFixture {
 protected:
  // A new pet's save with the tour done, so the guides lie over nothing.
  static SAVEDATA PlayerSave(int coins = 0) {
    SAVEDATA player;
    player.Color = 8;
    player.Cabeza = player.Orejas = player.Ojos = player.Cejas = player.Nariz = player.Boca = 1;
    player.tutorialHecho = true;
    player.Coins = coins;
    return player;
  }
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  // A tap on the screen where the camera shows `world`.
  void TapWorld(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    const engine::Vector2 at{screen.x, screen.y};
    input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
    runtime->Step();
    input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
    runtime->Step();
  }
  // The game closed and started again: only what is stored stays.
  void Restart() {
    runtime.reset();
    ResetRunState();
    GameManager::Current().savingTip = true;
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
  }
};

}  // namespace game::testing
