// The visit action panel of a visited home, pressed as the player does once per visit: each paying button
// pays coins and experience within their bounds, adds its health, counts for its visit mission, starts
// both pets' animations, ends the meeting and is in the stored save at once; the wave pays nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_navigation.h"
#include "game/online/meeting/pet_walking.h"
#include "game/online/meeting/visit_actions.h"
#include "game/online/social/visiting.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/look/pet_look_readers.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

using nlohmann::json;

// Opens a visited home in a running house scene and checks what its action panel does to the
// player's data. Visit stores both saves, starts the runtime, sets the meeting flags and waits for
// the panel in Room51, so it has to run before any helper that looks up scene objects. The tests
// then take coins, health and counters, press a button, and compare the live data and the stored
// record with what they took. The other tests swap the visited pet's random draw or step frames to
// follow its walk, faces and hover.
json MascotSave() {
  std::ifstream in(std::string(PETHOUSE_BINARY_DIR) + "/server/mascot_save.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

class VisitActions : public HouseFixture {
 protected:
  // A visited home as a visit leaves it: the friend's save, the visited pet standing right of the player's,
  // the meeting flag of the download and the action panel shown with the player's pet held.
  void Visit(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    // The same argument on every visit, so the pay and the pets' draws do not change from one run
    // to the next.
    ResetRunRandom(46);
    // The stored record is edited, not replaced, so its other fields keep the values the fixture
    // gave them.
    SAVEDATA save = StoredRecord();
    save.tutorialHecho = true;
    StoreSave(save);
    json visited = MascotSave();
    visited["username"] = "bea";  // a player's home: the mascot's opens no action panel
    // Both saves are in place before Start, because the scene is built from what is stored by
    // then.
    DownloadVisitedSave(visited);
    Start(std::move(backend));
    GameManager& gm = GameManager::Current();
    // These flags belong to the game manager and not to the room, so they are set before Room51
    // opens and are read while it loads.
    gm.estaSaludandoVisita = true;  // what the download leaves for the visitor scene
    gm.puedeChecarEstausVisitado = true;
    gm.visitedFriendUsername = "bea";
    Open("Room51");
    WaitForFade();
    runtime->RunFrames(60);  // the restore's action-panel step, 0.6 s on
    // An ASSERT returns only from the function it stands in, which is why Visit returns void; a
    // failure here ends the set-up and not the calling test.
    ASSERT_TRUE(Shown(AccionesVisita::kPanel));
    ASSERT_NE(runtime->FindWithTag("MascotaForanea"), nullptr);
    EXPECT_FALSE(RoomListClickable()) << "locked while the panel is shown";
    // Clears the save count, so that Saves() in a test counts only what the pressed button wrote.
    ForgetSaves();
  }
  InteractuablePetController& Controller() const {
    return *runtime->FindObjectOfType<ScriptManager>()->interactPet;
  }
  // False when the button is missing, hidden or locked, so a true result needs all three to be
  // right.
  bool RoomListClickable() const {
    engine::GameObject* index = FindAny("RoomListButton");
    auto* button = index ? index->GetComponent<engine::Button>() : nullptr;
    return button && index->activeInHierarchy() && button->IsInteractable();
  }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  // Finds the panel while it is hidden too: a press hides it, and the tests still read its last
  // drawn pay afterwards.
  AccionesVisita& Panel() const { return *FindAny(AccionesVisita::kPanel)->GetComponent<AccionesVisita>(); }
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
};

TEST_F(VisitActions, EachPayingButtonPaysCountsAndIsSavedAtOnce) {
  struct Case {
    const char* button;
    // Member pointers let one loop body check five counters, the live one here and the one of the
    // same name in the stored save.
    std::int32_t DataInicialization::*counter;
    std::int32_t SAVEDATA::*stored;
    float health;
    // Whether the press leaves the body of the player's pet kinematic: true for Hug and Kiss,
    // false for the other three.
    bool heldStill;
  };
  const Case cases[] = {
      {"Hug", &DataInicialization::numfelizvecino, &SAVEDATA::numfelizvecino, 3, true},
      {"Kiss", &DataInicialization::numbesosvecino, &SAVEDATA::numbesosvecino, 3.5f, true},
      {"Dance", &DataInicialization::numbailevecino, &SAVEDATA::numbailevecino, 4.3f, false},
      {"Fight", &DataInicialization::numpeleasvecino, &SAVEDATA::numpeleasvecino, 5.4f, false},
      {"Bath", &DataInicialization::numbanovecino, &SAVEDATA::numbanovecino, 5.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Visit();
    // Taken after Visit and before the press, so the differences below hold only what this button
    // paid.
    const std::int32_t coins = DataInicialization::coins(), counted = Data().*c.counter;
    const float health = Data().salud;
    Tap(c.button);
    const int paid = DataInicialization::coins() - coins;
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 39);
    EXPECT_EQ(Data().*c.counter, counted + 1);
    EXPECT_FLOAT_EQ(Data().salud, health + c.health);
    // The label with the points is optional in the scene; where it exists, its text must be the
    // very number the panel drew, such as "+12" for 12.
    if (engine::GameObject* points = Data().sumaPointsTextGO.Get()) {
      EXPECT_TRUE(points->activeSelf());
      if (auto* label = points->GetComponent<engine::Text>()) {
        EXPECT_EQ(label->text(), "+" + std::to_string(Panel().xpRandom));
      }
    }
    EXPECT_FALSE(Shown(AccionesVisita::kPanel));
    EXPECT_FALSE(GameManager::Current().estaSaludandoVisita) << "the visited pet may wander again";
    EXPECT_TRUE(Controller().puedeInteractuar);
    EXPECT_TRUE(RoomListClickable());
    auto* body = runtime->FindWithTag("Mascota")->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->isKinematic(), c.heldStill);
    // In the stored save at once, as a restart reads it.
    EXPECT_GE(Saves(), 1);
    // Read back from storage and not from memory, so a counter raised without a save fails here.
    EXPECT_EQ(StoredRecord().*c.stored, counted + 1);
    EXPECT_EQ(StoredRecord().Coins, coins + paid);
    // Each case needs an unvisited home, so the fixture is rebuilt by hand. Ending on SetUp keeps
    // the calls paired, as the framework runs TearDown once more after the test body.
    TearDown();
    SetUp();
  }
}

// One paid action a visit: another room of the visited home opens no second panel, and the kiss's pay and
// count are in the stored save a restart reads.
TEST_F(VisitActions, AKissIsPaidOncePerVisitAndKeptForTheNextRun) {
  Visit();
  // The pay is random, so the test keeps the coins from before the press and later expects exactly
  // that sum plus what was paid.
  const std::int32_t coins = DataInicialization::coins(), kisses = Data().numbesosvecino;
  Tap("Kiss");
  const int paid = DataInicialization::coins() - coins;
  ASSERT_GE(paid, 10);
  ASSERT_LE(paid, 39);
  // The waits are the ones Visit uses, so a second panel would have had the same time to appear as
  // the first.
  Open("Room52");
  WaitForFade();
  runtime->RunFrames(60);
  EXPECT_FALSE(Shown(AccionesVisita::kPanel)) << "no second action panel in this visit";
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.Coins, coins + paid);
  EXPECT_EQ(stored.numbesosvecino, kisses + 1);
}

