// Items by the device clock and by a tap: the day look from 8:00 to 19:59, the hourly state by the
// hour's parity at the next minute's check, a tap toggling two animations; and the developer's fitting
// aid.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/platform/local_clock.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/sonidos.h"
#include "game/house/rooms/item_resize.h"
#include "game/house/rooms/timed_furniture.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

// The tests set the device clock by hand and move time in two ways: the clock jumps with Fix and
// Advance, while components count their waits over the frames that run. The clock is shared by the
// whole process and has to be reset after each test.
class TimedFurnitureTest : public HouseFixture {
 protected:
  void TearDown() override {
    engine::LocalClock::Reset();
    HouseFixture::TearDown();
  }
  static void ClockAt(int hour, int minute) {
    engine::LocalClock::Fix(sys_days{2026y / 12 / 20} + hours{hour} + minutes{minute});
  }
  // An item with a machine of the two looks and the hourly triggers.
  engine::Animator& Machine(engine::GameObject& item, const char* first, const char* second) {
    // The first name is the state the machine starts in. The states carry names and no clips,
    // which is enough to read which look was chosen.
    auto& machine = item.AddComponent<engine::Animator>();
    machine.SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(
        std::string(R"({"parameters": [{"name": "StateModified", "type": "Trigger"},
                                       {"name": "StateNormal", "type": "Trigger"}],
                        "layers": [{"name": "Base", "defaultState": ")") +
        first + R"(", "states": [{"name": ")" + first + R"("}, {"name": ")" + second + R"("}]}]})")));
    return machine;
  }
  std::string State(engine::Animator& machine) { return machine.GetCurrentAnimatorStateInfo(0).name; }
  // A second is 60 frames, and the added half rounds to the nearest whole frame, so 1.2 s gives 72
  // and not 71.
  void RunSeconds(float s) { runtime->RunFrames(static_cast<int>(s * 60 + 0.5f)); }
};

// The four cases sit on both sides of the two limits: 7:59 is still night, 8:00 is day, 19:59 is
// still day and 20:00 is night. The second half keeps one lamp running across 20:00.
TEST_F(TimedFurnitureTest, DayLooksRunFromEightToJustBeforeTwentyAndFollowTheClockWithinHalfAMinute) {
  struct Case {
    int hour, minute;
    const char* look;
  } cases[] = {{7, 59, "Night"}, {8, 0, "Day"}, {19, 59, "Day"}, {20, 0, "Night"}};
  Open("Room1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // The clock is set before the component is added, so its first look at the time already sees
    // this hour.
    ClockAt(c.hour, c.minute);
    engine::GameObject& lamp = runtime->CreateObject("Lamp");
    engine::Animator& machine = Machine(lamp, "Day", "Night");
    auto& daynight = lamp.AddComponent<ItemDayNight>();
    daynight.animaciondia = "Day";
    daynight.animacionnoche = "Night";
    runtime->RunFrames(2);
    EXPECT_EQ(State(machine), c.look);
    EXPECT_EQ(daynight.hourNow, c.hour);
  }
  ClockAt(19, 59);
  engine::GameObject& lamp = runtime->CreateObject("Lamp");
  engine::Animator& machine = Machine(lamp, "Day", "Night");
  auto& daynight = lamp.AddComponent<ItemDayNight>();
  daynight.animaciondia = "Day", daynight.animacionnoche = "Night";
  RunSeconds(2);
  engine::LocalClock::Advance(minutes{1});
  // The lamp checks the clock at intervals and not in each frame; 31 s is half a minute and a
  // little more, so one check is sure to fall after 20:00.
  RunSeconds(31);
  EXPECT_EQ(State(machine), "Night");
}

