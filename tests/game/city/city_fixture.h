// The game run headless with the built city package loaded as the set-up scene leaves it, the English
// texts and a kept next-scene holder with the sound manager; the device clock stands where a test puts it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/render_backend.h"

namespace game {

class CityFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The local clock at that hour and minute of a fixed day.
  static void ClockAt(int hour, int minute = 0);
  void Start(std::unique_ptr<engine::RenderBackend> backend = nullptr);
  // Opens the city as the player arrives in it.
  void OpenCity();
  bool ReachScene(std::string_view scene, int frames = 120);
  void Tap(std::string_view element);
  // Drags across the middle of the screen by dx screen pixels, in steps.
  void Drag(float dx);
  engine::GameObject* FindAny(std::string_view name) const;
  float CameraX() const;

  std::unique_ptr<engine::Runtime> runtime;
  engine::InputSystem* input = nullptr;

 private:
  std::filesystem::path root_;
};

}  // namespace game
