// Saved surfaces and light on a room, and the way out when a wallpaper's material is missing.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/core/state/game_services.h"
#include "game/house/rooms/room_surface_restore.h"
#include "game/items/catalogue/item.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

class RoomSurfaceRestoreTest : public HouseFixture {};

TEST_F(RoomSurfaceRestoreTest, ASurfaceTakesTheSavedMaterialOrKeepsItsLook) {
  Open("Room1");
  engine::GameObject* wall = runtime->FindWithTag("Wallpaper");
  ASSERT_NE(wall, nullptr);
  auto* renderer = wall->GetComponent<engine::SpriteRenderer>();
  const auto ownLook = renderer->sprite();
  Item painted, bare;
  painted.Material = std::make_shared<engine::Material>();
  EXPECT_EQ(ApplySurface(wall, nullptr), SurfaceResult::kKept);  // a number the catalogue lacks
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  EXPECT_EQ(ApplySurface(wall, &bare), SurfaceResult::kMaterialMissing);
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  EXPECT_EQ(ApplySurface(wall, &painted), SurfaceResult::kApplied);
  EXPECT_EQ(renderer->sharedMaterial(), painted.Material);
  EXPECT_EQ(renderer->sprite(), ownLook);
  EXPECT_EQ(ApplySurface(nullptr, &painted), SurfaceResult::kKept);
}

TEST_F(RoomSurfaceRestoreTest, TheDarknessFollowsTheSavedLight) {
  Open("Room1");
  engine::GameObject* luz = FindAny("Luz");
  ApplyLight(luz, true);
  EXPECT_TRUE(luz->activeSelf());
  ApplyLight(luz, std::nullopt);
  EXPECT_TRUE(luz->activeSelf());
  ApplyLight(luz, false);
  EXPECT_FALSE(luz->activeSelf());
}

TEST_F(RoomSurfaceRestoreTest, AMissingMaterialForgetsOnlyTheContentVersionAndGoesThroughSetUp) {
  Start();
  runtime->RegisterScene("EscenaCero", [](engine::Scene&) {});
  Open("Room1");
  engine::PreferenceStore& prefs = GameServices::Prefs();
  prefs.SetString("SaveData", "00ff");
  prefs.SetString("ThemeVersion", "7");
  prefs.SetString("Other", "kept");
  RecoverFromMissingMaterial();
  runtime->RunFrames(2);
  EXPECT_EQ(runtime->ActiveScene().name(), "EscenaCero");
  EXPECT_FALSE(prefs.HasKey("ThemeVersion"));
  EXPECT_EQ(prefs.GetString("SaveData"), "00ff");
  EXPECT_EQ(prefs.GetString("Other"), "kept");
}

}  // namespace
}  // namespace game