TEST_F(VisitActions, TheWavePaysNothingAndStaysInTheHome) {
  Visit();
  const std::int32_t coins = DataInicialization::coins();
  const float health = Data().salud;
  // The wave must not save, so this record is still the reference for the counters after the
  // press.
  const SAVEDATA before = StoredRecord();
  Tap("Leave");
  runtime->RunFrames(3);
  EXPECT_EQ(DataInicialization::coins(), coins);
  EXPECT_FLOAT_EQ(Data().salud, health);
  // Live counters are compared with the stored ones as sums: with no paid action, none of the five
  // may have moved.
  EXPECT_EQ(Data().numfelizvecino + Data().numbesosvecino + Data().numbailevecino + Data().numpeleasvecino +
                Data().numbanovecino,
            before.numfelizvecino + before.numbesosvecino + before.numbailevecino + before.numpeleasvecino +
                before.numbanovecino);
  EXPECT_FALSE(Shown(AccionesVisita::kPanel));
  EXPECT_FALSE(GameManager::Current().estaSaludandoVisita);
  EXPECT_EQ(runtime->ActiveScene().name(), "Room51");
  // Exactly zero, which works because Visit forgot the saves made while the home was set up.
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(RoomListClickable()) << "the visited home's other rooms can be reached";
}

TEST_F(VisitActions, CoinsAndExperienceStayWithinTheirBoundsOverManyDraws) {
  Visit();
  std::set<int> coins, points;
  for (int i = 0; i < 600; ++i) {
    // The method is called directly, since a press hides the panel and could not be repeated 600
    // times in one visit.
    Panel().Pelear();
    coins.insert(Panel().coinsRandom);
    points.insert(Panel().xpRandom);
  }
  // A set is sorted, so begin is the lowest draw and rbegin the highest.
  EXPECT_EQ(*coins.begin(), 10);
  EXPECT_EQ(*coins.rbegin(), 39);
  // From 10 to 39 there are 30 values, so this size means each of them came up; likewise 5 to 19
  // gives the 15 below.
  EXPECT_EQ(coins.size(), 30u);
  EXPECT_EQ(*points.begin(), 5);
  EXPECT_EQ(*points.rbegin(), 19);
  EXPECT_EQ(points.size(), 15u);
  EXPECT_GT(Data().salud, 100) << "health is added with no upper limit";
}

