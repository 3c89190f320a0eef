// The captures read off a live house scene: room items, shelves, surfaces, light, welcome mat, the
// pet's outfit and position, and the inventories, per kind of room number.
#include "game/house/rooms/room_saving.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/game/house/rooms/house_scene_fixture.h"

namespace game::testing {
namespace {

using RoomCapture = HouseSceneTest;

// Room 1 stores coordinates rounded to two decimals, with ties going to the even digit: 0.125 is
// exactly 12.5 hundredths and becomes 0.12, while 0.375 is 37.5 hundredths and becomes 0.38. Both
// values are exact in binary, so they are real ties. Room 2 gets the same items and must return
// them unrounded.
TEST_F(RoomCapture, RoomOneRoundsToHundredthsHalfToEvenAndOtherRoomsDoNot) {
  const struct {
    float coordinate;
    float roomOne;
  } cases[] = {{1.234f, 1.23f},   {0.125f, 0.12f}, {0.375f, 0.38f},
               {-0.125f, -0.12f}, {-1.5f, -1.5f},  {2.0f, 2.0f}};
  for (int room : {1, 2}) {
    OpenHouse(SAVEDATA{}, room);
    for (const auto& c : cases) AddItem(1, {c.coordinate, c.coordinate, 0});
    saving->GuardaRooms();
    const RoomLists& lists = *saving->Room(room);
    ASSERT_EQ(lists.Positions.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      // The comparison is exact on purpose: 1.234 has to come back from room 2 bit for bit, and
      // from room 1 as the float nearest to 1.23.
      const float expected = room == 1 ? cases[i].roomOne : cases[i].coordinate;
      EXPECT_EQ(lists.Positions[i].x, expected) << room << " " << cases[i].coordinate;
      EXPECT_EQ(lists.Positions[i].y, expected) << room << " " << cases[i].coordinate;
    }
  }
}

// An item of room 1 lying at (-4.7, -3.7) still appears in the capture that meets it, and is
// missing from the next one. Item 78 lies elsewhere and stays in both lists.
TEST_F(RoomCapture, RoomOnesItemAtTheRemovalPlaceIsRecordedOnceThenGone) {
  OpenHouse(SAVEDATA{}, 1);
  AddItem(77, {-4.7f, -3.7f, 0});
  AddItem(78, {1, 1, 0});
  saving->GuardaRooms();
  EXPECT_EQ(saving->Room(1)->Items, (std::vector<std::int32_t>{77, 78}));
  EXPECT_EQ(saving->Room(1)->Positions[0], (engine::Vector2{-4.7f, -3.7f}));
  // A frame has to pass between the two captures. The first assertions run before it, while item
  // 77 is still listed with its position.
  runtime->Step();
  saving->GuardaRooms();
  EXPECT_EQ(saving->Room(1)->Items, (std::vector<std::int32_t>{78}));
}

// The recorded order is the one of the sorting group on the item's second child, if it has one.
// Item 1 therefore gives 40 and not the 5 of its own sprite; item 2 has a second child without a
// group and falls back to its sprite's 7.
TEST_F(RoomCapture, DrawingOrderComesFromTheSecondChildsSortingGroupOrTheItemsSprite) {
  OpenHouse(SAVEDATA{}, 3);
  auto& grouped = AddItem(1, {0, 0, 0});
  grouped.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(5);
  // This plain child only fills the first place, so that the child carrying the sorting group is
  // the second.
  scene->CreateObject("A", &grouped.transform());
  scene->CreateObject("B", &grouped.transform()).AddComponent<engine::SortingGroup>().SetSortingOrder(40);
  auto& ungrouped = AddItem(2, {0, 0, 0});
  ungrouped.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(7);
  scene->CreateObject("A", &ungrouped.transform());
  scene->CreateObject("B", &ungrouped.transform());
  saving->GuardaRooms();
  EXPECT_EQ(saving->Room(3)->Capas, (std::vector<std::int32_t>{40, 7}));
}

// A mat does not always name the room it lies in: in 22, 28, 32 and 35 it sets main room 11, while
// in the other rooms tried with a mat it sets the room's own number.
TEST_F(RoomCapture, AWelcomeMatSetsTheMainRoomOfItsArea) {
  const struct {
    int room;
    bool mat;
    int mainRoom;
  } cases[] = {{1, true, 1},   {9, true, 9},   {10, true, 10}, {11, true, 11},
               {12, true, 12}, {22, true, 11}, {24, true, 24}, {27, true, 27},
               {28, true, 11}, {32, true, 11}, {35, true, 11}, {5, false, 30}};
  for (const auto& c : cases) {
    SAVEDATA record;
    // The stored main room 30 belongs to no row with a mat, so the row for room 5, which has none,
    // shows that the value is left alone.
    record.mainRoom = 30;
    OpenHouse(record, c.room);
    auto& item = AddItem(9, {0, 0, 0});
    if (c.mat) item.AddComponent<WelcomeMat>();
    saving->GuardaRooms();
    EXPECT_EQ(saving->_mainRoom, c.mainRoom) << c.room;
  }
}

// Surfaces and light are stored by slot, which can differ from the room number: room 12 uses slot
// 10 and room 21 uses slot 19. Room 22 has a slot for surfaces but no light, so its wallpaper and
// floor are taken while its light stays marked as not captured.
TEST_F(RoomCapture, SurfacesAndLightGoToTheRoomsSlot) {
  const struct {
    int room;
    int slot;
    bool lightsOff;
  } cases[] = {{1, 1, true}, {12, 10, false}, {21, 19, true}, {34, 34, false}, {22, 22, false}};
  for (const auto& c : cases) {
    SAVEDATA record;
    *record.Wallpaper(c.slot) = 300;
    *record.Floor(c.slot) = 301;
    // The lookup can return null for a slot without a light flag, so the pointer is tested before
    // it is written through.
    if (bool* light = record.LightOn(c.slot)) *light = c.lightsOff;
    OpenHouse(record, c.room);
    saving->GuardaRooms();
    EXPECT_EQ(*saving->Wallpaper(c.slot), 300) << c.room;
    EXPECT_EQ(*saving->Floor(c.slot), 301) << c.room;
    EXPECT_EQ(saving->LightCaptured(c.slot), OwnArea(c.room)->hasLight) << c.room;
    if (OwnArea(c.room)->hasLight) {
      EXPECT_EQ(*saving->Luz(c.slot), c.lightsOff) << c.room;
    }
  }
  // A room without a darkness object keeps the previous flag.
  OpenHouse(SAVEDATA{}, 4);
  *saving->Luz(4) = true;
  // The pointer is cleared after the house is opened, so the capture finds nothing to read. The
  // true written by hand just before must survive, and the captured mark must stay off.
  data->luz = nullptr;
  saving->GuardaRooms();
  EXPECT_TRUE(*saving->Luz(4));
  EXPECT_FALSE(saving->LightCaptured(4));
}

// The shelf's holder starts with 51, 52, 53 and 54. Unloading goes in order and ends at 53, which
// has no body, so 51 and 52 move to the room container and two children remain. Item 54 would
// qualify but comes after the stop.
TEST_F(RoomCapture, ItemsOnAShelfAreUnloadedIntoTheRoomUntilOneDoesNotQualify) {
  OpenHouse(SAVEDATA{}, 6);
  auto& shelf = AddItem(50, {0, 0, 0}, {}, false);
  auto& custom = shelf.AddComponent<ContainableCustomItem>();
  custom.typeOf = "shelf";
  auto& holderObject = scene->CreateObject("Collider", &shelf.transform());
  holderObject.transform().SetPosition({1, 1, 0});
  AddItem(51, {1.5f, 2, 0}, {}, true, &holderObject.transform());
  AddItem(52, {2.5f, 2, 0}, {}, true, &holderObject.transform());
  AddItem(53, {3.5f, 2, 0}, {}, false, &holderObject.transform());  // no body: stops the unloading
  AddItem(54, {4.5f, 2, 0}, {}, true, &holderObject.transform());
  engine::LogCapture log;
  saving->GuardaRooms();
  EXPECT_TRUE(log.Contains("4"));
  EXPECT_EQ(holderObject.transform().childCount(), 2);
  auto* first = container->transform().Find("Item51");
  ASSERT_NE(first, nullptr);
  // An unloaded item is raised by 0.01, here from 2 to 2.01, and its body is set back to
  // non-kinematic.
  EXPECT_FLOAT_EQ(first->position().y, 2.01f);
  EXPECT_FALSE(first->gameObject().GetComponent<engine::Rigidbody2D>()->isKinematic());
  EXPECT_TRUE(log.Contains("Se encontro Kinematic"));
  const auto& items = saving->Room(6)->Items;
  // Item 51 changes parent during the capture, so the exact count guards against listing it twice
  // or not at all.
  EXPECT_EQ(std::count(items.begin(), items.end(), 51), 1);
  EXPECT_EQ(std::count(items.begin(), items.end(), 54), 1);  // still on the shelf, captured there
}

// An anchor's piece is recorded only if it is the single one there; an empty anchor, piece number
// 0 or two pieces give -1. The hand works differently: its children are filtered by type and the
// first hand accessory wins, so food 16 is skipped and 17 is taken ahead of 18.
TEST_F(RoomCapture, OutfitSlotsTakeTheOnlyPieceOfEachAnchor) {
  SAVEDATA record;
  record.configPetHat = "|stored hat";
  OpenHouse(record, 2);
  Wear("PetTop/PetTopCloth", 11);  // a plain top: empty text
  Wear("PetHead/PetMask", 0);      // mask number 0 is empty
  Wear("PetHead/PetGlasses", 13);
  Wear("PetHead/PetGlasses", 14);  // two pieces: none recorded
  Wear("PetHead/PetWig", 15, "|type:customWig|b1:#000000");
  Wear("PetTop/PetRightArm/Acc", 16, {}, "food");
  Wear("PetTop/PetRightArm/Acc", 17, {}, "handAccessory");
  Wear("PetTop/PetRightArm/Acc", 18, {}, "handAccessory");
  saving->GuardaPartesCorporales();
  EXPECT_EQ(saving->_Top, 11);
  EXPECT_EQ(saving->_configPetShirt, "");
  EXPECT_EQ(saving->_Mascara, -1);
  EXPECT_EQ(saving->_Lentes, -1);
  EXPECT_EQ(saving->_Peluca, 15);
  EXPECT_EQ(saving->_configPetWig, "|type:customWig|b1:#000000");
  EXPECT_EQ(saving->_Sombrero, -1);
  EXPECT_EQ(saving->_configPetHat, "|stored hat");  // no hat worn: the text stays
  EXPECT_EQ(saving->_AccesorioMano, 17);
  for (auto id : {saving->_Pants, saving->_Tail, saving->_Alas, saving->_Zapatos}) EXPECT_EQ(id, -1);
}

// Food in the hand is not an accessory, so an anchor holding nothing else gives -1 and not the
// food's number 16.
TEST_F(RoomCapture, AHandAnchorWithoutAnAccessoryRecordsNone) {
  OpenHouse(SAVEDATA{}, 2);
  Wear("PetTop/PetRightArm/Acc", 16, {}, "food");
  saving->GuardaPartesCorporales();
  EXPECT_EQ(saving->_AccesorioMano, -1);
}

// The pet starts at (3.5, -1.25). Rooms 1 and 17 keep that x, whereas 18 and the higher numbers
// tried record -2 instead. The y is kept in each case.
TEST_F(RoomCapture, ThePetsOwnXIsKeptUpToRoomSeventeenOnly) {
  const struct {
    int room;
    float x;
  } cases[] = {{1, 3.5f}, {17, 3.5f}, {18, -2}, {35, -2}, {51, -2}, {100, -2}, {120, -2}};
  for (const auto& c : cases) {
    SAVEDATA record;
    record.petPos = {3.5f, -1.25f};
    OpenHouse(record, c.room);
    saving->GuardaPartesCorporales();
    EXPECT_EQ(saving->_petPos, (engine::Vector2{c.x, -1.25f})) << c.room;
  }
}

// The flag is false for the names ending in 1 and 52 and true for 0 and 53, just outside them. A
// leading zero, no digits, a trailing letter or another prefix also gives true, so the number must
// be written plainly after the exact prefix.
TEST_F(RoomCapture, TheEyeFlagIsOffOnlyForTheFirstEyeSet) {
  const struct {
    const char* picture;
    bool newer;
  } cases[] = {{"petEyes1", false}, {"petEyes52", false}, {"petEyes53", true}, {"petEyes0", true},
               {"petEyes01", true}, {"petEyes", true},    {"petEyes5x", true}, {"otherEyes3", true}};
  OpenHouse(SAVEDATA{}, 2);
  auto* eye =
      pet->transform().Find("PetFace/PetEyeRight")->gameObject().GetComponent<engine::SpriteRenderer>();
  for (const auto& c : cases) {
    eye->SetSprite(NamedPicture(c.picture));
    saving->GuardaPartesCorporales();
    EXPECT_EQ(saving->_SLMUKOjos, c.newer) << c.picture;
  }
}

// The three groups passed in are items, clothes and food, in that order. Food texts are replaced
// by empty strings and not dropped, so the text list stays as long as the amount list and the
// indexes still match.
TEST_F(RoomCapture, InventoriesAreTakenSlotBySlotAndThePantryCarriesNoTexts) {
  OpenHouse(SAVEDATA{}, 2);
  SetInventories({{{10, 5, "|type:pony|a:1"}}, {}, {{20, 2, "ignored"}, {21, 1, ""}}});
  saving->GuardaInventariosMascota();
  EXPECT_EQ(saving->_itemsToSave, (std::vector<std::int32_t>{10}));
  EXPECT_EQ(saving->_itemsAmount, (std::vector<std::int32_t>{5}));
  EXPECT_EQ(saving->_containedInventory, (std::vector<std::string>{"|type:pony|a:1"}));
  EXPECT_TRUE(saving->_clothesToSave.empty() && saving->_clothAmount.empty() &&
              saving->_containedClothes.empty());
  EXPECT_EQ(saving->_foodAmount, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(saving->_containedFood, (std::vector<std::string>{"", ""}));
}

// Room 100 has no room lists to fill but still takes the outfit and the bag; the other numbers
// here take neither.
TEST_F(RoomCapture, VisitorAndPetOnlyNumbersCaptureNoRoomAndOnlyOneHundredTakesThePet) {
  const struct {
    int room;
    bool petAndInventories;
  } cases[] = {{51, false}, {68, false}, {85, false}, {100, true}, {101, false}, {120, false}, {0, false}};
  for (const auto& c : cases) {
    OpenHouse(SAVEDATA{}, c.room);
    // A kinematic item is placed even though no room is captured, to show that its body is
    // released on these paths as well.
    auto& kinematic = AddItem(1, {0, 0, 0});
    kinematic.GetComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    SetInventories({{{3, 1, ""}}, {}, {}});
    saving->GuardaRooms();
    for (bool captured : saving->roomCaptured) EXPECT_FALSE(captured) << c.room;
    EXPECT_EQ(saving->outfitCaptured, c.petAndInventories) << c.room;
    EXPECT_EQ(saving->bagCaptured, c.petAndInventories) << c.room;
    EXPECT_FALSE(kinematic.GetComponent<engine::Rigidbody2D>()->isKinematic()) << c.room;  // handed back
  }
}

// An empty room is a valid capture: the lists end up equal to a default RoomLists and the room is
// marked captured. The old entries 1 and 2 are planted to prove that nothing is merged with or
// kept from an earlier capture.
TEST_F(RoomCapture, ARoomWithoutItemsGivesSevenEmptyListsAndStillTakesItsSurfaces) {
  SAVEDATA record;
  *record.Wallpaper(8) = 44;
  *record.Floor(8) = 45;
  OpenHouse(record, 8);
  saving->Room(8)->Items = {1};  // left from an earlier capture: replaced whole
  saving->Room(8)->Capas = {2};
  saving->GuardaRooms();
  EXPECT_EQ(*saving->Room(8), RoomLists{});
  EXPECT_TRUE(saving->RoomCaptured(8));
  EXPECT_EQ(*saving->Wallpaper(8), 44);
}

TEST_F(RoomCapture, GardenPlotsAreTakenFromTheirPlotObjects) {
  SAVEDATA record;
  // Each plot gets its own number and time text, so two plots swapped during the capture would
  // fail the comparison.
  for (int p = 41; p <= 50; ++p) *record.Plot(p) = {p, true, "time" + std::to_string(p), {true, false}};
  OpenHouse(record, 33);
  saving->GuardaRooms();
  for (int p = 41; p <= 50; ++p) {
    EXPECT_TRUE(saving->PlotCaptured(p));
    EXPECT_EQ(*saving->Plot(p), *record.Plot(p));
  }
  // Plot 40 lies just below the range 41 to 50 of room 33, so capturing this room must not mark
  // it.
  EXPECT_FALSE(saving->PlotCaptured(40));
}

}  // namespace
}  // namespace game::testing
