// Wallpapers and floors from the bag: each of the four surface items against every surface tag, the
// drag as a player makes it onto the wall of the main room, kept by the save, and the changed room on
// screen.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/house/rooms/surface_controllers.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

// The first and third are dropped by the tests, the second and fourth are what a surface already
// shows, so a change of ID can be told from no change.
constexpr int kSunnyStripes = 97, kSoftDots = 6, kHoneyWood = 85, kCozyTile = 8;
// Far above the room's own wall, where only the surface a case builds can be met.
constexpr engine::Vector3 kAside{0, 60, 0};

enum class Kind { kWallpaper, kFloor, kGardenWallpaper, kGardenFloor };
// The first three outcomes take the item out of the room. With kNothing the item has met nothing
// that concerns it and stays where it is.
enum class Outcome { kApplied, kRefusedWithPanel, kRefusedSilently, kNothing };

// Offers two ways to test a surface item: built by hand on a lone surface far from the room with
// Surface and DroppedItem, or dragged out of the bag onto the room's own surfaces with
// DragFromBag.
class SurfaceControllersTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    SAVEDATA save = Furnished();
    // Items and amounts are parallel lists, so each item pushed needs its amount pushed as well.
    save.misItems.push_back(kSunnyStripes);
    save.miCantidadItems.push_back(1);
    *save.Wallpaper(1) = kSoftDots;
    *save.Floor(1) = kCozyTile;
    // The save is stored before a room is opened, since opening reads it. A test that needs
    // another bag stores its own record over this one.
    StoreSave(save);
  }

  // A surface of the scene as a case needs it: a trigger area with its tag, showing `shown`.
  engine::GameObject& Surface(const std::string& tag, int shown) {
    engine::GameObject& surface = runtime->CreateObject("Surface " + tag);
    surface.SetTag(tag);
    surface.transform().SetPosition(kAside);
    surface.AddComponent<engine::SpriteRenderer>();
    auto& area = surface.AddComponent<engine::BoxCollider2D>();
    // The area reaches 2 units to each side of kAside, and the item is placed at its centre, so
    // the two overlap without having to move.
    area.SetSize({4, 4});
    area.SetIsTrigger(true);
    // Four tags get a component with an ID. A surface with one of the other tags has no ID to
    // change or give back, and the table test checks it by its material, the bag and the panel.
    if (tag == "Wallpaper" || tag == "GardenWallpaper") surface.AddComponent<Wallpaper>().ID = shown;
    if (tag == "Floor" || tag == "GardenFloor") surface.AddComponent<Floor>().ID = shown;
    return surface;
  }

  // A surface item let go in the room: numbered `id`, it gives `material` to the surface it fits.
  engine::GameObject& DroppedItem(Kind kind, int id, std::shared_ptr<engine::Material> material) {
    engine::GameObject& item = runtime->CreateObject("Surface item");
    item.transform().SetParent(&RoomItems());
    item.transform().SetPosition(kAside);
    item.AddComponent<ObjetoInfo>().ID = id;
    // The collider starts switched off, so the item touches nothing until it is switched on.
    item.AddComponent<engine::BoxCollider2D>().SetEnabled(false);
    // Without gravity the item stays over the surface during the frames a case runs, instead of
    // falling out of it.
    item.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    // The garden controllers derive from the room ones, so a setter taking the base type serves
    // both.
    const auto wall = [&](WallpaperController& c) {
      c.wallpaperBaseMaterial = material, c.wallpaperMaterialID = id;
    };
    const auto floor = [&](FloorController& c) { c.floorBaseMaterial = material, c.floorMaterialID = id; };
    if (kind == Kind::kWallpaper) wall(item.AddComponent<WallpaperController>());
    if (kind == Kind::kGardenWallpaper) wall(item.AddComponent<GardenWallpaperController>());
    if (kind == Kind::kFloor) floor(item.AddComponent<FloorController>());
    if (kind == Kind::kGardenFloor) floor(item.AddComponent<GardenFloorController>());
    return item;
  }

  engine::GameObject& NotAllowedPanel() const { return *FindAny("PanelProhibidoEnJardin"); }
  // The player puts a refusal away with its close button, which takes the dimming with it.
  void CloseNotAllowed() {
    // The check lets a case call this whether or not it ended in a refusal.
    if (NotAllowedPanel().activeInHierarchy()) Tap("CerrarProhibidoButton");
  }
  int InBag(int id) const { return Quantity(Inventario::nuevaListaItems(), id); }
  DragDropScript& Mover() const { return *SceneRegistry()->dragDropScript.Get(); }
  engine::GameObject& Wall() const { return *runtime->FindWithTag("Wallpaper"); }

  // Pulls the bag's slot of `id` up out of the bar and lets go at the world point `to`.
  void DragFromBag(int id, engine::Vector3 to) {
    engine::GameObject* handle = SlotHandleOf("Slot Panel", id);
    // A failed assertion leaves this helper and not the calling test, so the checks after a drag
    // still run and report too.
    ASSERT_NE(handle, nullptr) << id;
    const engine::Vector2 slot = ScreenOfElement(*handle);
    // The pointer first moves 20 straight up inside the slot, then to 60 above the bar's edge, and
    // then to the target, so the item is out of the bar before it travels over the room.
    Drag({slot, {slot.x, slot.y + 20}, {slot.x, BarLine() + 60}, ScreenOfWorld(to)});
    runtime->RunFrames(3);
  }
};

