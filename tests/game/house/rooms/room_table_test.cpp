// The room number table's edges: number kinds, slots and plots, level gates, flags, twins and landings.
#include "game/house/rooms/room_table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"

namespace game {
namespace {

// Each kind is tested on both sides of its limits: own rooms are 1 to 35, visited ones 51 to 85,
// and the gaps next to them have no area. 100 restores only the pet, 101 to 119 restore nothing,
// and from 120 on it is the pet only again.
TEST(RoomTable, NumberKindsAtEveryBoundary) {
  const struct {
    int number;
    RoomNumberKind kind;
  } cases[] = {
      {-1, RoomNumberKind::kNoArea},          {0, RoomNumberKind::kNoArea},
      {1, RoomNumberKind::kOwn},              {35, RoomNumberKind::kOwn},
      {36, RoomNumberKind::kNoArea},          {50, RoomNumberKind::kNoArea},
      {51, RoomNumberKind::kVisited},         {85, RoomNumberKind::kVisited},
      {86, RoomNumberKind::kNoArea},          {99, RoomNumberKind::kNoArea},
      {100, RoomNumberKind::kPetOnly},        {101, RoomNumberKind::kRestoresNothing},
      {119, RoomNumberKind::kRestoresNothing}, {120, RoomNumberKind::kPetOnly},
      {500, RoomNumberKind::kPetOnly},
  };
  for (const auto& c : cases) EXPECT_EQ(KindOfRoomNumber(c.number), c.kind) << c.number;
}

// The lookup is followed from area to twin and back, and must return the same table entry, not an
// equal copy. There are 35 areas and 35 numbers from 51 to 85, so with no gap in the second loop
// the pairing is one to one.
TEST(RoomTable, EveryOwnAreaHasOneTwinAndTheTwinsCoverTheVisitedRange) {
  for (int n = 1; n <= 35; ++n) {
    const RoomArea* area = OwnArea(n);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->number, n);
    EXPECT_EQ(AreaOfVisitedTwin(area->visitedNumber), area);
    EXPECT_EQ(LayoutAreaOf(area->visitedNumber), area);
  }
  for (int v = 51; v <= 85; ++v) EXPECT_NE(AreaOfVisitedTwin(v), nullptr) << v;
  // Numbers outside 1 to 35 give null, so a caller has to check before dereferencing.
  EXPECT_EQ(OwnArea(0), nullptr);
  EXPECT_EQ(OwnArea(36), nullptr);
  // 100 is a valid pet-only number, yet it has no layout area.
  EXPECT_EQ(LayoutAreaOf(100), nullptr);
}

// Slot 0 means the area has no surfaces to store. Slots run two behind the number for 12 to 21, as
// in 17 to 15, and equal it again in the rows from 22 on that have one. A twin is not simply the
// number plus 50 either: 22 maps to 75 and 24 to 72.
TEST(RoomTable, SlotsLightsAndPlotsOfTheAreas) {
  const struct {
    int room;
    int slot;
    bool light;
    PlotRange plots;
    int welcomeMat;
    std::string_view scene;
    int twin;
    std::string_view twinScene;
  } cases[] = {
      {1, 1, true, {}, 1, "Room1", 51, "Room51"},
      {9, 9, true, {}, 9, "Room9", 59, "Room59"},
      {10, 0, false, {1, 5}, 10, "Room10", 60, "Room60"},
      {11, 0, false, {6, 10}, 11, "Room11", 61, "Room61"},
      {12, 10, true, {}, 12, "Room12", 62, "Room62"},
      {17, 15, true, {}, 17, "Room17", 67, "Room67"},
      {18, 16, true, {}, 18, "Room18", 68, "Room68"},
      {19, 17, true, {}, 19, "Room19", 69, "Room69"},
      {21, 19, true, {}, 21, "Room21", 71, "Room71"},
      {22, 22, false, {11, 15}, 11, "Room22", 75, "Garden3Visitor"},
      {24, 0, false, {}, 24, "TreeHouse", 72, "TreeHouseVisitor"},
      {27, 0, false, {}, 27, "RainbowHeaven", 77, "RainbowHeavenVisitor"},
      {28, 0, false, {21, 25}, 11, "RainbowGarden", 78, "RainbowGardenVisitor"},
      {29, 29, true, {}, 29, "Room29", 79, "Room79"},
      {32, 32, false, {31, 40}, 11, "Room32", 82, "Room82"},
      {33, 33, false, {41, 50}, 11, "Room33", 83, "Room83"},
      {34, 34, true, {}, 34, "Room34", 84, "Room84"},
      {35, 35, false, {51, 55}, 11, "Room35", 85, "Room85"},
  };
  for (const auto& c : cases) {
    const RoomArea& a = *OwnArea(c.room);
    EXPECT_EQ(a.slot, c.slot) << c.room;
    EXPECT_EQ(a.hasLight, c.light) << c.room;
    EXPECT_EQ(a.plots.first, c.plots.first) << c.room;
    EXPECT_EQ(a.plots.size(), c.plots.size()) << c.room;
    EXPECT_EQ(a.welcomeMatMainRoom, c.welcomeMat) << c.room;
    EXPECT_EQ(a.scene, c.scene);
    EXPECT_EQ(a.visitedNumber, c.twin);
    EXPECT_EQ(a.visitedScene, c.twinScene);
    EXPECT_EQ(a.Stem(), "room" + std::to_string(c.room));
  }
  // The twin of 19 is 69 with the button Room18 in both homes; 20 sits behind Room17.
  EXPECT_EQ(OwnArea(19)->button, "Room18");
  EXPECT_EQ(OwnArea(20)->button, "Room17");
  EXPECT_EQ(OwnArea(22)->label, "XG");
  EXPECT_EQ(OwnArea(22)->visitedLabel, "G3");
  // Rooms 27 and 28 have log texts of their own; 12 shows the form built from the number.
  EXPECT_EQ(OwnArea(27)->CaptureLogLine(), "GuardandoRoomRainbow");
  EXPECT_EQ(OwnArea(28)->CaptureLogLine(), "GuardandoRoomGardenArcoiris");
  EXPECT_EQ(OwnArea(12)->CaptureLogLine(), "GuardandoRoom12");
}

// Owners are counted per number, so both a slot nobody has and one claimed twice show up as a
// count other than 1. A shared slot would let one room overwrite the surfaces of another.
TEST(RoomTable, EachSlotAndPlotBelongsToOneArea) {
  std::array<int, 100> slotOwners{};
  std::array<int, 100> plotOwners{};
  for (const RoomArea& a : RoomAreas()) {
    // Slot 0 is skipped because several areas, such as 10, 11 and 24, have it without sharing
    // anything.
    if (a.slot) ++slotOwners[static_cast<std::size_t>(a.slot)];
    for (int p = a.plots.first; p <= a.plots.last; ++p) ++plotOwners[static_cast<std::size_t>(p)];
  }
  for (int s : kDecoratedRooms) EXPECT_EQ(slotOwners[static_cast<std::size_t>(s)], 1) << "slot " << s;
  for (int p : kPlotNumbers) EXPECT_EQ(plotOwners[static_cast<std::size_t>(p)], 1) << "plot " << p;
  // These plots belong to no area: room 28 ends at 25 and room 32 begins at 31.
  for (int p = 26; p <= 30; ++p) EXPECT_EQ(plotOwners[static_cast<std::size_t>(p)], 0);
  for (const RoomArea& a : RoomAreas()) {
    if (a.hasLight) {
      // The temporary record lives until the end of this expression, so the pointer may be
      // compared with null here but not kept.
      EXPECT_NE(SAVEDATA{}.LightOn(a.slot), nullptr) << a.number;
    }
  }
}

// A gate is inclusive: room 2 opens at level 4 and is shut at 3, both at home and on a visit. The
// gates do not rise with the room number, since 11 opens at 10 while 9 needs 35. A visited save
// without a level counts as not reaching the gate.
TEST(RoomTable, LevelGatesEnterExactlyAtTheirThreshold) {
  // Flags and record keep their defaults throughout, so the level alone decides each result.
  const GameManager flags;
  const SAVEDATA progreso;
  const struct {
    int room;
    int gate;
  } gates[] = {{2, 4},   {3, 8},   {4, 11},  {5, 15},  {6, 19},  {7, 25},  {8, 30},  {9, 35},
               {11, 10}, {12, 55}, {13, 59}, {14, 62}, {15, 64}, {16, 68}, {17, 70}};
  for (const auto& g : gates) {
    const RoomArea& a = *OwnArea(g.room);
    EXPECT_TRUE(OwnTestPasses(a, g.gate, flags, progreso)) << g.room;
    EXPECT_FALSE(OwnTestPasses(a, g.gate - 1, flags, progreso)) << g.room;
    EXPECT_TRUE(TwinTestPasses(a, nlohmann::json{{"Nivel", g.gate}})) << g.room;
    EXPECT_FALSE(TwinTestPasses(a, nlohmann::json{{"Nivel", g.gate - 1}})) << g.room;
    EXPECT_FALSE(TwinTestPasses(a, nlohmann::json::object())) << g.room;
  }
  // Rooms 1 and 10 have no gate and open at level 0, or from a visited save with no keys at all.
  for (int open : {1, 10}) {
    EXPECT_TRUE(OwnTestPasses(*OwnArea(open), 0, flags, progreso));
    EXPECT_TRUE(TwinTestPasses(*OwnArea(open), nlohmann::json::object()));
  }
}

TEST(RoomTable, FromEighteenOnTheFlagsDecideNotTheLevel) {
  // 17 is the last level gate; 18 opens by its flag alone, whatever the level.
  GameManager flags;
  SAVEDATA progreso;
  EXPECT_TRUE(OwnTestPasses(*OwnArea(17), 70, flags, progreso));
  // Level 100 is above every gate in the level test, yet room 18 stays shut until its flag is set.
  // With the flag, level 1 is enough.
  EXPECT_FALSE(OwnTestPasses(*OwnArea(18), 100, flags, progreso));
  EXPECT_EQ(OwnArea(18)->offer, "room18");
  flags.isRoom18Unlocked = true;
  EXPECT_TRUE(OwnTestPasses(*OwnArea(18), 1, flags, progreso));

  const struct {
    int room;
    std::string_view key;
    Requirement requirement;
  } flagged[] = {{19, "isRoom19Unlocked", Requirement::kOffer}, {22, "Jardin3", Requirement::kOffer},
                 {24, "thu", Requirement::kOffer},              {25, "isru", Requirement::kSpecialItem},
                 {28, "isragun", Requirement::kSpecialItem},     {31, "isRoom31Unlocked", Requirement::kOffer},
                 {33, "Jardin6", Requirement::kOffer},           {34, "isRoom34Unlocked", Requirement::kBuildItYourself},
                 {35, "Jardin7", Requirement::kBuildItYourself}};
  // Room 18's flag is already set at this point, so these checks also show that it opens none of
  // the other rooms.
  for (const auto& f : flagged) {
    const RoomArea& a = *OwnArea(f.room);
    EXPECT_EQ(a.flagKey, f.key);
    EXPECT_EQ(a.requirement, f.requirement);
    EXPECT_FALSE(OwnTestPasses(a, 100, flags, progreso)) << f.room;
    EXPECT_TRUE(TwinTestPasses(a, nlohmann::json{{std::string(f.key), true}})) << f.room;
    // The visited save must hold a JSON boolean; the string "true" does not open the room.
    EXPECT_FALSE(TwinTestPasses(a, nlohmann::json{{std::string(f.key), "true"}})) << f.room;
    EXPECT_FALSE(TwinTestPasses(a, nlohmann::json{{"Nivel", 100}})) << f.room;
  }
  // 34 and 35 read the live record, refreshed on every save.
  progreso.isRoom34Unlocked = true;
  // The flag is set in the record and not in the manager, and it opens 34 only; 35 needs its own.
  EXPECT_TRUE(OwnTestPasses(*OwnArea(34), 1, flags, progreso));
  EXPECT_FALSE(OwnTestPasses(*OwnArea(35), 1, flags, progreso));
  EXPECT_EQ(OwnArea(34)->pieceItem, 592008);
  EXPECT_EQ(OwnArea(35)->pieceItem, 592007);
}

// Main rooms 1 to 35 lead to their twin, so 22 lands on 75 and 24 on 72. An absent value, zero, a
// negative one, 36 and a number too large for 32 bits all land on room 51, so a visit has
// somewhere to go even with an unusable value.
TEST(RoomTable, VisitLandingMapping) {
  const struct {
    std::optional<std::int64_t> mainRoom;
    int number;
    std::string_view scene;
  } cases[] = {
      {std::nullopt, 51, "Room51"}, {0, 51, "Room51"},  {1, 51, "Room51"},  {2, 52, "Room52"},
      {17, 67, "Room67"},           {21, 71, "Room71"}, {22, 75, "Garden3Visitor"},
      {23, 76, "Garden4Visitor"},   {24, 72, "TreeHouseVisitor"},         {25, 73, "IglooVisitor"},
      {26, 74, "LavaVisitor"},      {27, 77, "RainbowHeavenVisitor"},     {28, 78, "RainbowGardenVisitor"},
      {29, 79, "Room79"},           {35, 85, "Room85"}, {36, 51, "Room51"}, {-1, 51, "Room51"},
      {4294967297LL, 51, "Room51"},
  };
  for (const auto& c : cases) {
    const VisitLanding landing = LandingForMainRoom(c.mainRoom);
    // The -999 only labels the row without a main room in a failure message; no row uses it as a
    // value.
    EXPECT_EQ(landing.number, c.number) << c.mainRoom.value_or(-999);
    EXPECT_EQ(landing.scene, c.scene) << c.mainRoom.value_or(-999);
  }
}

}  // namespace
}  // namespace game
