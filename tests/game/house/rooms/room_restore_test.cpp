// The restore's choice by room number, the keys it reads, the items it reads from an own or a visited
// save (the visited one read defensively), and the items placed with height limits and worn-type bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/house/rooms/room_restore.h"
#include "game/house/rooms/room_table.h"
#include "game/items/catalogue/item.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

using nlohmann::json;
using R = RestoreRoad;

// Checks the choice made from the room number alone; no save is read and nothing is placed.
TEST(RoomRestorePlan, EachRoomNumberTakesItsRoad) {
  struct Case {
    int number;
    R road;
    PlaceFlags place;
    int area;  // the own area whose keys are read; 0 none
    bool surfaces;
  };
  // Visited numbers are the own ones plus 50, and they read the same area's keys: 62 reads area 12
  // and 85 reads area 35. Surfaces do not follow from being a room or a garden: rooms 24 and 27
  // have none, while gardens 22 and 35 do. The last rows try the gaps and their edges, such as 36,
  // 50, 86, 101 and 119, where nothing is restored.
  const Case cases[] = {
      {1, R::kOwnRoom, PlaceFlags::kIndoor, 1, true},
      {12, R::kOwnRoom, PlaceFlags::kIndoor, 12, true},
      {34, R::kOwnRoom, PlaceFlags::kIndoor, 34, true},
      {24, R::kOwnRoom, PlaceFlags::kIndoor, 24, false},
      {27, R::kOwnRoom, PlaceFlags::kIndoor, 27, false},
      {10, R::kOwnGarden, PlaceFlags::kGarden, 10, false},
      {28, R::kOwnGarden, PlaceFlags::kGarden, 28, false},
      {35, R::kOwnGarden, PlaceFlags::kGarden, 35, true},
      {51, R::kVisitedRoom, PlaceFlags::kIndoor, 1, true},
      {62, R::kVisitedRoom, PlaceFlags::kIndoor, 12, true},
      {72, R::kVisitedRoom, PlaceFlags::kIndoor, 24, false},
      {77, R::kVisitedRoom, PlaceFlags::kIndoor, 27, false},
      {84, R::kVisitedRoom, PlaceFlags::kIndoor, 34, true},
      {60, R::kVisitedGarden, PlaceFlags::kGarden, 10, false},
      {78, R::kVisitedGarden, PlaceFlags::kGarden, 28, false},
      {85, R::kVisitedGarden, PlaceFlags::kGarden, 35, true},
      {22, R::kOwnGarden, PlaceFlags::kGarden, 22, true},
      {83, R::kVisitedGarden, PlaceFlags::kGarden, 33, true},
      {100, R::kPetOnly, PlaceFlags::kUnchanged, 0, false},
      {120, R::kPetOnly, PlaceFlags::kUnchanged, 0, false},
      {0, R::kNothing, PlaceFlags::kUnchanged, 0, false},
      {36, R::kNothing, PlaceFlags::kUnchanged, 0, false},
      {50, R::kNothing, PlaceFlags::kUnchanged, 0, false},
      {86, R::kNothing, PlaceFlags::kUnchanged, 0, false},
      {101, R::kNothing, PlaceFlags::kUnchanged, 0, false},
      {119, R::kNothing, PlaceFlags::kUnchanged, 0, false},
      {-3, R::kNothing, PlaceFlags::kUnchanged, 0, false},
  };
  for (const Case& c : cases) {
    const RestorePlan plan = PlanRestore(c.number);
    EXPECT_EQ(plan.road, c.road) << c.number;
    EXPECT_EQ(plan.place, c.place) << c.number;
    // A plan without an area holds a null pointer, which is compared as 0.
    EXPECT_EQ(plan.area ? plan.area->number : 0, c.area) << c.number;
    EXPECT_EQ(plan.surfaces, c.surfaces) << c.number;
  }
}

TEST(RoomRestorePlan, KeysFollowTheStemAndTheSlot) {
  // Item keys take the area number 12 and start with a small letter; surface and light keys take
  // the slot 10 with a prefix of their own. Mixing the two numbers would read another room's look.
  const RoomLayoutKeys room12 = KeysOf(*OwnArea(12), true);
  EXPECT_EQ(room12.items, "room12Items");
  EXPECT_EQ(room12.rotaciones, "room12Rotaciones");
  EXPECT_EQ(room12.wallpaper, "Room10WallpaperID");
  EXPECT_EQ(room12.floor, "Room10FloorID");
  EXPECT_EQ(room12.luz, "lucesRoom10");
  // Garden 22 uses its own number as its slot, so here both kinds of key agree.
  const RoomLayoutKeys garden = KeysOf(*OwnArea(22), true);
  EXPECT_EQ(garden.wallpaper, "Room22WallpaperID");
  EXPECT_TRUE(garden.luz.empty());  // gardens have no light
  // Area 25 has no surfaces, so its wallpaper key is empty.
  EXPECT_TRUE(KeysOf(*OwnArea(25), true).wallpaper.empty());
}

