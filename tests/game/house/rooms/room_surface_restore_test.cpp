// Saved surfaces and light on a room, and the way out when a wallpaper's material is missing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/object_template.h"
#include "engine/core/transform.h"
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

// The cases run from no change to change, so the null material seen after the first two calls
// proves they wrote nothing. An unknown item and a missing wall both give kKept, while a known
// item without a material is reported separately as kMaterialMissing.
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
  // Applying a surface swaps the material only; the sprite set in the scene stays.
  EXPECT_EQ(renderer->sprite(), ownLook);
  EXPECT_EQ(ApplySurface(nullptr, &painted), SurfaceResult::kKept);
}

// A saved true switches the darkness object on. An absent value changes nothing, which is checked
// while the object is active, before false switches it off.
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
  // The recovery ends in this scene, so an empty one has to be registered before it is requested.
  runtime->RegisterScene("EscenaCero", [](engine::Scene&) {});
  Open("Room1");
  engine::PreferenceStore& prefs = GameServices::Prefs();
  prefs.SetString("SaveData", "00ff");
  prefs.SetString("ThemeVersion", "7");
  prefs.SetString("Other", "kept");
  RecoverFromMissingMaterial();
  // The recovery's scene change is checked only after frames have run.
  runtime->RunFrames(2);
  EXPECT_EQ(runtime->ActiveScene().name(), "EscenaCero");
  EXPECT_FALSE(prefs.HasKey("ThemeVersion"));
  EXPECT_EQ(prefs.GetString("SaveData"), "00ff");
  EXPECT_EQ(prefs.GetString("Other"), "kept");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Restores rooms against a catalogue of three items: 41 can be built from a template, 97 has a
// material and 98 has none. Any other number is unknown, which is how 5 and 12345 reach the
// branches for missing items.
class RoomContentsTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Start();  // the game's components, which the template names
    lamp.Objeto = engine::ObjectTemplate::Parse(R"({"name":"Lamp","components":[{"type":"ObjetoInfo"}]})");
    paper.Material = std::make_shared<engine::Material>("Paper");
  }
  Item* ItemOf(std::int32_t id) { return id == 41 ? &lamp : id == 97 ? &paper : id == 98 ? &bare : nullptr; }
  // Opens the numbered room and looks up its container and surfaces again on each call, since a
  // test may restore several rooms in turn. The tests then inspect the same objects through the
  // scene member.
  RoomContentsResult Restore(int number, const nlohmann::json& tree) {
    Open("Room" + std::to_string(number));
    scene = {runtime->FindWithTag("RoomItemContainer"), runtime->FindWithTag("Wallpaper"),
             runtime->FindWithTag("Floor")};
    return RestoreRoomContents(*runtime, PlanRestore(number), tree,
                               [this](std::int32_t id) { return ItemOf(id); }, scene, {});
  }
  // Valid only after Restore, which sets the container this reads.
  int Items() const { return scene.container->transform().childCount(); }

  Item lamp, paper, bare;
  RoomRestoreScene scene;
};

// Items are read under the room's own number, surfaces under its slot, 10. The Room12WallpaperID
// entry is a decoy: using it would find item 98 and report a missing material. Of the items 41, 5
// and 41, two are built. The first one's height of 9 is cut to 4.2 in room 12 but stays 9 in its
// visited twin, 62.
TEST_F(RoomContentsTest, RoomTwelveAndItsTwinShowTheItemsAndSurfacesOfSlotTen) {
  const nlohmann::json tree = {
      {"room12Items", {41, 5, 41}},
      {"room12Positions", {{{"x", 0}, {"y", 9}}, {{"x", 1}, {"y", 1}}, {{"x", 2}, {"y", 2}}}},
      {"Room10WallpaperID", 97},
      {"Room10FloorID", 12345},
      {"Room12WallpaperID", 98}};
  for (int number : {12, 62}) {
    SCOPED_TRACE(number);
    const RoomContentsResult result = Restore(number, tree);
    EXPECT_TRUE(result.restored);
    EXPECT_EQ(result.wallpaper, SurfaceResult::kApplied);
    ASSERT_EQ(Items(), 2);  // item 5 is not in the catalogue
    const float firstY = scene.container->transform().GetChild(0)->localPosition().y;
    EXPECT_FLOAT_EQ(firstY, number == 12 ? 4.2f : 9.0f);  // height limits only at home
    EXPECT_EQ(scene.wallpaper->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), paper.Material);
    EXPECT_EQ(scene.floor->GetComponent<engine::SpriteRenderer>()->sharedMaterial(),
              nullptr);  // unknown floor
  }
}

// Without room1Items an own room is not restored at all, so even the wallpaper named in the tree
// is left out. Room 51 reads the same tree as the twin of room 1, counts as restored with no
// items, and gets wallpaper 97.
TEST_F(RoomContentsTest, AnOwnSaveWithoutTheItemsKeyKeepsTheSceneWhileAVisitedOneIsAnEmptyRoom) {
  const nlohmann::json tree = {{"Room1WallpaperID", 97}};
  EXPECT_FALSE(Restore(1, tree).restored);
  EXPECT_EQ(scene.wallpaper->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), nullptr);
  const RoomContentsResult visited = Restore(51, tree);
  EXPECT_TRUE(visited.restored);
  EXPECT_EQ(Items(), 0);
  EXPECT_EQ(visited.wallpaper, SurfaceResult::kApplied);
}

// The item list is present but empty, so the restore goes ahead and reaches the wallpaper. Item 98
// is known but has no material, which the caller learns from the result while the renderer stays
// untouched.
TEST_F(RoomContentsTest, AWallpaperWithoutMaterialIsReportedAndKeepsItsLook) {
  const nlohmann::json tree = {{"room1Items", nlohmann::json::array()}, {"Room1WallpaperID", 98}};
  EXPECT_EQ(Restore(1, tree).wallpaper, SurfaceResult::kMaterialMissing);
  EXPECT_EQ(scene.wallpaper->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), nullptr);
}

}  // namespace
}  // namespace game
