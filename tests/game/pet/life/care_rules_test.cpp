// The care rules on their own: a need's fall on its clock, the mood check's sad look and request for
// food, and when a dropping falls.
#include <gtest/gtest.h>

#include <string>

#include "game/pet/life/care_manager.h"

namespace game {
namespace {

// Runs tables of cases through free functions that take plain values and return a result, so no
// room, clock or pet is built. NeedAfterFall gives a need's next value and MoodOf turns a reading
// into a mood. The dropping rule is split in two: MayLeaveDropping judges the pet and the room,
// DropsOne the draw and the number already lying. A failing row prints its input or its name.
TEST(CareRules, ANeedFallsByOneWhileAboveOneAndStaysAtOneOrBelow) {
  // The limit is tested on the value before the fall: 1.5 is above 1 and drops to 0.5, where it
  // then stays. Nothing is clamped, so 180 becomes 179 and -3 is left as it is.
  const struct {
    float need, after;
  } floats[] = {{100, 99}, {50.5f, 49.5f}, {2, 1}, {1.5f, 0.5f}, {1.25f, 0.25f},
                {1, 1},    {0.5f, 0.5f},   {0, 0}, {-3, -3},     {180, 179}};
  for (const auto& c : floats) EXPECT_FLOAT_EQ(NeedAfterFall(c.need), c.after) << c.need;
  const struct { int need, after; } ints[] = {{100, 99}, {21, 20}, {2, 1}, {1, 1}, {0, 0}, {-1, -1}};
  for (const auto& c : ints) EXPECT_EQ(NeedAfterFall(c.need), c.after) << c.need;
  EXPECT_EQ(kHealthFallsEvery, 60);
  EXPECT_EQ(kFullnessFallsEvery, 120);
  EXPECT_EQ(kHygieneFallsEvery, 120);
}

TEST(CareRules, AHungryPetLooksSadWhenFreeAndGreetedAndAsksForFoodOnce) {
  struct Case {
    const char* what;
    MoodReading reading;
    Mood mood;
  };
  // Hunger starts below 20. A minigame clears the whole mood, while being busy or not yet greeted
  // holds back the sad look but not the request.
  const Case cases[] = {
      {"full enough", {.fullness = 20, .greeted = true}, {}},
      {"hungry", {.fullness = 19, .greeted = true}, {.hungry = true, .sadLook = true, .asksForFood = true}},
      {"starving", {.fullness = 0, .greeted = true}, {.hungry = true, .sadLook = true, .asksForFood = true}},
      {"in a minigame", {.fullness = 5, .inMinigame = true, .greeted = true}, {}},
      {"busy", {.fullness = 5, .busy = true, .greeted = true}, {.hungry = true, .asksForFood = true}},
      {"not greeted yet", {.fullness = 5}, {.hungry = true, .asksForFood = true}},
      {"asked already",
       {.fullness = 5, .greeted = true, .askedForFood = true},
       {.hungry = true, .sadLook = true}},
      {"asked, busy", {.fullness = 5, .busy = true, .askedForFood = true}, {.hungry = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Mood mood = MoodOf(c.reading);
    EXPECT_EQ(mood.hungry, c.mood.hungry);
    EXPECT_EQ(mood.sadLook, c.mood.sadLook);
    EXPECT_EQ(mood.asksForFood, c.mood.asksForFood);
  }
}

TEST(CareRules, OnlyADirtyFullPetInItsOwnRoomLeavesDroppingsOnFourDrawsWhileFewerThanThreeLie) {
  struct Case {
    const char* what;
    float hygiene;
    int fullness;
    bool inMinigame, ownRoom, may;
  };
  // Both limits are strict: hygiene 9.5 passes and 10 does not, fullness 91 passes and 90 does
  // not.
  const Case pets[] = {
      {"dirty and full", 9.5f, 91, false, true, true}, {"hygiene at 10", 10, 95, false, true, false},
      {"fullness at 90", 5, 90, false, true, false},   {"in a minigame", 5, 95, true, true, false},
      {"a visited room", 5, 95, false, false, false},  {"filthy and stuffed", 0, 100, false, true, true},
  };
  for (const Case& c : pets)
    EXPECT_EQ(MayLeaveDropping(c.hygiene, c.fullness, c.inMinigame, c.ownRoom), c.may) << c.what;
  for (int draw : {500, 1590, 4900, 7500}) {
    EXPECT_TRUE(DropsOne(draw, 0)) << draw;
    EXPECT_TRUE(DropsOne(draw, 2)) << draw;
    EXPECT_FALSE(DropsOne(draw, 3)) << draw << " with three lying";
  }
  // The sweep shows that no draw from 1 to 7999 succeeds beyond the four above; a true result adds
  // 1.
  int lucky = 0;
  for (int draw = 1; draw <= 7999; ++draw) lucky += DropsOne(draw, 0);
  EXPECT_EQ(lucky, 4);
}

}  // namespace
}  // namespace game
