// The pet walks into a door: one save, one move, its area's flag; other bodies and spent or disabled
// doors do nothing; the house index refreshes the lock icons of the home it belongs to.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/doors.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/visited_home.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"

namespace game {
namespace {

class DoorsTest : public HouseFixture {
 public:
  void SetUp() override {
    HouseFixture::SetUp();
    Start();
    ItemDB::cityPath() = "City";
    runtime->RegisterScene("City", [](engine::Scene&) {});
  }
  void TearDown() override {
    ItemDB::cityPath().clear();
    HouseFixture::TearDown();
  }

  // The room without its own living pet, so only the bodies a test places touch the doors.
  void Open(std::string_view scene) {
    HouseFixture::Open(scene);
    if (engine::GameObject* pet = runtime->FindWithTag("Mascota")) runtime->Destroy(*pet);
    runtime->RunFrames(1);
  }

  // The pet figure (or another body) standing at `at`.
  engine::GameObject& Body(std::string tag, engine::Vector2 at) {
    engine::GameObject& body = runtime->CreateObject(tag == "Mascota" ? "Mascota" : "Toy");
    body.SetTag(std::move(tag));
    body.transform().SetLocalPosition({at.x, at.y, 0});
    auto& rigid = body.AddComponent<engine::Rigidbody2D>();
    rigid.SetGravityScale(0);
    body.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    return body;
  }
  template <class D>
  D& PlaceDoor(engine::Vector2 at) {
    engine::GameObject& door = runtime->CreateObject("door");
    door.transform().SetLocalPosition({at.x, at.y, 0});
    door.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::kStatic);
    auto& area = door.AddComponent<engine::BoxCollider2D>();
    area.SetSize({1, 2});
    area.SetIsTrigger(true);
    return door.AddComponent<D>();
  }
  InteractuablePetController& PetController() {
    auto& controller = runtime->CreateObject("PetController").AddComponent<InteractuablePetController>();
    runtime->FindObjectOfType<ScriptManager>()->interactPet = &controller;
    return controller;
  }
};

TEST_F(DoorsTest, EachAreaDoorCancelsThePetSetsItsFlagSavesOnceAndEntersItsArea) {
  struct Case {
    const char* name;
    std::function<HouseDoor&(DoorsTest&)> place;
    bool GameManager::*flag;
    bool SAVEDATA::*saved;
    const char* scene;
  };
  const Case cases[] = {
      {"tree house",
       [](DoorsTest& t) -> HouseDoor& {
         return t.PlaceDoor<DoorTreeHouse>({-1, -2});
       },
       &GameManager::isTreeHouseUnlocked, &SAVEDATA::thu, "TreeHouse"},
      {"igloo",
       [](DoorsTest& t) -> HouseDoor& {
         return t.PlaceDoor<DoorIgloo>({-1, -2});
       },
       &GameManager::isIglooUnlocked, &SAVEDATA::isru, "Igloo"},
      {"lava",
       [](DoorsTest& t) -> HouseDoor& {
         return t.PlaceDoor<DoorLava>({-1, -2});
       },
       &GameManager::isLavaRoomUnlocked, &SAVEDATA::lscu, "Lava"},
      {"rainbow room",
       [](DoorsTest& t) -> HouseDoor& {
         return t.PlaceDoor<DoorRainbow>({-1, -2});
       },
       &GameManager::isRainbowUnlocked, &SAVEDATA::israun, "RainbowHeaven"},
      {"rainbow garden",
       [](DoorsTest& t) -> HouseDoor& {
         return t.PlaceDoor<DoorRainbowGarden>({-1, -2});
       },
       &GameManager::isRainbowGardenUnlocked, &SAVEDATA::isragun, "RainbowGarden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Current() = GameManager();
    ForgetSaves();
    Open("Room1");
    InteractuablePetController& pet = PetController();
    pet.tocoJuguete = true;  // holding a toy
    HouseDoor& door = c.place(*this);
    Body("Mascota", {-1, -2});
    runtime->RunFrames(1);  // the door's scene start, then contacts from step to step
    EXPECT_TRUE(door.puertaUsada);
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(GameManager::Current().*(c.flag));
    EXPECT_TRUE(StoredRecord().*(c.saved));  // the save already holds the flag
    EXPECT_FALSE(pet.enabled());             // its actions cancelled
    EXPECT_FALSE(pet.tocoJuguete);           // and its hands emptied
    ASSERT_TRUE(ReachScene(c.scene));
    EXPECT_EQ(Saves(), 1);  // the stay in the trigger area until the scene changed
  }
  // Afterwards the list lets the player into the igloo and its icon is hidden.
  Open("Room1");
  GameManager::Current().isIglooUnlocked = true;  // after the scene read the save's flags
  Navigation().ActivaPanelRoom();
  EXPECT_FALSE(Navigation().Button("RoomIgloo")->transform().Find("LockIcon")->gameObject().activeSelf());
  Navigation().GoTo("GoToIgloo");
  EXPECT_TRUE(ReachScene("Igloo"));
}

TEST_F(DoorsTest, TheCityDoorOfTheMainRoomSavesAndLeavesWithoutFlagsOrBlocker) {
  Open("Room1");
  engine::GameObject* cityDoor = runtime->Find("CityDoor");
  ASSERT_NE(cityDoor, nullptr);
  cityDoor->GetComponent<Door>()->SetEnabled(true);  // as the pet's walk to the tapped door leaves it
  const engine::Vector3 at = cityDoor->transform().position();
  Body("Mascota", {at.x, at.y});
  runtime->RunFrames(3);
  EXPECT_EQ(Saves(), 1);
  const SAVEDATA saved = StoredRecord();
  EXPECT_FALSE(saved.thu || saved.isru || saved.lscu || saved.israun || saved.isragun);
  EXPECT_FALSE(FindAny("ImagenBloqueadoraParaRegalos")->activeSelf());
  EXPECT_TRUE(GameManager::Current().yaSaludo);
  EXPECT_TRUE(ReachScene("City"));
  EXPECT_EQ(Saves(), 1);
}

TEST_F(DoorsTest, OtherBodiesAndDisabledDoorsDoNothing) {
  Open("Room1");
  DoorIgloo& door = PlaceDoor<DoorIgloo>({-1, -2});
  Body("MascotaForanea", {-1, -2});
  Body("ObjetoDeJuego", {-1, -2});
  runtime->RunFrames(5);
  EXPECT_FALSE(door.puertaUsada);
  EXPECT_EQ(Saves(), 0);
  EXPECT_FALSE(GameManager::Current().isIglooUnlocked);

  door.SetEnabled(false);
  Body("Mascota", {-1, -2});
  runtime->RunFrames(5);
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
}

// Asleep in a bed, in the bath or on a seat, the pet's body may reach into the city door: it stays, and
// once free and still in the door it goes.
TEST_F(DoorsTest, APetBusyInFurnitureOverTheCityDoorStaysUntilItIsFree) {
  struct Busy {
    const char* what;
    bool GameManager::*flag;
  };
  for (const Busy& busy :
       {Busy{"asleep", &GameManager::esta_Durmiendo}, Busy{"bathing", &GameManager::estaBanando},
        Busy{"seated", &GameManager::estaSentado}}) {
    SCOPED_TRACE(busy.what);
    ForgetSaves();
    Open("Room1");
    GameManager::Current().*busy.flag = true;
    runtime->Find("CityDoor")->GetComponent<Door>()->SetEnabled(true);  // the pet was sent to it
    const engine::Vector3 at = runtime->Find("CityDoor")->transform().position();
    Body("Mascota", {at.x, at.y});
    runtime->RunFrames(10);
    EXPECT_EQ(Saves(), 0);
    EXPECT_FALSE(runtime->Find("CityDoor")->GetComponent<Door>()->puertaUsada);
    EXPECT_EQ(runtime->ActiveScene().name(), "Room1");

    GameManager::Current().*busy.flag = false;
    runtime->RunFrames(3);
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(ReachScene("City"));
  }
}

TEST_F(DoorsTest, AVisitingPetUsesTheDoorForItsOwnHome) {
  Open("Room52");
  PlaceDoor<DoorLava>({-1, -2});
  Body("Mascota", {-1, -2});
  runtime->RunFrames(3);
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(StoredRecord().lscu);
  EXPECT_TRUE(ReachScene("Lava"));  // the visitor's own lava room
}

TEST_F(DoorsTest, TheHouseIndexRefreshesTheIconsOfItsHomeWhenTheListIsShown) {
  DownloadVisitedSave(nlohmann::json{{"Nivel", 30}});
  Open("Room51");
  engine::GameObject* list = FindAny("PanelRoom");
  ASSERT_TRUE(list->GetComponent<IndexHouseReader>()->habitacionVisita);
  list->SetActive(true);
  EXPECT_FALSE(Navigation().Button("Room8")->transform().Find("LockIcon")->gameObject().activeSelf());
  EXPECT_TRUE(Navigation().Button("Room9")->transform().Find("LockIcon")->gameObject().activeSelf());

  Open("Room1");  // the own list: the player's level 1 opens nothing
  FindAny("PanelRoom")->SetActive(true);
  EXPECT_FALSE(FindAny("PanelRoom")->GetComponent<IndexHouseReader>()->habitacionVisita);
  EXPECT_TRUE(Navigation().Button("Room2")->transform().Find("LockIcon")->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
