// A game run headless with the house scenes registered, the English texts, the built resources and a
// kept next-scene holder, so a test can open a house scene, tap it and step frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/render_backend.h"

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
  // Taps the middle of the named element of the canvas through the input system.
  void Tap(std::string_view element);

  engine::GameObject* FindAny(std::string_view name) const;  // inactive objects included
  engine::Text* TextOf(std::string_view name) const;
  RoomNavigation& Navigation() const;

  std::unique_ptr<engine::Runtime> runtime;
  engine::InputSystem* input = nullptr;
  int saves = 0;  // save roads run

 private:
  std::filesystem::path root_;
};

}  // namespace game
