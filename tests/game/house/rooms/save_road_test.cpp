// The whole save road in a house scene: load, capture, copy, write; what it keeps, refuses and logs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "tests/game/house/rooms/house_scene_fixture.h"
#include "tests/support/deep_json.h"

namespace game::testing {
namespace {

using SaveRoad = HouseSceneTest;

// Each pass makes a record, turns it into save text, opens the room from it, captures the scene
// and writes it back. The comparison is on the whole encrypted text, so a lost field, a changed
// number or another key order in a single place is enough to fail it.
TEST_F(SaveRoad, AFullSaveReadCapturedAndWrittenAgainIsTheSameText) {
  for (int room : {1, 9, 12, 17, 18, 21, 22, 24, 27, 28, 31, 34, 35}) {
    SCOPED_TRACE(room);
    SAVEDATA full = FullSave();
    // A capture writes the number of rooms 1 to 23 into ActualRoom, so the record has to hold that
    // number beforehand or the texts would differ. For room 24 and above the record's own value
    // stays, and nothing needs setting.
    if (room <= 23) full.ActualRoom = room;
    MatchRunState(full);
    const std::string original = SaveText(full);
    DataInicialization& house = OpenHouse(full, room);
    ASSERT_TRUE(house.GuardarJuego());
    EXPECT_EQ(StoredText(), original);
    // The run state keeps the same encrypted text as the preferences, so the two must not drift
    // apart.
    EXPECT_EQ(GameManager::Current().playerData, original);
    // Nothing changed in between: the cipher is deterministic, so the text is the same again.
    ASSERT_TRUE(house.GuardarJuego());
    EXPECT_EQ(StoredText(), original);
  }
}

// Guardar is called here without GuardarJuego, so no scene is captured: run values such as the
// coins are written, while rooms, outfit and inventories come from the loaded record.
TEST_F(SaveRoad, ASaveBeforeAnyCaptureKeepsTheStoredRoomsOutfitAndInventories) {
  SAVEDATA full = FullSave();
  full.ActualRoom = 5;
  MatchRunState(full);
  DataInicialization& house = OpenHouse(full, 5);
  // This is changed after the load, so 999 in the stored record can come from the run state alone.
  DataInicialization::coins() = 999;
  ASSERT_TRUE(house.Guardar());
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.Coins, 999);
  EXPECT_EQ(stored.misItems, full.misItems);
  EXPECT_EQ(stored.miComida, full.miComida);
  EXPECT_EQ(stored.containedClothes, full.containedClothes);
  EXPECT_EQ(*stored.Room(5), *full.Room(5));
  EXPECT_EQ(stored.Top, full.Top);
  EXPECT_EQ(stored.configPetWig, full.configPetWig);
  EXPECT_EQ(stored.SLMUKOjos, full.SLMUKOjos);
  EXPECT_EQ(stored.mainRoom, full.mainRoom);
}

TEST_F(SaveRoad, ACaptureReplacesTheRoomOnShowAndLeavesTheOtherRooms) {
  SAVEDATA full = FullSave();
  MatchRunState(full);
  DataInicialization& house = OpenHouse(full, 3);
  // The item and the bag entry exist in the running scene and not in the record, so they reach the
  // save through the capture or not at all.
  AddItem(424242, {1.5f, 2.25f, 0});
  AddToBag({555, 5, ""});
  ASSERT_TRUE(house.GuardarJuego());
  const SAVEDATA stored = StoredRecord();
  ASSERT_EQ(stored.Room(3)->Items.size(), full.Room(3)->Items.size() + 1);
  EXPECT_EQ(stored.Room(3)->Items.back(), 424242);
  // These two lists run in step, one entry for each item; a capture that appended to one of them
  // alone would leave the room with mismatched lists.
  EXPECT_EQ(stored.Room(3)->Rigidbody.size(), stored.Room(3)->Items.size());
  EXPECT_EQ(*stored.Room(4), *full.Room(4));
  EXPECT_EQ(stored.misItems.back(), 555);
  EXPECT_EQ(stored.miCantidadItems.back(), 5);
  EXPECT_EQ(stored.ActualRoom, 3);
}

// These room numbers lie outside the player's house. GuardarJuego still succeeds there, but the
// room on screen must not be written over a room the player owns.
TEST_F(SaveRoad, OutsideTheOwnHouseOnlyThePetAndInventoriesAreTakenAndNoLayoutKeyChanges) {
  for (int room : {51, 68, 85, 100, 120}) {
    SCOPED_TRACE(room);
    SAVEDATA full = FullSave();
    full.ActualRoom = 7;
    full.configPetHat.clear();
    MatchRunState(full);
    DataInicialization& house = OpenHouse(full, room, /*ownHouse=*/false);
    // The hat and top are taken off the pet so that the scene and the record disagree. Top still
    // equal to the record afterwards then shows that the worn ids were not captured.
    for (auto* anchor : {"PetHead/PetHat", "PetTop/PetTopCloth"}) {
      for (engine::Transform* piece : pet->transform().Find(anchor)->children()) piece->SetParent(nullptr);
    }
    // The clothes are emptied after the load for the opposite reason: an empty miRopa in the save
    // proves that the inventories do come from the run.
    Inventario::nuevaListaClothes().clear();
    ASSERT_TRUE(house.GuardarJuego());
    const SAVEDATA stored = StoredRecord();
    for (int own : kLayoutRooms) EXPECT_EQ(*stored.Room(own), *full.Room(own));
    EXPECT_EQ(stored.WallpaperID, full.WallpaperID);
    EXPECT_EQ(stored.lucesRoom, full.lucesRoom);
    EXPECT_EQ(stored.plots, full.plots);
    EXPECT_EQ(stored.ActualRoom, 7);
    EXPECT_EQ(stored.Top, full.Top);  // the ten worn ids and the position stay
    EXPECT_EQ(stored.petPos, full.petPos);
    EXPECT_TRUE(stored.miRopa.empty());  // the inventories are taken
    // The custom texts are taken: the hat's stays (no piece on the anchor), an empty one becomes the default.
    EXPECT_EQ(stored.configPetHat, kDefaultHatText);
    EXPECT_EQ(stored.configPetShirt, full.configPetShirt);
  }
}

TEST_F(SaveRoad, EmptyCapturedTextsTakeTheDefaultWigAndHatButNotAShirt) {
  SAVEDATA full = FullSave();
  full.configPetWig.clear();
  full.configPetHat.clear();
  full.configPetShirt.clear();
  MatchRunState(full);
  DataInicialization& house = OpenHouse(full, 2);
  ASSERT_TRUE(house.GuardarJuego());
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.configPetWig, kDefaultWigText);
  EXPECT_EQ(stored.configPetHat, kDefaultHatText);
  EXPECT_EQ(stored.configPetShirt, "");
}

