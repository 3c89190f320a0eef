// Each road of the restore as the player meets it: own rooms and gardens from the own save, a visited
// home's rooms and gardens from the visited save (read defensively), the pet-only scenes; the visit
// notices; and the garden's plots back in the save after a capture.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/garden/dirt_plot.h"
#include "game/house/rooms/room_restore.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"

namespace game {
namespace {

using nlohmann::json;

constexpr int kBronzeTrophy = 29, kSilverTrophy = 30, kGoldTrophy = 31;
// Surfaces whose materials the app's resources hold.
constexpr int kStripesWallpaper = 97, kWoodFloor = 85;

class HouseVisitRestoreTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    ItemDB::Catalogue().Load(text.str());
  }
  static json TreeOf(const SAVEDATA& save) { return json::parse(WriteSaveJson(save)); }
  // Every own area furnished with `count` items of `item` in its lists.
  static SAVEDATA EveryRoom(int item, int count) {
    SAVEDATA save;
    for (int room = 1; room <= 35; ++room) {
      RoomLists* lists = save.Room(room);
      for (int i = 0; i < count; ++i) {
        lists->Items.push_back(item);
        lists->Positions.push_back({-1.0f + i, 0.5f});
      }
    }
    return save;
  }
  std::vector<engine::Transform*> Placed() const {
    std::vector<engine::Transform*> items;
    engine::GameObject* container = runtime->FindWithTag("RoomItemContainer");
    for (int i = 0; container && i < container->transform().childCount(); ++i)
      items.push_back(container->transform().GetChild(i));
    return items;
  }
  void OpenAndSettle(const std::string& scene) {
    Open(scene);
    runtime->RunFrames(2);  // a visited home waits a frame for the visit
  }
  // The visited friend's save the visit left.
  static void Visit(json save) { DownloadVisitedSave(std::move(save)); }
};

