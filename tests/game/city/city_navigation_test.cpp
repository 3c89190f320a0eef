// The city map as the player meets it: its map from the city package, each way out, the minigames
// panel, panning the map and its night look by the device clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/city/city_navigation.h"
#include "game/city/city_scene.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/move_camera.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/city/city_fixture.h"

namespace game {
namespace {

bool ToCome(std::string_view scene) {
  return std::find(scenes::kCityPlacesToCome.begin(), scenes::kCityPlacesToCome.end(), scene) !=
         scenes::kCityPlacesToCome.end();
}

engine::AudioSource& Music() {
  return *Sonidos::Find()->bocinas[0].Get();
}

using CityTest = CityFixture;

TEST_F(CityTest, TheCityOpensFromItsPackageUnderThePackagesSceneName) {
  EXPECT_EQ(ItemDB::cityPath(), scenes::kCity);
  OpenCity();
  EXPECT_EQ(runtime->ActiveScene().name(), scenes::kCity);
  ASSERT_NE(FindAny("CityMap"), nullptr);
  for (const char* building : {"BuildingClothes", "BuildingHome", "BuildingMinigames", "Fountain", "Palm"})
    EXPECT_NE(FindAny(building), nullptr) << building;
  // The captions in the player's language, and one button per building of the package.
  auto* clothes =
      FindAny("GoToClothesCaption")->transform().Find("Text")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(clothes->text(), "Clothes");
  EXPECT_NE(FindAny("GoToHome"), nullptr);
  EXPECT_TRUE(GameManager::Current().outDoor);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
}

TEST_F(CityTest, EveryWayOutIsEitherBuiltOrListedAsToCome) {
  Start();
  for (const CityDestination& destination : CityDestinations()) {
    const bool built = runtime->HasScene(std::string(destination.scene));
    EXPECT_NE(built, ToCome(destination.scene)) << destination.scene;
  }
}

// A place not built yet keeps the player on the map, changes nothing and says so in the log.
TEST_F(CityTest, AWayToAPlaceStillToComeKeepsThePlayerOnTheMap) {
  OpenCity();
  auto* city = runtime->FindObjectOfType<CityNavigation>();
  for (const CityDestination& destination : CityDestinations()) {
    if (!ToCome(destination.scene)) continue;
    SCOPED_TRACE(std::string(destination.operation));
    Music().SetVolume(1);
    GameManager::Current().yaSaludo = false;
    engine::LogCapture log;
    EXPECT_FALSE(city->GoTo(destination.operation));
    runtime->RunFrames(30);
    EXPECT_EQ(runtime->ActiveScene().name(), scenes::kCity);
    EXPECT_EQ(runtime->FindLoadedScene(scenes::kSceneLoader), nullptr);
    EXPECT_TRUE(log.Contains(std::string(destination.scene)));
    EXPECT_FLOAT_EQ(Music().volume(), 1);
    EXPECT_FALSE(GameManager::Current().yaSaludo);
    EXPECT_TRUE(GameManager::Current().outDoor);
  }
}

// Each row of the table, with a stand-in for its place: the music, the greeting, the place flag and
// the way the scene changes.
TEST_F(CityTest, EachWayOutDoesItsStepsInOrder) {
  struct Flags {
    bool deCompras, enMystery, enPesca;
  };
  for (const CityDestination& destination : CityDestinations()) {
    SCOPED_TRACE(std::string(destination.operation));
    runtime.reset();
    GameManager::Current() = GameManager();
    Start();
    const std::string scene(destination.scene);
    if (!runtime->HasScene(scene)) runtime->RegisterScene(scene, [](engine::Scene&) {});
    Lenguajes::sonido() = true;
    OpenCity();
    EXPECT_FLOAT_EQ(Music().volume(), 0.2f);
    ASSERT_TRUE(runtime->FindObjectOfType<CityNavigation>()->GoTo(destination.operation));
    EXPECT_FLOAT_EQ(Music().volume(), destination.musicOff ? 0.0f : 0.2f);
    const GameManager& game = GameManager::Current();
    EXPECT_EQ(game.yaSaludo, destination.greeted);
    const Flags expected{destination.place == &GameManager::SonidoDeCompras,
                         destination.place == &GameManager::SonidoMystery,
                         destination.place == &GameManager::SonidoEnPesca};
    EXPECT_EQ(game.deCompras, expected.deCompras);
    EXPECT_EQ(game.enMystery, expected.enMystery);
    EXPECT_EQ(game.enPesca, expected.enPesca);
    EXPECT_EQ(game.outDoor, destination.place == nullptr);
    if (destination.loader) {
      EXPECT_EQ(NextScene::Find()->nextScene, scene);
    }
    ASSERT_TRUE(ReachScene(scene, 200));
  }
}

TEST_F(CityTest, OpeningTheCityWithMusicOffLeavesTheVolumeAsItWas) {
  Start();
  Lenguajes::sonido() = false;
  Music().SetVolume(0.7f);
  OpenCity();
  EXPECT_FLOAT_EQ(Music().volume(), 0.7f);
}

TEST_F(CityTest, TheMinigamesPanelOpensWithItsTitlesAndCloses) {
  OpenCity();
  Tap("MinigamesButton");
  ASSERT_TRUE(FindAny("PanelMinijuegos")->activeSelf());
  EXPECT_TRUE(FindAny("ImagenBloqueo")->activeSelf());
  EXPECT_EQ(FindAny("MinijuegosTitle")->GetComponent<engine::Text>()->text(), "Minigames");
  EXPECT_FALSE(FindAny("RevientaGlobosTitle")->GetComponent<engine::Text>()->text().empty());
  // A place still to come keeps the panel and the city.
  for (const MinigameTile& tile : MinigameTiles()) {
    const CityDestination* destination = FindCityDestination(tile.operation);
    if (!destination || !ToCome(destination->scene)) continue;
    Tap(std::string(tile.operation) + "Panel");
    EXPECT_EQ(runtime->ActiveScene().name(), scenes::kCity) << tile.operation;
    break;
  }
  Tap("CloseMinijuegos");
  EXPECT_FALSE(FindAny("PanelMinijuegos")->activeSelf());
  EXPECT_FALSE(FindAny("ImagenBloqueo")->activeSelf());
}

TEST_F(CityTest, DraggingOrHoldingPansTheMapOnlyWithinItsLimits) {
  OpenCity();
  auto* camera = runtime->FindObjectOfType<MoveCamera>();
  ASSERT_FLOAT_EQ(camera->limiteCamIzquierda, -9.5f);
  ASSERT_FLOAT_EQ(camera->limiteCamDerecha, 10.5f);
  Drag(-300);  // the finger moves left: the map follows, the view goes right
  EXPECT_GT(CameraX(), 0.5f);
  for (int i = 0; i < 30; ++i) Drag(-400);
  EXPECT_FLOAT_EQ(CameraX(), 10.5f);
  for (int i = 0; i < 60; ++i) Drag(400);
  EXPECT_FLOAT_EQ(CameraX(), -9.5f);
  // Holding the left button at the left end shows its disabled picture and keeps the camera there.
  for (int i = 0; i < 3; ++i) camera->MoverCamaraIzquierda(), runtime->Step();
  EXPECT_EQ(camera->leftButtonCam->sprite(), camera->disabledLeftButtonCam);
  EXPECT_EQ(camera->rightButtonCam->sprite(), camera->enabledRightButtonCam);
  EXPECT_FLOAT_EQ(CameraX(), -9.5f);
}

TEST_F(CityTest, TheButtonsStayOverTheirBuildingsWhileTheMapPans) {
  OpenCity();
  Drag(-400);
  runtime->Step();
  // The tap lands on the building's button wherever the map stands.
  Tap("GoToMinigames");
  EXPECT_TRUE(ReachScene(scenes::kMinigamesRoom, 200));
}

// The night rule at its edges: the look is taken once, when the city starts.
TEST_F(CityTest, TheCityStartsWithTheNightLookByTheDeviceHour) {
  struct Case {
    int hour, minute;
    bool night;
  };
  const Case cases[] = {{7, 59, true}, {8, 0, false}, {18, 59, false},
                        {19, 0, true}, {0, 0, true},  {12, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    runtime.reset();
    ClockAt(c.hour, c.minute);
    OpenCity();
    auto* map = FindAny("CityMap")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(map->sprite()->name(), c.night ? "CityMapNight" : "CityMap");
    EXPECT_EQ(FindAny("Palm")->GetComponent<engine::SpriteRenderer>()->sprite()->name(),
              c.night ? "CityPalmNight" : "CityPalm");
    EXPECT_EQ(FindAny("Fountain")->activeSelf(), !c.night);
    EXPECT_EQ(FindAny("FurnitureTree")->activeSelf(), !c.night);
    const engine::Color tint = FindAny("BuildingFood")->GetComponent<engine::SpriteRenderer>()->color();
    EXPECT_FLOAT_EQ(tint.r, c.night ? 0.8f : 1.0f);
    // Left open across the hour, the city keeps the look it started with.
    ClockAt(c.night ? 12 : 22);
    runtime->RunFrames(5);
    EXPECT_EQ(map->sprite()->name(), c.night ? "CityMapNight" : "CityMap");
  }
}

TEST_F(CityTest, WithoutItsPackageTheCityStillOpensAndLeadsHome) {
  ItemDB::cityScene().reset();
  engine::LogCapture log;
  OpenCity();
  EXPECT_EQ(runtime->ActiveScene().name(), scenes::kCity);
  EXPECT_TRUE(log.Contains("city package"));
  EXPECT_EQ(FindAny("CityMap"), nullptr);
  Tap("HomeButton");
  EXPECT_EQ(NextScene::Find()->nextScene, scenes::kRoom1);
  EXPECT_TRUE(ReachScene(scenes::kRoom1, 300));
}

// The player's road: out of the main room by its city button, into the lobby, back to the map and
// home again.
TEST_F(CityTest, FromTheHouseToTheCityAndBack) {
  Start();
  runtime->LoadScene(scenes::kRoom1);
  runtime->RunFrames(3);
  Tap("CityMapButton");
  ASSERT_TRUE(ReachScene(scenes::kCity, 300));
  EXPECT_TRUE(GameManager::Current().yaSaludo);
  Drag(-400);
  Tap("GoToMinigames");
  ASSERT_TRUE(ReachScene(scenes::kMinigamesRoom, 300));
  EXPECT_EQ(FindAny("MinigamesTitle")->GetComponent<engine::Text>()->text(), "Minigames");
  Tap("BackToCity");
  ASSERT_TRUE(ReachScene(scenes::kCity, 300));
  Tap("HomeButton");
  EXPECT_TRUE(ReachScene(scenes::kRoom1, 300));
}

}  // namespace
}  // namespace game