TEST_F(TimedFurnitureTest, TheHourlyStateFollowsTheHoursParityAtTheNextMinutesCheck) {
  Open("Room1");
  ClockAt(9, 59);
  engine::GameObject& clock = runtime->CreateObject("Clock");
  engine::Animator& machine = Machine(clock, "StateNormal", "StateModified");
  machine.SetEnabled(false);  // triggers stay pending to be read
  clock.AddComponent<ItemStateHourly>();
  runtime->RunFrames(2);
  // 9 is odd and gives StateModified; after the clock moves to 10:00 the even hour has to give
  // StateNormal.
  EXPECT_TRUE(machine.GetBool("StateModified"));  // odd hour
  engine::LocalClock::Advance(minutes{1});
  // The check comes once a minute, counted from the start. After 30 s it is not yet due, though
  // the clock has read 10 all along; the next 31 s bring the total past 60.
  RunSeconds(30);
  EXPECT_TRUE(machine.GetBool("StateModified")) << "not at the turn of the hour";
  RunSeconds(31);
  // The old trigger must be gone as well. Left pending next to the new one, it could still pull
  // the machine back.
  EXPECT_FALSE(machine.GetBool("StateModified"));
  EXPECT_TRUE(machine.GetBool("StateNormal"));
}

TEST_F(TimedFurnitureTest, AnAdventCalendarOpensTheDoorOfTheDayAndEndsOnItsFinalDate) {
  struct Case {
    const char* what;
    year_month_day today;
    const char* finalDay;
    const char* badDoor3;  // "" keeps the third date
    const char* look;
    // This tells whether the component is still on the item afterwards; once the final date is
    // reached it takes itself off.
    bool stays;
  } cases[] = {
      {"before the first door", 2026y / 11 / 30, "12/26/2026", "", "Closed", true},
      {"a door's date", 2026y / 12 / 5, "12/26/2026", "", "Day5", true},
      {"the final date", 2026y / 12 / 26, "12/26/2026", "", "Final", false},
      {"final before the first door", 2026y / 11 / 30, "11/01/2026", "", "Closed", false},
      {"a date of another pattern", 2026y / 12 / 5, "12/26/2026", "12/3/2026", "Start", true},
  };
  Open("Room1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LocalClock::Fix(sys_days{c.today} + hours{10});
    engine::GameObject& item = runtime->CreateObject("Calendar");
    nlohmann::json states =
        nlohmann::json::array({{{"name", "Start"}}, {{"name", "Final"}}, {{"name", "Closed"}}});
    for (int d = 1; d <= 25; ++d) states.push_back({{"name", "Day" + std::to_string(d)}});
    auto& machine = item.AddComponent<engine::Animator>();
    machine.SetController(engine::AnimatorController::FromJson(
        {{"layers",
          nlohmann::json::array({{{"name", "Base"}, {"defaultState", "Start"}, {"states", states}}})}}));
    nlohmann::json fields{{"animacionFinal", "Final"}, {"animoriginal", "Closed"}, {"diaFinal", c.finalDay}};
    // Builds the 25 numbered pairs; for d = 3 they are animacion3 = "Day3" and dia3 =
    // "12/03/2026".
    for (int d = 1; d <= 25; ++d) {
      fields["animacion" + std::to_string(d)] = "Day" + std::to_string(d);
      fields["dia" + std::to_string(d)] =
          "12/" + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/2026";
    }
    if (*c.badDoor3) fields["dia3"] = c.badDoor3;
    // The fields are read before a frame runs, so the calendar has its dates when it first looks
    // at the clock.
    item.AddComponent<CalendarAdvent>().ReadFields(fields);
    RunSeconds(1.2f);
    EXPECT_EQ(State(machine), c.look);
    EXPECT_EQ(item.GetComponent<CalendarAdvent>() != nullptr, c.stays);
  }
}