TEST_F(VisitActions, TheVisitedPetWandersOnlyOutsideAMeetingAndNotInTheLastRooms) {
  struct Case {
    int room;
    bool meeting;
    bool drawsATarget;
    float target;
  };
  // Room 60 outside a meeting draws a target, room 70 does not although no meeting is on, and room
  // 60 during a meeting does not either.
  for (const Case& c : {Case{60, false, true, 25}, Case{70, false, false, 0}, Case{60, true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << (c.meeting ? " meeting" : ""));
    Visit();
    // Visit leaves the meeting flag on, so the cases without a meeting have to switch it off here.
    GameManager::Current().estaSaludandoVisita = c.meeting;
    Navigation().AjustaHabitacion(c.room);
    engine::GameObject* visited = runtime->FindWithTag("MascotaForanea");
    auto* walker = visited->GetComponent<AnimationManagerMascotaForanea>();
    ASSERT_NE(walker, nullptr);
    std::vector<std::pair<int, int>> asked;
    // Replaces the random draw and notes each range asked for. A range starting at 1 gives 50, any
    // other its upper end, so the target range of -5 to 25 gives 25, the value in the first case.
    walker->draw = [&](int low, int high) {
      asked.emplace_back(low, high);
      return low == 1 ? 50 : high;
    };
    const float startX = visited->transform().position().x;
    runtime->RunFrames(2);
    const bool drewTarget = std::find(asked.begin(), asked.end(), std::pair{-5, 25}) != asked.end();
    EXPECT_EQ(drewTarget, c.drawsATarget);
    // Where no target is drawn the field stays at 0, which the other two cases expect.
    EXPECT_FLOAT_EQ(walker->posicionRandomACaminar, c.target);
    if (c.meeting) {
      EXPECT_TRUE(asked.empty());
      EXPECT_FLOAT_EQ(visited->transform().position().x, startX) << "no walk while the pets meet";
    }
    TearDown();
    SetUp();
  }
}

// The kiss in a visited home: the visited pet turns once to face the player's, both show their meeting
// faces, and once the kiss has played the visited pet has its own face and lashes back.
TEST_F(VisitActions, AKissTurnsTheVisitedPetOnceAndGivesTheFacesBack) {
  Visit();
  engine::GameObject& visited = *runtime->FindWithTag("MascotaForanea");
  // The sign of the x scale is the side the pet faces, so one turn shows as the negated value.
  const float facing = visited.transform().localScale().x;
  // Gives the name of the sprite a face part shows, or an empty text when the part has no renderer
  // or no sprite.
  const auto eye = [](const engine::GameObject& figure, const char* part) {
    auto* r = figure.transform()
                  .Find(std::string("PetFace/") + part)
                  ->gameObject()
                  .GetComponent<engine::SpriteRenderer>();
    return r && r->sprite() ? r->sprite()->name() : std::string();
  };
  Tap("Kiss");
  runtime->RunFrames(10);
  EXPECT_FLOAT_EQ(visited.transform().localScale().x, -facing);
  EXPECT_EQ(eye(visited, "PetEyeLeft"), "OjoFeliz");
  EXPECT_EQ(eye(visited, "PetMouth"), "BocaKiss");
  EXPECT_EQ(eye(*runtime->FindWithTag("Mascota"), "PetMouth"), "BocaKiss");
  auto* lash =
      visited.transform().Find("PetFace/PetEyelashLeft")->gameObject().GetComponent<engine::SpriteRenderer>();
  // The lash is switched off, not given another sprite, while the happy eye is shown.
  EXPECT_FALSE(lash->enabled());
  // 330 more frames, enough for the kiss to play out and the faces to be given back.
  runtime->RunFrames(5 * 60 + 30);
  EXPECT_FLOAT_EQ(visited.transform().localScale().x, -facing) << "never turned back";
  const MascotaForanea& kept = *visited.GetComponent<MascotaForanea>();
  // The pet's own eye is whatever its component kept; with none kept, the empty name matches what
  // the lambda gives for no sprite.
  EXPECT_EQ(eye(visited, "PetEyeLeft"), kept.spriteOjoActual ? kept.spriteOjoActual->name() : "");
  EXPECT_TRUE(lash->enabled());
  EXPECT_NE(visited.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Kiss");
}

// The visited pet's hover: between -1.66 and -1.26 at 3.5 rad/s.
TEST_F(VisitActions, AWingedVisitedPetHoversFaster) {
  Visit();
  // With the meeting over the visited pet moves again; during one it would not.
  GameManager::Current().estaSaludandoVisita = false;
  engine::GameObject& visited = *runtime->FindWithTag("MascotaForanea");
  // Every draw gives its lower bound, so the pet's random choices are the same on each run.
  visited.GetComponent<AnimationManagerMascotaForanea>()->draw = [](int low, int) { return low; };
  // An object under PetWings is all it takes here for the pet to count as winged.
  runtime->ActiveScene().CreateObject("Wings", visited.transform().Find("PetTop/PetWings"));
  for (int frame = 0; frame < 60; ++frame) {
    runtime->RunFrames(1);
    // The middle height is -1.46 and the swing 0.2, which gives the two bounds above. Checking
    // each frame against the engine's clock tests the phase as well as the range.
    EXPECT_NEAR(visited.transform().position().y, -1.46f + 0.2f * std::sin(3.5f * engine::Time::time()),
                1e-4);
  }
}

class VisitActionsScreenshot : public VisitActions {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already set in the environment. It has to be set
    // before SDL starts its video.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The same size as the offscreen backend in the test, so the layout and the picture agree.
    engine::Screen::SetSize(720, 960);
    VisitActions::SetUp();
  }
};

TEST_F(VisitActionsScreenshot, ThePanelOverTheVisitedHome) {
  auto backend = engine::SdlRenderBackend::Offscreen(720, 960);
  // The plain pointer is taken before the move, because the unique_ptr is empty afterwards and the
  // picture is still needed for the comparison.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Visit(std::move(backend));
  runtime->RunFrames(30);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "visit_action_panel"));
}

}  // namespace
}  // namespace game