TEST(RoomRestorePlan, HeightLimitsBringItemsIntoView) {
  // A height beyond a limit is not cut to that limit but moved well inside the view: 7.5 stays,
  // 7.6 becomes 4.2; -3.5 stays, -5 becomes 1.5. Both limits themselves are allowed.
  const std::pair<float, float> cases[] = {{9, 4.2f},      {7.5f, 7.5f}, {7.6f, 4.2f}, {-5, 1.5f},
                                           {-3.5f, -3.5f}, {0, 0},       {1000, 4.2f}};
  for (const auto& [saved, shown] : cases) EXPECT_FLOAT_EQ(LimitedHeight(saved), shown) << saved;
}

// Takes JSON values, not floats, so that a test can pass text as a coordinate.
json Pos(json x, json y) {
  return {{"x", x}, {"y", y}};
}

TEST(RoomRestoreRead, AnOwnSaveSkipsUnknownNumbersAndKeepsTheListsPaired) {
  // The lists are matched by index. Number 999 at index 1 is unknown, so its position, scale and
  // body entry are dropped with it, and item 7 keeps those of index 2: x 5.5, scale 4 and no body.
  // Skipping only the number would hand item 7 the values of its neighbour.
  const json tree = {{"room1Items", {5, 999, 7}},
                     {"room1Positions", {Pos(1, 2), Pos(3, 4), Pos("5.5", "oops")}},
                     {"room1Escalas", {Pos(2, 2), Pos(3, 3), Pos(4, 4)}},
                     {"room1Rigidbody", {true, true, false}},
                     {"room1Rotaciones", json::array()}};
  auto known = [](std::int32_t id) { return id != 999; };
  const auto items = ReadRoomItems(tree, KeysOf(*OwnArea(1), true), false, known);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, 5);
  EXPECT_EQ(items[1].id, 7);
  EXPECT_FLOAT_EQ(items[1].position.x, 5.5f);  // numbers are read from their text
  EXPECT_FLOAT_EQ(items[1].position.y, 0);     // a text that is no number reads 0
  EXPECT_FLOAT_EQ(items[1].escala->x, 4);      // the third entry's scale, not the skipped one's
  EXPECT_FALSE(*items[1].rigidbody);
  EXPECT_EQ(items[0].rotation, engine::Quaternion::Identity());  // empty rotations: identity
  // A save without the room's keys gives an empty list, not an error.
  EXPECT_TRUE(ReadRoomItems(json::object(), KeysOf(*OwnArea(1), true), false, known).empty());
}

TEST(RoomRestoreRead, AVisitedSaveIsReadDefensively) {
  // Each list carries a different kind of bad entry, to show which ones drop the item and which
  // ones only lose a single property.
  json tree = {{"room1Items", {5, "6", 7, 8, 9}},
               {"room1Positions", {Pos(1, 1), Pos(2, 2), Pos("nan", 1), Pos(4, "inf")}},
               {"room1Capas", {3, "x"}},
               {"room1Rotaciones", {{{"x", "a"}, {"y", 0}, {"z", 0}, {"w", 0}}}},
               {"room1Containable", {7, "|type:customShirt|t:Hi"}},
               {"room1Rigidbody", "not a list"}};
  // No filter for known numbers is passed, so items fall out here only because of their own data.
  const auto items = ReadRoomItems(tree, KeysOf(*OwnArea(1), true), true, nullptr);
  // 9 has no position (shortest list); "6" is no number; NaN and infinity drop their items.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].id, 5);
  // Item 5 keeps its good values although other properties of it are unusable.
  EXPECT_EQ(*items[0].capa, 3);
  // One part of the saved rotation is text and the others are 0, so the item gets the identity
  // rotation and is still shown.
  EXPECT_EQ(items[0].rotation, engine::Quaternion::Identity());
  // The entry is a number where text is expected, so the property is left unset and the item
  // stays.
  EXPECT_FALSE(items[0].containable.has_value());
  EXPECT_FALSE(items[0].rigidbody.has_value());

  // 5000 valid items are cut to kMaxItemsPerRoom, which bounds how many objects a friend's save
  // can create.
  json huge = {{"room1Items", json::array()}, {"room1Positions", json::array()}};
  for (int i = 0; i < 5000; ++i) huge["room1Items"].push_back(5), huge["room1Positions"].push_back(Pos(0, 0));
  EXPECT_EQ(ReadRoomItems(huge, KeysOf(*OwnArea(1), true), true, nullptr).size(), kMaxItemsPerRoom);
  // A number in place of the item list gives no items.
  EXPECT_TRUE(ReadRoomItems({{"room1Items", 5}}, KeysOf(*OwnArea(1), true), true, nullptr).empty());
}