TEST_F(SurfaceControllersTest, EachSurfaceItemAppliesToItsOwnTagAndRefusesTheOthers) {
  OpenRoom("Room1");
  const std::pair<Kind, const char*> kinds[] = {{Kind::kWallpaper, "WallpaperController"},
                                                {Kind::kFloor, "FloorController"},
                                                {Kind::kGardenWallpaper, "GardenWallpaperController"},
                                                {Kind::kGardenFloor, "GardenFloorController"}};
  const char* tags[] = {"Wallpaper",  "Floor",        "GardenWallpaper", "GardenFloor",
                        "GardenWall", "NotWallpaper", "NotFloor",        "ObjetoDeJuego"};
  // Rows: the four controllers; columns: the tags above.
  constexpr Outcome A = Outcome::kApplied, P = Outcome::kRefusedWithPanel, S = Outcome::kRefusedSilently,
                    N = Outcome::kNothing;
  // The first four columns follow a pattern. A surface of the item's own tag takes it; the same
  // sort of surface in the other place, such as a room floor on a garden floor, refuses with the
  // panel; a wall item on a floor, or the reverse, is refused silently.
  const Outcome table[4][8] = {
      {A, S, P, S, P, P, P, N}, {S, A, S, P, P, P, P, N}, {P, S, A, S, P, P, P, N}, {S, P, S, A, P, P, P, N}};
  auto material = std::make_shared<engine::Material>("Dropped");
  for (int k = 0; k < 4; ++k) {
    for (int t = 0; t < 8; ++t) {
      SCOPED_TRACE(std::string(kinds[k].second) + " on " + tags[t]);
      const int shown = std::string(tags[t]).find("Wallpaper") != std::string::npos ? kSoftDots : kCozyTile;
      const int dropped = (kinds[k].first == Kind::kWallpaper || kinds[k].first == Kind::kGardenWallpaper)
                              ? kSunnyStripes
                              : kHoneyWood;
      engine::GameObject& surface = Surface(tags[t], shown);
      // All 32 cases share one room and one bag, so amounts are compared with those before the
      // case; earlier cases have already given units back.
      const int shownBefore = InBag(shown), droppedBefore = InBag(dropped);
      engine::GameObject& item = DroppedItem(kinds[k].first, dropped, material);
      // This reference turns false once the item is destroyed, so it can be tested after the
      // frames where a plain reference could not.
      engine::Ref<engine::GameObject> kept = &item;
      runtime->RunFrames(4);

      const Outcome expected = table[k][t];
      auto* wall = surface.GetComponent<Wallpaper>();
      auto* ground = surface.GetComponent<Floor>();
      EXPECT_EQ(static_cast<bool>(kept), expected == Outcome::kNothing)
          << "the item leaves once it is decided";
      // For tags without a surface component there is no ID to compare, and the material check
      // below covers them.
      if (wall || ground) {
        EXPECT_EQ(wall ? wall->ID : ground->ID, expected == Outcome::kApplied ? dropped : shown);
      }
      EXPECT_EQ(surface.GetComponent<engine::SpriteRenderer>()->sharedMaterial() == material,
                expected == Outcome::kApplied);
      // With a wallpaper applied to a wall showing 6, the bag gains one unit of 6 and none of 97,
      // because the 97 is now on the wall.
      EXPECT_EQ(InBag(shown) - shownBefore, expected == Outcome::kApplied && (wall || ground) ? 1 : 0)
          << "the replaced surface goes back to the bag";
      const bool refused = expected == Outcome::kRefusedWithPanel || expected == Outcome::kRefusedSilently;
      // The item was created directly and took no unit from the bag, so a refusal that gives it
      // back shows as one more than before.
      EXPECT_EQ(InBag(dropped) - droppedBefore, refused ? 1 : 0) << "a refused item keeps its unit";
      EXPECT_EQ(NotAllowedPanel().activeSelf(), expected == Outcome::kRefusedWithPanel);

      // A panel left open would make the next case look refused.
      CloseNotAllowed();
      // Just the undecided item is still there. Left in place, it would lie over the next case's
      // surface too. The frame after the two calls lets the removal take effect.
      if (kept) runtime->Destroy(*kept.Get());
      runtime->Destroy(surface);
      runtime->RunFrames(1);
    }
  }
}