TEST_F(TimedFurnitureTest, ADroppedItemSoundsOnlyWhenMovingUpAtTheContactAndNoSlotIsDragged) {
  struct Case {
    const char* what;
    bool dragging;
    float vy;
    bool sounds;
  } cases[] = {{"bouncing up", false, 1.5f, true},
               {"coming to rest", false, 0, false},
               {"falling", false, -2, false},
               {"a slot dragged", true, 1.5f, false}};
  Open("Room1");
  // The sound manager the title screen leaves on its kept object.
  Sonidos& sounds = AddSoundManager(runtime->ActiveScene(), runtime->CreateObject("Database"));
  // Sound and effects are both switched on, so silence in a case comes from the movement or the
  // drag and not from the player's settings.
  Lenguajes::sonido() = Lenguajes::efectos() = true;
  sounds.InicializaBocinas();
  ASSERT_EQ(Sonidos::Find(), &sounds);
  engine::AudioSource* effects = sounds.bocinas[1].Get();
  ASSERT_NE(effects, nullptr);
  engine::GameObject& vase = runtime->CreateObject("Vase");
  auto& body = vase.AddComponent<engine::Rigidbody2D>();
  // Without gravity the velocity given in each case is the one found at the contact.
  body.SetGravityScale(0);
  auto& landing = vase.AddComponent<CaidaObjeto>();
  runtime->RunFrames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The sound of an earlier case could still be playing and would count for this one.
    effects->Stop();
    GameManager::Current().estaArrastrando = c.dragging;
    body.SetVelocity({0, c.vy});
    // The contact is reported by hand with an empty collision. The outcome depends on the item's
    // own velocity and the drag flag, not on what it hit.
    landing.OnCollisionEnter2D(engine::Collision2D{});
    EXPECT_EQ(effects->isPlaying(), c.sounds);
  }
}

TEST_F(TimedFurnitureTest, TwoTapsReturnAnItemToItsMainAnimation) {
  Open("Room1");
  engine::GameObject& toy = runtime->CreateObject("MusicBox");
  engine::Animator& machine = Machine(toy, "Idle", "Play");
  auto& tap = toy.AddComponent<ClickToAnimate>();
  tap.AnimacionPrincipal = "Idle", tap.Animacion2 = "Play";
  runtime->RunFrames(2);
  const char* after[] = {"Play", "Idle"};
  for (const char* look : after) {
    // The method is called directly, leaving out the pointer. Two frames then let the machine
    // reach the new state before it is read.
    tap.CambiaAnimacion();
    runtime->RunFrames(2);
    EXPECT_EQ(State(machine), look);
  }
  // The flag follows the animation, so after an even number of taps it is back to false.
  EXPECT_FALSE(tap.Activado);
}

// The developer's A key fits an item to its holder by the smallest side ratio of their colliders.
class ItemResizeTest : public HouseFixture {};

// The scale is the inverse of the smaller of the two side ratios. For 1 x 0.5 in a 2 x 2 holder
// the ratios are 0.5 and 0.25, so the scale is 1 / 0.25 = 4 for both axes and the item keeps its
// proportions.
TEST_F(ItemResizeTest, TheAKeyScalesAnItemByTheSmallestRatioOfItsColliderToItsHolders) {
  Open("Room1");  // the game's components registered
#ifdef NDEBUG
  EXPECT_FALSE(engine::ComponentRegistry::Global().Has("ItemResize")) << "a developer aid only";
#else
  EXPECT_TRUE(engine::ComponentRegistry::Global().Has("ItemResize"));
  struct Case {
    engine::Vector2 own;
    float scale;
  } cases[] = {{{1, 1}, 2}, {{1, 0.5f}, 4}, {{4, 4}, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own.x) + " x " + std::to_string(c.own.y));
    auto& holder = runtime->CreateObject("Globe");
    holder.AddComponent<engine::BoxCollider2D>().SetSize({2, 2});
    // The item is made a child of the holder, which is where ItemResize finds the collider to
    // compare with.
    auto& item = runtime->CreateObject("Fish", &holder.transform());
    item.AddComponent<engine::BoxCollider2D>().SetSize(c.own);
    item.AddComponent<ItemResize>();
    // One frame runs before the key goes down, so the new component is already in place when the
    // press arrives.
    runtime->RunFrames(1);
    input->Inject([](engine::InputState& state) { state.KeyDown(engine::KeyCode::kA); });
    runtime->Step();
    EXPECT_FLOAT_EQ(item.transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(item.transform().localScale().y, c.scale);
    runtime->Destroy(holder);
    // The key is released and a step run, so the next case sees a fresh press and not a key that
    // is still held.
    input->Inject([](engine::InputState& state) { state.KeyUp(engine::KeyCode::kA); });
    runtime->Step();
  }
#endif
}

}  // namespace
}  // namespace game