// The visit's meeting check, as the visit will offer it; kept over the scene changes of a test.
TEST_F(HouseVisitRestoreTest, EachSceneRestoresFromTheSaveItsRoomNumberNames) {
  StoreSave(EveryRoom(kBronzeTrophy, 2));
  Visit(TreeOf(EveryRoom(kGoldTrophy, 3)));
  enum class From { kOwn, kVisited, kNone };
  enum class Place { kIndoor, kGarden, kUnchanged };
  struct Case {
    const char* scene;
    From from;
    Place place;
  };
  const Case cases[] = {
      {"Room1", From::kOwn, Place::kIndoor},
      {"Room12", From::kOwn, Place::kIndoor},
      {"TreeHouse", From::kOwn, Place::kIndoor},
      {"Room34", From::kOwn, Place::kIndoor},
      {"Room10", From::kOwn, Place::kGarden},
      {"Room22", From::kOwn, Place::kGarden},
      {"RainbowGarden", From::kOwn, Place::kGarden},
      {"Room51", From::kVisited, Place::kIndoor},
      {"Room62", From::kVisited, Place::kIndoor},
      {"TreeHouseVisitor", From::kVisited, Place::kIndoor},
      {"Room84", From::kVisited, Place::kIndoor},
      {"Room60", From::kVisited, Place::kGarden},
      {"Garden3Visitor", From::kVisited, Place::kGarden},
      {"Room85", From::kVisited, Place::kGarden},
      {"PetCorner", From::kNone, Place::kUnchanged},
      {"PetStage", From::kNone, Place::kUnchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameManager::Current().SonidoDeCompras();  // a place no restore sets
    OpenAndSettle(c.scene);
    const std::size_t expected = c.from == From::kOwn ? 2 : c.from == From::kVisited ? 3 : 0;
    ASSERT_EQ(Placed().size(), expected);
    const GameManager& gm = GameManager::Current();
    EXPECT_EQ(gm.inDoor, c.place == Place::kIndoor);
    EXPECT_EQ(gm.enJardin, c.place == Place::kGarden);
    EXPECT_EQ(gm.deCompras, c.place == Place::kUnchanged);
    // Every road dresses the player's own pet and starts the refills.
    EXPECT_NE(runtime->FindWithTag("Mascota"), nullptr);
    runtime->RunFrames(40);
    EXPECT_TRUE(gm.inventarioCargado);
    EmptyInventories();
  }
}

TEST_F(HouseVisitRestoreTest, HeightLimitsHoldInTheOwnRoomOnlyAndAVisitShowsTheSavedHeights) {
  struct Case {
    float saved, own, visitedShown;
  };
  const Case cases[] = {{9, 4.2f, 9}, {-5, 1.5f, -5}, {7.5f, 7.5f, 7.5f}, {-3.5f, -3.5f, -3.5f}, {2, 2, 2}};
  SAVEDATA save;
  for (const Case& c : cases) {
    save.Room(1)->Items.push_back(kBronzeTrophy);
    save.Room(1)->Positions.push_back({0, c.saved});
  }
  StoreSave(save);
  Visit(TreeOf(save));
  for (const char* scene : {"Room1", "Room51"}) {
    SCOPED_TRACE(scene);
    OpenAndSettle(scene);
    const auto items = Placed();
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_FLOAT_EQ(items[i]->localPosition().y,
                      std::string(scene) == "Room1" ? cases[i].own : cases[i].visitedShown)
          << cases[i].saved;
  }
}

// Another player's save may hold lists of other lengths, unknown numbers, values of the wrong type,
// numbers that are not finite and far too many items.
TEST_F(HouseVisitRestoreTest, AVisitedSaveIsShownAsFarAsItReadsAndNothingElse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    json lists;
    std::size_t shown;
  };
  json many = json::array(), manyAt = json::array();
  for (int i = 0; i < 1500; ++i) {
    many.push_back(kBronzeTrophy);
    manyAt.push_back({{"x", 0}, {"y", 0}});
  }
  const json at = {{"x", 1}, {"y", 1}};
  const Case cases[] = {
      {"shortest list", {{"room1Items", {29, 30, 31}}, {"room1Positions", {at, at}}}, 2},
      {"unknown and mistyped numbers",
       {{"room1Items", {29, 999999, "30", -4, 31}}, {"room1Positions", {at, at, at, at, at}}},
       2},
      {"a position without a number (a download carries a non-finite one so)",
       {{"room1Items", {29, 30}}, {"room1Positions", {{{"x", nan}, {"y", 1}}, at}}},
       2},
      {"mistyped siblings",
       {{"room1Items", {29}},
        {"room1Positions", {at}},
        {"room1Capas", {"front"}},
        {"room1Escalas", {7}},
        {"room1Rotaciones", {{{"x", "a"}}}},
        {"room1Rigidbody", {"yes"}},
        {"room1Containable", {12}}},
       1},
      {"lists that are no lists", {{"room1Items", "29"}, {"room1Positions", 4}}, 0},
      {"no item key", {{"Room1WallpaperID", "six"}}, 0},
      {"far too many items", {{"room1Items", many}, {"room1Positions", manyAt}}, kMaxItemsPerRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Visit(c.lists);
    OpenAndSettle("Room51");
    EXPECT_EQ(Placed().size(), c.shown);
    EXPECT_EQ(runtime->ActiveScene().name(), "Room51");
  }
  Visit(json::array({1, 2}));  // not even an object: an empty room
  OpenAndSettle("Room51");
  EXPECT_TRUE(Placed().empty());
  // A number beyond any double makes the text no save: the player is put back home.
  DownloadVisitedSaveText(R"({"room1Items":[29],"room1Positions":[{"x":1e999,"y":1}]})");
  GameManager::Current().estaSaludandoVisita = true;
  OpenAndSettle("Room51");
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
  EXPECT_FALSE(GameManager::Current().estaSaludandoVisita) << "no visited pet to greet";
}

TEST_F(HouseVisitRestoreTest, AVisitedRoomStartsTheMeetingAndShowsTheVisitTrophyAtItsTiers) {
  Start();
  struct Case {
    const char* scene;
    int visitas;
    bool meeting;
    bool boxShown;
  };
  const Case cases[] = {{"Room51", 30, true, true},   {"Room52", 80, true, true},
                        {"Room53", 200, true, true},  {"Room54", 31, true, false},
                        {"Room60", 30, false, false},  // a visited garden runs neither
                        {"Room1", 30, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SAVEDATA save;
    save.visitas = c.visitas;
    StoreSave(save);
    DownloadVisitedSave(SmallVisitedSave());
    GameManager& gm = GameManager::Current();
    gm.username = "ana";
    gm.visitedFriendUsername = "bruno";
    gm.puedeChecarEstausVisitado = true;
    gm.logroVisitaActivado = true;
    OpenAndSettle(c.scene);
    // The visit's action-panel step ran: its flag cleared, and 0.6 s later bruno's home shows the panel.
    EXPECT_EQ(!gm.puedeChecarEstausVisitado, c.meeting);
    engine::GameObject* box = FindAny("NotificationBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->activeSelf(), c.boxShown);
    const auto* picture = FindAny("ImgNotificationBox")->GetComponent<engine::Image>();
    const auto& trophy = HouseData()->iconoTrofeo;
    ASSERT_TRUE(trophy);
    EXPECT_EQ(picture->sprite() == trophy, std::string(c.scene).starts_with("Room5"));
    PassTime(0.7);
    engine::GameObject* actions = FindAny("PanelAcciones");
    EXPECT_EQ(actions && actions->activeInHierarchy(), c.meeting);
  }
}

// The way out of a wallpaper without material follows only an own room's restore.
TEST_F(HouseVisitRestoreTest, OnlyAnOwnRoomLeavesForTheSetUpWhenItsWallpaperHasNoMaterial) {
  SAVEDATA save;
  save.Jardin3 = true;
  for (int slot : {1, 22}) *save.Wallpaper(slot) = kBronzeTrophy;  // an item without material
  StoreSave(save);
  Visit(TreeOf(save));
  const std::pair<const char*, bool> cases[] = {
      {"Room51", false}, {"Room22", false}, {"Garden3Visitor", false}, {"PetCorner", false}, {"Room1", true}};
  for (const auto& [scene, leaves] : cases) {
    SCOPED_TRACE(scene);
    OpenAndSettle(scene);
    runtime->RunFrames(150);  // past the check's two seconds
    EXPECT_EQ(runtime->ActiveScene().name(), leaves ? "EscenaCero" : scene);
  }
}

TEST_F(HouseVisitRestoreTest, AGardenComesBackWithItsItemsSurfacesAndPlotsAndGoesBackIntoTheSave) {
  SAVEDATA save;
  save.Jardin3 = true;
  save.Room(22)->Items = {kBronzeTrophy, kSilverTrophy};
  save.Room(22)->Positions = {{-1.2f, 9.0f}, {1.4f, -0.5f}};  // no height limits in a garden
  *save.Wallpaper(22) = kStripesWallpaper;
  *save.Floor(22) = kWoodFloor;
  save.Plot(12)->TreeID = 4100;
  save.Plot(12)->Status = true;
  save.Plot(12)->Tiempo = "24 Dec 2026 08:30:00";
  save.Plot(12)->frutas = {true, false, true, false, false, true, true};  // two more than the slots
  StoreSave(save);
  Open("Room22");
  const auto items = Placed();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0]->localPosition().y, 9.0f);
  auto* wall = FindAny("GardenWallpaper")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(wall->sharedMaterial());
  EXPECT_EQ(wall->sharedMaterial()->name(), "SunnyStripesWallpaperMaterial");
  auto* plot = runtime->FindWithTag("DirtPlot12")->GetComponent<DirtPlot>();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->treeID, 4100);
  EXPECT_TRUE(plot->isActive);
  EXPECT_EQ(plot->tiempoPlantaje, "24 Dec 2026 08:30:00");
  EXPECT_EQ(plot->frutasStatus, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_FALSE(runtime->FindWithTag("DirtPlot11")->GetComponent<DirtPlot>()->isActive);

  // The capture takes the garden back as it stands: items, surfaces and plots.
  auto* data = runtime->FindObjectOfType<DataInicialization>();
  ASSERT_TRUE(data->GuardarJuego());
  const SAVEDATA stored = ReadSaveRecord(ReadSaveTree(
      DecryptFromHexText(GameServices::Prefs().GetString(kSaveDataKey), GameSettings::DataKey())));
  EXPECT_EQ(stored.Room(22)->Items, (std::vector<std::int32_t>{kBronzeTrophy, kSilverTrophy}));
  EXPECT_EQ(*stored.Wallpaper(22), kStripesWallpaper);
  EXPECT_EQ(*stored.Floor(22), kWoodFloor);
  EXPECT_EQ(stored.Plot(12)->TreeID, 4100);
  EXPECT_EQ(stored.Plot(12)->Tiempo, "24 Dec 2026 08:30:00");
}

}  // namespace
}  // namespace game
