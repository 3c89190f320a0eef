// Every house-type scene opens as the player would find it: its number, surfaces, item container, the
// pet's place, the header, dock, inventory bar and panels, and the scene constants from the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_table.h"
#include "game/house/scenes/house_scenes.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"

namespace game {
namespace {

// Compares the list of house scenes with the table of areas, then opens the listed scenes and
// looks for the objects other code finds by name, tag or path. The opening is split into
// parameterised runs; within a run one runtime goes from scene to scene, so leaving a scene is
// exercised too. A visit's save is downloaded before a scene is opened, whether or not it is a
// visited twin. The last test checks how the room list marks the area on show.
class HouseScenesTest : public HouseFixture {};

TEST_F(HouseScenesTest, TheListHoldsEveryAreaItsTwinAndThePetOnlyScenes) {
  std::set<std::string> names;
  std::set<int> numbers;
  for (const HouseScene& scene : HouseScenes()) {
    // The insert reports false for a name already in the set, so a scene listed twice fails here.
    // Numbers are gathered without that check.
    EXPECT_TRUE(names.insert(scene.name).second) << scene.name;
    numbers.insert(scene.room);
  }
  for (const RoomArea& area : RoomAreas()) {
    EXPECT_TRUE(names.count(std::string(area.scene))) << area.scene;
    EXPECT_TRUE(names.count(std::string(area.visitedScene))) << area.visitedScene;
  }
  // The total catches a scene that belongs to no area and was added or dropped; a change to the
  // list has to change this number too.
  EXPECT_EQ(names.size(), 72u);
  EXPECT_TRUE(numbers.count(100) && numbers.count(120));
  // A room number that falls in no known kind would leave the scene without an area to work from.
  for (int number : numbers) EXPECT_NE(KindOfRoomNumber(number), RoomNumberKind::kNoArea) << number;
}

// The scenes in runs of twelve, each run a test of its own, from the scene it names on.
constexpr std::size_t kScenesPerRun = 12;
// The parameter is an index into HouseScenes(), not a room number. With 72 scenes the runs begin
// at 0, 12, 24, 36, 48 and 60.
class EachHouseScene : public HouseFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EachHouseScene, OpensWithItsNumberSurfacesContainerPetPlaceAndCanvas) {
  Start();
  const std::vector<HouseScene>& scenes = HouseScenes();
  // The smaller bound ends the last run at the end of the list, should its length stop being a
  // multiple of twelve.
  for (std::size_t i = GetParam(); i < std::min(scenes.size(), GetParam() + kScenesPerRun); ++i) {
    const HouseScene& house = scenes[i];
    SCOPED_TRACE(house.name);
    DownloadVisitedSave(SmallVisitedSave());  // a visited twin opens only from a visit's download
    Open(house.name);
    // Stops here if the game routed the player elsewhere, as the checks below would then describe
    // another scene.
    ASSERT_EQ(runtime->ActiveScene().name(), house.name);
    EXPECT_EQ(Navigation().actualRoom, house.room);

    // Both garden kinds name their surfaces Garden..., the other kinds Room...; the lookups and
    // tags below follow this.
    const bool garden = house.look.kind == HouseKind::kGarden || house.look.kind == HouseKind::kRainbowGarden;
    engine::GameObject* wall = runtime->Find(garden ? "GardenWallpaper" : "RoomWallpaper");
    engine::GameObject* floor = runtime->Find(garden ? "GardenFloor" : "RoomFloor");
    ASSERT_TRUE(wall && floor);
    const RoomArea* layout = LayoutAreaOf(house.room);
    // Surfaces count as keyed only when the room has a layout area with a slot other than 0. The
    // rest carry the "Not..." tags, so a search by the ordinary tag does not find them.
    const bool keyed = layout && layout->slot != 0;
    EXPECT_EQ(wall->tag(), !keyed ? "NotWallpaper" : garden ? "GardenWallpaper" : "Wallpaper");
    EXPECT_EQ(floor->tag(), !keyed ? "NotFloor" : garden ? "GardenFloor" : "Floor");
    for (engine::GameObject* surface : {wall, floor, runtime->Find("Fondo")}) {
      ASSERT_NE(surface, nullptr);
      auto* renderer = surface->GetComponent<engine::SpriteRenderer>();
      ASSERT_TRUE(renderer && renderer->sprite());
      // A sprite at most 8 wide is taken for the placeholder, which means the real picture did not
      // load.
      EXPECT_GT(renderer->sprite()->rect().width, 8) << surface->name() << " shows the placeholder";
    }

    auto* registry = runtime->FindObjectOfType<ScriptManager>();
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(registry->itemsInRoom);
    EXPECT_EQ(registry->itemsInRoom->name(), "ItemsInRoom");
    EXPECT_EQ(registry->roomNavigation.Get(), &Navigation());
    ASSERT_TRUE(registry->dataValues);
    EXPECT_EQ(registry->dataValues->room18, 590143);  // read from the content's scene constants
    EXPECT_NE(runtime->Find("PetPlace"), nullptr);
    ASSERT_NE(FindAny("Luz"), nullptr);
    EXPECT_EQ(FindAny("Luz")->tag(), "Luz");

    engine::GameObject* canvas = runtime->FindWithTag("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Paths are followed from the canvas, so an object that exists under another parent fails as
    // well.
    for (std::string_view path : {"CoinsPanel/TMPTextGC",
                                  "CoinsPanel/TMPTextGCS",
                                  "CoinsPanel/TMPTextBCS",
                                  "CoinsPanel/TMPTextCCS",
                                  "CoinsPanel/BIY",
                                  "CoinsPanel/Misiones",
                                  "CoinsPanel/Lottery",
                                  "CoinsPanel/BarraNivel/LevelName",
                                  "CoinsPanel/BarraNivel/LevelNameS",
                                  "CoinsPanel/BarraNivel/TMPTextLVL",
                                  "FadeImg",
                                  "DockPanel",
                                  "SettingsButton",
                                  "LockRoomButton",
                                  "SumaCoinsTextS",
                                  "RestaBCText",
                                  "RestaBCTextS",
                                  "Inventory Panel/Bordes/ImageSup/Cat6",
                                  "Closet Inventory Panel/Bordes/ImageSup/Cat7",
                                  "Food Inventory Panel/Slot Food Panel",
                                  "Inventory Panel/MovIzq",
                                  "PanelBaneo",
                                  "PanelPetInfo/Rank",
                                  "PanelBlockRoom/Bloquear/Text",
                                  "PanelAmigos/PanelOutfit/Groom",
                                  "ImagenBloqueadoraParaRegalos",
                                  "ImagenBloqueadoraParaPopUps",
                                  "PanelRoom/Garden8/LockIcon",
                                  "PanelContenidoBloqueado/ErrorText"})
      EXPECT_NE(canvas->transform().Find(path), nullptr) << path;
    // Counts the direct children, so an extra dock entry is noticed and not just a missing one.
    EXPECT_EQ(canvas->transform().Find("DockPanel")->childCount(), 2);
  }
}

// The range is worked out while tests are registered, before a fixture exists, so HouseScenes()
// has to answer without a running game.
INSTANTIATE_TEST_SUITE_P(InRunsOfTwelve, EachHouseScene,
                         ::testing::Range<std::size_t>(0, HouseScenes().size(), kScenesPerRun),
                         [](const ::testing::TestParamInfo<std::size_t>& run) {
                           // The name comes from the run's first scene. GoogleTest accepts
                           // letters, digits and underscores here and wants unique names, so the
                           // scene names must keep to that.
                           return "From" + HouseScenes()[run.param].name;
                         });

TEST_F(HouseScenesTest, TheCurrentAreaIsMarkedAndNamedInTheRoomList) {
  // Scene opened, button marked, label, and whether the mark is green. Scene and button names need
  // not agree: scene "Room10" marks "Garden1". A twin shares its area's button but not its look:
  // "Room22" gives "XG" in blue, "Garden3Visitor" gives "G3" in green.
  const std::tuple<std::string_view, std::string_view, std::string_view, bool> cases[] = {
      {"Room1", "Room1", "1", true},
      {"Room12", "Room10", "10", true},
      {"Room10", "Garden1", "G1", false},
      {"Room22", "Garden3", "XG", false},
      {"Garden3Visitor", "Garden3", "G3", true},
      {"IglooVisitor", "RoomIgloo", "CL", true},
  };
  Start();
  for (const auto& [scene, button, label, green] : cases) {
    SCOPED_TRACE(scene);
    DownloadVisitedSave(SmallVisitedSave());
    Open(scene);
    RoomNavigation& navigation = Navigation();
    EXPECT_EQ(TextOf("RoomIndex")->text(), label);
    engine::GameObject* marked = navigation.Button(button);
    ASSERT_NE(marked, nullptr);
    const engine::Color colour = marked->GetComponent<engine::Image>()->color();
    const engine::Color expected = green ? navigation.colorVerde : navigation.colorAzul;
    // Alpha is left out of the comparison; only the hue tells the two marks apart.
    EXPECT_TRUE(colour.r == expected.r && colour.g == expected.g && colour.b == expected.b);
    // The button of the area on show takes no press, so the player cannot ask for the room already
    // open.
    EXPECT_FALSE(marked->GetComponent<engine::Button>()->IsInteractable());
  }
}

}  // namespace
}  // namespace game