TEST_F(SaveRoad, ASaveAfterTheBuyQueueIsDeliveredStoresAnEmptyQueue) {
  SAVEDATA full = FullSave();
  // The stored record has a queued purchase and 30 points, so an empty queue and a 0 in the new
  // save must have replaced them.
  full.itemsBought = {{1000, "", "normal"}};
  full.xpearned = 30;
  MatchRunState(full);
  DataInicialization& house = OpenHouse(full, 1);
  // These three lines stand for a delivery: they clear the run state after the load has filled it,
  // and Guardar has to take the cleared values over the loaded ones.
  GameManager::Current().itemsBought.clear();
  GameManager::Current().xpearned = 0;
  GameManager::Current().itemsComprados = 0;
  ASSERT_TRUE(house.Guardar());
  const std::string json = DecryptFromHexText(StoredText(), GameSettings::DataKey());
  // The decrypted text itself is searched, which tells an empty array apart from a key that was
  // left out.
  EXPECT_NE(json.find("\"itemsBought\":[]"), std::string::npos);
  EXPECT_EQ(StoredRecord().xpearned, 0);
}

TEST_F(SaveRoad, AnUnreadableSaveSendsThePlayerToTheTitleAndIsNeverOverwritten) {
  const struct {
    const char* what;
    std::string stored;
  } cases[] = {
      {"absent", ""},
      {"not hex", "zz-not-a-save"},
      {"wrong key", EncryptToHexText(WriteSaveJson(FullSave()), "another-16-bytes")},
      {"truncated", SaveText(FullSave()).substr(0, 4000)},
      {"not an object", EncryptToHexText("[1,2,3]", GameSettings::DataKey())},
      // Its tree would overflow the stack of any recursive walk: it is refused before it is built.
      {"nested 400 000 levels deep",
       EncryptToHexText(engine::testing::DeeplyNestedSave(400'000), GameSettings::DataKey())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed load ends in the title scene, so the house is loaded anew for each case.
    runtime->LoadScene("House");
    runtime->Step();
    GameServices::Prefs().SetString(kSaveDataKey, c.stored);
    // This marker shows that a refused load leaves the run's copy of the save as it was.
    GameManager::Current().playerData = "previous";
    engine::LogCapture log;
    // Cargar reports the failure at once, but the scene changes at the next Step. In between the
    // house is still alive and can be asked to save, which is why both save methods must refuse.
    EXPECT_FALSE(data->Cargar());
    // Whatever still asks for a save before the title replaces the scene writes nothing.
    EXPECT_FALSE(data->GuardarJuego());
    EXPECT_FALSE(data->Guardar());
    runtime->Step();
    EXPECT_EQ(runtime->ActiveScene().name(), "MainTitle");
    EXPECT_EQ(GameServices::Prefs().GetString(kSaveDataKey), c.stored);
    EXPECT_EQ(GameManager::Current().playerData, "previous");
    EXPECT_TRUE(log.Contains("the stored save cannot be read"));
  }
}

TEST_F(SaveRoad, TheLogHoldsNeitherThePlainSaveNorTheKeyNorTheSaveText) {
  SAVEDATA full = FullSave();
  full.PetName = "SecretPetName";
  MatchRunState(full);
  // Capturing starts before the house opens, so messages from the load are searched as well as
  // those from the save.
  engine::LogCapture log;
  DataInicialization& house = OpenHouse(full, 1);
  ASSERT_TRUE(house.GuardarJuego());
  // Finding the normal message shows that the log is being captured; without it the checks for
  // absence below would pass on an empty log.
  EXPECT_TRUE(log.Contains("Se ha guardado la partida"));
  EXPECT_FALSE(log.Contains("El original es"));
  EXPECT_FALSE(log.Contains("SecretPetName"));
  EXPECT_FALSE(log.Contains(GameSettings::DataKey()));
  // The first 32 characters are enough, since a log holding the whole save text would hold them
  // too.
  EXPECT_FALSE(log.Contains(StoredText().substr(0, 32)));
}

TEST_F(SaveRoad, ActualRoomFollowsRoomsOneToTwentyThreeOnly) {
  const struct {
    // Room 23 is the last that is recorded and 24 the first that is not. The 9 expected from there
    // on is the value put into the record before the load.
    int room;
    int stored;
  } cases[] = {{1, 1}, {17, 17}, {23, 23}, {24, 9}, {35, 9}, {60, 9}, {100, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    SAVEDATA full = FullSave(2, 2);
    full.ActualRoom = 9;
    MatchRunState(full);
    DataInicialization& house = OpenHouse(full, c.room, KindOfRoomNumber(c.room) == RoomNumberKind::kOwn);
    ASSERT_TRUE(house.GuardarJuego());
    EXPECT_EQ(StoredRecord().ActualRoom, c.stored);
  }
}

TEST_F(SaveRoad, TheDataManagerFindsTheCaptureHolderOfItsSceneWhateverTheBuildOrder) {
  SAVEDATA record = FullSave(3, 3);
  MatchRunState(record);
  GameServices::Prefs().SetString(kSaveDataKey, SaveText(record));
  runtime->RegisterScene("DataFirst", [](engine::Scene& s) {
    auto& manager = s.CreateObject("DataManager");
    manager.AddComponent<DataInicialization>().enHabitacionLocal = true;
    // The navigation is added after the data component and RoomSaving comes last, so a lookup made
    // while the data component is being added would find neither. The capture has to look when it
    // needs them.
    s.CreateObject("Navigation").AddComponent<RoomNavigation>().actualRoom = 4;
    manager.AddComponent<RoomSaving>();
  });
  runtime->LoadScene("DataFirst");
  runtime->Step();
  auto* house = runtime->FindObjectOfType<DataInicialization>();
  ASSERT_TRUE(house->Cargar());
  ASSERT_TRUE(house->GuardarJuego());
  EXPECT_TRUE(StoredRecord().Room(4)->Items.empty());  // the scene's room 4 holds nothing
  EXPECT_EQ(*StoredRecord().Room(5), *record.Room(5));
}

}  // namespace
}  // namespace game::testing