TEST_F(SurfaceControllersTest, AnItemReactsOnlyOnceTheEditorLetsGo) {
  OpenRoom("Room1");
  engine::GameObject& surface = Surface("Wallpaper", kSoftDots);
  // The flag is set before the item exists, so there is no frame in which the item could react
  // first.
  Mover().isMouseDragging = true;
  engine::Ref<engine::GameObject> item =
      &DroppedItem(Kind::kWallpaper, kSunnyStripes, std::make_shared<engine::Material>("Sunny"));
  // Six frames are more than the four that are enough once the drag ends, so the wait is not
  // simply too short.
  runtime->RunFrames(6);
  EXPECT_TRUE(item) << "while a drag is on the item meets nothing";
  EXPECT_EQ(surface.GetComponent<Wallpaper>()->ID, kSoftDots);
  Mover().isMouseDragging = false;
  runtime->RunFrames(4);
  EXPECT_FALSE(item);
  EXPECT_EQ(surface.GetComponent<Wallpaper>()->ID, kSunnyStripes);
}

// A surface that shows no catalogue item (0 in a new save's first rooms, or a number from elsewhere) gives
// the bag nothing, and an item whose material is missing leaves the look as it was.
TEST_F(SurfaceControllersTest, WhatASurfaceCannotGiveBackOrShowStaysOut) {
  OpenRoom("Room1");
  const auto painted = std::make_shared<engine::Material>("Sunny");
  struct Case {
    int shown;
    std::shared_ptr<engine::Material> material;
  } cases[] = {{0, painted}, {999'999, painted}, {kSoftDots, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    engine::GameObject& surface = Surface("Wallpaper", c.shown);
    const auto look = std::make_shared<engine::Material>("Before");
    // A named look is set beforehand, so a material that was left alone can be told from one that
    // was cleared.
    surface.GetComponent<engine::SpriteRenderer>()->SetSharedMaterial(look);
    const std::size_t slots = Inventario::nuevaListaItems().size();
    DroppedItem(Kind::kWallpaper, kSunnyStripes, c.material);
    runtime->RunFrames(4);
    EXPECT_EQ(surface.GetComponent<Wallpaper>()->ID, kSunnyStripes);
    // Slots are counted because 0 and 999999 have no unit to look up. For those the bag stays as
    // long as it was, while the replaced 6 adds a slot.
    EXPECT_EQ(Inventario::nuevaListaItems().size(), c.shown == kSoftDots ? slots + 1 : slots);
    // The ID changes even when the material is missing; the look and the number are set
    // independently.
    EXPECT_EQ(surface.GetComponent<engine::SpriteRenderer>()->sharedMaterial(),
              c.material ? c.material : look);
    runtime->Destroy(surface);
    runtime->RunFrames(1);
  }
}

TEST_F(SurfaceControllersTest, AWallpaperDraggedOntoTheWallChangesItAndTheSaveKeepsIt) {
  OpenRoom("Room1");
  OpenBag();
  ASSERT_EQ(Wall().GetComponent<Wallpaper>()->ID, kSoftDots);
  // Taken before the drag, since the dropped item is a child of the room's items until the wall
  // takes it.
  const int roomItems = RoomItems().childCount();
  DragFromBag(kSunnyStripes, {0, 2.5f, 0});

  EXPECT_EQ(Wall().GetComponent<Wallpaper>()->ID, kSunnyStripes);
  ASSERT_TRUE(Wall().GetComponent<engine::SpriteRenderer>()->sharedMaterial());
  EXPECT_EQ(Wall().GetComponent<engine::SpriteRenderer>()->sharedMaterial()->name(),
            "SunnyStripesWallpaperMaterial");
  EXPECT_EQ(InBag(kSunnyStripes), 0);
  EXPECT_EQ(InBag(kSoftDots), 1) << "the wallpaper it showed is back in the bag";
  EXPECT_EQ(RoomItems().childCount(), roomItems) << "the dropped item leaves the room";
  EXPECT_FALSE(NotAllowedPanel().activeSelf());

  ASSERT_TRUE(Data().GuardarJuego());
  // The room is opened again from what was just saved. The same checks afterwards therefore speak
  // for the stored record and no longer for the live wall.
  Open("Room1");
  runtime->RunFrames(60);
  EXPECT_EQ(Wall().GetComponent<Wallpaper>()->ID, kSunnyStripes);
  ASSERT_TRUE(Wall().GetComponent<engine::SpriteRenderer>()->sharedMaterial());
  EXPECT_EQ(Wall().GetComponent<engine::SpriteRenderer>()->sharedMaterial()->name(),
            "SunnyStripesWallpaperMaterial");
  EXPECT_EQ(InBag(kSoftDots), 1);
  EXPECT_EQ(InBag(kSunnyStripes), 0);
}

TEST_F(SurfaceControllersTest, TheSameWallpaperAgainLeavesTheBagAsItWasAndAFloorOnTheWallGoesBack) {
  SAVEDATA save = Furnished();
  // The bag gets one unit of the very wallpaper the wall shows, and one floor.
  save.misItems.insert(save.misItems.end(), {kSoftDots, kHoneyWood});
  save.miCantidadItems.insert(save.miCantidadItems.end(), {1, 1});
  *save.Wallpaper(1) = kSoftDots;
  StoreSave(save);
  OpenRoom("Room1");
  OpenBag();
  DragFromBag(kSoftDots, {1, 2.5f, 0});
  // Dropping takes the unit out and the replaced wallpaper brings one back: 1 - 1 + 1 = 1.
  EXPECT_EQ(InBag(kSoftDots), 1);
  EXPECT_EQ(Wall().GetComponent<Wallpaper>()->ID, kSoftDots);

  // A floor let go over the wall is refused without a word and keeps its unit.
  DragFromBag(kHoneyWood, {1, 2.5f, 0});
  EXPECT_EQ(InBag(kHoneyWood), 1);
  EXPECT_EQ(Wall().GetComponent<Wallpaper>()->ID, kSoftDots);
  EXPECT_FALSE(NotAllowedPanel().activeSelf());
}

TEST_F(SurfaceControllersTest, ARoomFloorInAGardenGoesBackToTheBag) {
  SAVEDATA save = Furnished();
  save.misItems.push_back(kHoneyWood);
  save.miCantidadItems.push_back(1);
  StoreSave(save);
  OpenRoom("Room22");
  OpenBag();
  engine::GameObject& lawn = *runtime->FindWithTag("GardenFloor");
  // Read from the scene and not assumed, as this test does not set the garden's floor itself.
  const int shown = lawn.GetComponent<Floor>()->ID;
  struct Case {
    const char* over;
    engine::Vector3 at;
    // The floor item finds a garden floor at the first point and is refused with the panel; over
    // the wall it is the wrong sort of item and no panel opens.
    bool panel;
  } cases[] = {{"the garden's floor", {1, -1.6f, 0}, true}, {"the garden's wall", {1, 2.5f, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over);
    // A point below the edge of the bar would put the item back in the bag, and the case would
    // pass without touching the garden.
    ASSERT_GT(ScreenOfWorld(c.at).y, BarLine());
    // The second case drags the unit that the first refusal returned, so it depends on that
    // return.
    DragFromBag(kHoneyWood, c.at);
    EXPECT_EQ(InBag(kHoneyWood), 1);
    EXPECT_EQ(lawn.GetComponent<Floor>()->ID, shown);
    EXPECT_EQ(NotAllowedPanel().activeSelf(), c.panel);
    CloseNotAllowed();
  }
}

using SurfaceScreenshotTest = engine::testing::OnSmallScreen<SurfaceControllersTest>;

TEST_F(SurfaceScreenshotTest, TheMainRoomWithItsNewWallpaper) {
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
  // Start takes ownership of the backend, so a plain pointer is kept for reading the picture
  // later. It is tested before the move, as creating the backend can fail.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenRoom("Room1");
  OpenBag();
  DragFromBag(kSunnyStripes, {0, 2.5f, 0});
  // Checking the ID first separates a drag that failed from a picture that differs.
  ASSERT_EQ(Wall().GetComponent<Wallpaper>()->ID, kSunnyStripes);
  runtime->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "room_new_wallpaper"));
}

}  // namespace
}  // namespace game