// Surfaces and lights are stricter than positions: the text "97" is refused as a surface though
// "5.5" is accepted as a coordinate, and the number 1 does not count as a light that is on.
TEST(RoomRestoreRead, SurfacesAndLightTakeOnlyTheirOwnTypes) {
  const json tree = {{"Room1WallpaperID", 97},
                     {"Room1FloorID", 0},
                     {"Room2WallpaperID", "97"},
                     {"lucesRoom1", true},
                     {"lucesRoom2", 1}};
  EXPECT_EQ(SavedSurface(tree, "Room1WallpaperID"), 97);
  EXPECT_EQ(SavedSurface(tree, "Room1FloorID"), std::nullopt);  // 0 keeps the surface's own look
  EXPECT_EQ(SavedSurface(tree, "Room2WallpaperID"), std::nullopt);
  EXPECT_EQ(SavedSurface(tree, ""), std::nullopt);
  EXPECT_EQ(SavedLight(tree, "lucesRoom1"), true);
  EXPECT_EQ(SavedLight(tree, "lucesRoom2"), std::nullopt);
}

class RoomRestorePlaceTest : public HouseFixture {
 protected:
  // The order matters: the base fixture is set up first, then the scene is opened, and only then
  // can the container be found by its tag.
  void SetUp() override {
    HouseFixture::SetUp();
    Open("Room1");
    container = runtime->FindWithTag("RoomItemContainer");
    wig.ID = 40;
    // The wig's template has a body and a worn type; the lamp has neither. The tests use the pair
    // to tell changes to bodies from changes to heights.
    wig.Objeto = engine::ObjectTemplate::Parse(
        R"({"name":"Wig","components":[{"type":"ObjetoInfo","itemType":"wig"},{"type":"Rigidbody2D"}]})");
    lamp.ID = 41;
    lamp.Objeto = engine::ObjectTemplate::Parse(R"({"name":"Lamp","components":[{"type":"ObjetoInfo"}]})");
  }
  // Stands in for the catalogue lookup. Other numbers give null, which makes PlaceRoomItems leave
  // that entry out.
  Item* ItemOf(std::int32_t id) { return id == 40 ? &wig : id == 41 ? &lamp : nullptr; }
  // Collects the container's direct children in their order, which is the order of the saved list,
  // so indexes in the tests match the saved entries up to the first one left out.
  std::vector<engine::GameObject*> Placed() {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < container->transform().childCount(); ++i)
      out.push_back(&container->transform().GetChild(i)->gameObject());
    return out;
  }

  engine::GameObject* container = nullptr;
  Item wig, lamp;
};

TEST_F(RoomRestorePlaceTest, AnOwnRoomKeepsItemsInViewAndGivesWornItemsABouncyBody) {
  // The four lamps try heights beyond and exactly on both limits, the two wigs differ only in
  // their saved body flag, and 77 has no item. It comes last so that leaving it out shifts no
  // index.
  const std::vector<SavedRoomItem> saved = {{.id = 41, .position = {0, 9}},
                                            {.id = 41, .position = {1, -5}},
                                            {.id = 41, .position = {2, 7.5f}},
                                            {.id = 41, .position = {3, -3.5f}},
                                            {.id = 40, .position = {0, 0}, .rigidbody = true},
                                            {.id = 40, .position = {0, 0}, .rigidbody = false},
                                            {.id = 77, .position = {0, 0}}};
  // Kept here so that the test can check that the body holds this very material and not an equal
  // one.
  auto bounce = std::make_shared<engine::PhysicsMaterial2D>();
  PlaceRoomItems(*runtime, *container, saved, [this](std::int32_t id) { return ItemOf(id); },
                 {.ownRoom = true, .bounceMaterial = bounce});
  runtime->RunFrames(1);
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 6u);  // 77 has no template
  const float heights[] = {4.2f, 1.5f, 7.5f, -3.5f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(placed[i]->transform().localPosition().y, heights[i]) << i;
  // A saved true keeps the wig's body, stops its rotation and gives it the bounce material.
  auto* body = placed[4]->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->freezeRotation());
  EXPECT_EQ(body->sharedMaterial(), bounce);
  // A saved false removes the body, although the template has one.
  EXPECT_EQ(placed[5]->GetComponent<engine::Rigidbody2D>(), nullptr);
}

// The height limits and the changes to worn items belong to the own room. With ownRoom false the
// saved 9 and -5 are kept as they are.
TEST_F(RoomRestorePlaceTest, AVisitedRoomShowsTheSavedHeightsAndTheTemplateBodies) {
  const std::vector<SavedRoomItem> saved = {{.id = 41, .position = {0, 9}},
                                            {.id = 41, .position = {0, -5}},
                                            {.id = 40, .position = {0, 0}, .rigidbody = true},
                                            {.id = 40, .position = {0, 0}, .rigidbody = false}};
  PlaceRoomItems(*runtime, *container, saved, [this](std::int32_t id) { return ItemOf(id); },
                 {.ownRoom = false});
  runtime->RunFrames(1);
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_FLOAT_EQ(placed[0]->transform().localPosition().y, 9);
  EXPECT_FLOAT_EQ(placed[1]->transform().localPosition().y, -5);
  auto* body = placed[2]->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  // The body is the template's, without the frozen rotation that the own room adds.
  EXPECT_FALSE(body->freezeRotation());
  // The saved false counts in a visited room as well: only the adjustments are left out, not the
  // removal of the body.
  EXPECT_EQ(placed[3]->GetComponent<engine::Rigidbody2D>(), nullptr);
}

}  // namespace
}  // namespace game
