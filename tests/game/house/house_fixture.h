// A game run headless with the house scenes registered, the English texts, the built resources and a
// kept next-scene holder, so a test can open a house scene, tap it and step frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/render_backend.h"
#include "game/core/state/save_data.h"

namespace engine {
class Text;
}

namespace game {

class RoomNavigation;

class HouseFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the run; `backend` none draws nothing.
  void Start(std::unique_ptr<engine::RenderBackend> backend = nullptr);
  // Loads a scene as the player arrives in it and lets it start.
  void Open(std::string_view scene);
  // Steps frames until the active scene is `scene` (at most `frames`) and lets it start.
  bool ReachScene(std::string_view scene, int frames = 120);
  // Taps the middle of the named element of the canvas through the input system, once the fade that
  // opens a house scene has gone.
  void Tap(std::string_view element);
  // Steps frames until the fade that opens a house scene, which takes every tap, has gone.
  void WaitForFade();

  engine::GameObject* FindAny(std::string_view name) const;  // inactive objects included
  engine::Text* TextOf(std::string_view name) const;
  RoomNavigation& Navigation() const;

  // The save text in the store, as a record; and a record stored as the player's save.
  static SAVEDATA StoredRecord();
  static void StoreSave(const SAVEDATA& record);
  // The saves the game made since the test began (or since ForgetSaves).
  int Saves() const { return saveLog_.Count("Se ha guardado la partida"); }
  void ForgetSaves() { saveLog_.Clear(); }
  // The bag, closet and pantry lists empty, as before a house scene first fills them.
  static void EmptyInventories();

  std::unique_ptr<engine::Runtime> runtime;
  engine::InputSystem* input = nullptr;

 private:
  std::filesystem::path root_;
  engine::LogCapture saveLog_;
};

}  // namespace game
