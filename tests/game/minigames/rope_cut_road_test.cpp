// The rope game as the player plays it from the minigame lobby: the menu, the levels open by the
// stored progress, ropes of hinged links that a swipe cuts, the strawberry's pickups, traps and goal,
// and the next level that opens for good.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_random.h"
#include "game/minigames/rope/rope_levels.h"
#include "game/minigames/rope/rope_menus.h"
#include "game/minigames/rope/rope_play.h"
#include "tests/game/minigames/minigame_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Waits are counted in frames, so 5 * kFps allows 300 steps.
constexpr int kFps = 60;

// The tests set the stored progress first, then open a scene, and act only through injected input
// or taps where they play. Links and the strawberry are looked up anew at each call, since cutting
// changes the set of links and opening a level replaces the scene.
class RopeCutRoad : public testing::MinigameFixture {
 protected:
  // Replaces the whole stored record, with 40 coins as the balance the winning test compares at
  // its end. It has to run before the selection opens, since the selection takes its open levels
  // from this record.
  void StoreLevel(int stored) {
    SAVEDATA save = PlayerSave(40);
    save.currentSTLevel = stored;
    StoreSave(save);
  }
  // Starts a runtime only when there is none, so a test can start one with its own backend first
  // and then open several levels in it.
  void OpenLevel(int level) {
    if (!runtime) Start();
    Open(RopeLevelScene(level));
    runtime->RunFrames(2);
  }
  // A missing button counts as closed, so a false result does not tell an absent button from a
  // disabled one.
  bool IsOpen(std::size_t level) const {
    engine::GameObject* button = FindAny("Level" + std::to_string(level) + "Button");
    return button && button->GetComponent<engine::Button>()->interactable();
  }
  // Unlike IsOpen this needs the button to exist, as the lookup is used without a null check.
  bool Pulses(std::size_t level) const {
    return FindAny("Level" + std::to_string(level) + "Button")->GetComponent<ButtonPulse>() != nullptr;
  }
  // The list is a snapshot: take a new one after a swipe, because a cut link leaves the set.
  std::vector<engine::GameObject*> Links() const {
    std::vector<engine::GameObject*> links;
    for (engine::Rigidbody2D* body : runtime->FindObjectsOfType<engine::Rigidbody2D>())
      if (body->gameObject().CompareTag("Link")) links.push_back(&body->gameObject());
    return links;
  }
  // Valid only while a level scene is open, since the found player is dereferenced directly.
  engine::GameObject& Strawberry() const { return runtime->FindObjectOfType<TargetPlayer>()->gameObject(); }
  // The finger held down at `from` and moved to `to` over `frames` frames, then lifted.
  void Swipe(engine::Vector3 from, engine::Vector3 to, int frames) {
    // Tests give world positions but the pointer works in screen points. Both ends are converted
    // once, before the first step, so the path stays straight on the screen.
    auto screen = [](engine::Vector3 world) {
      const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
      return engine::Vector2{s.x, s.y};
    };
    const engine::Vector2 a = screen(from), b = screen(to);
    // The press gets a step of its own, so the game sees the finger down at the start before it
    // moves.
    input->Inject([a](engine::InputState& state) { state.PointerDown(0, a); });
    runtime->Step();
    // Counting from 1 makes the last move land exactly on the end: with 30 frames, t runs from
    // 1/30 to 1. With 0 frames the loop is skipped, nothing is divided by zero, and only the press
    // and the lift remain.
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      const engine::Vector2 at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      input->Inject([at](engine::InputState& state) { state.PointerMove(0, at); });
      runtime->Step();
    }
    input->Inject([b](engine::InputState& state) { state.PointerUp(0, b); });
    runtime->Step();
  }
  bool Shows(std::string_view name) { return Shown(name); }
};

TEST_F(RopeCutRoad, TheSelectionOpensTheLevelsUpToTheStoredOneAndPulsesTheHighest) {
  struct Case {
    int stored;
    std::size_t open;  // levels 1 to this are clickable
    std::size_t pulsing;
  };
  // The two ends are the edge cases: a stored 0 still opens level 1, and a stored value one past
  // the last level opens and pulses the last one.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{5, 5, 5},
                        Case{kRopeLevelCount + 1, kRopeLevelCount, kRopeLevelCount}}) {
    SCOPED_TRACE(c.stored);
    runtime.reset();
    StoreLevel(c.stored);
    // Created inside the loop and before the scene opens, so it catches this case's message and
    // cannot be satisfied by an earlier one.
    engine::LogCapture log;
    Open(std::string(scenes::kRopeCutLevelSelection));
    EXPECT_TRUE(log.Contains("Tu nivel actual es: " + std::to_string(c.stored)));
    EXPECT_EQ(TextOf("TextoLevelSelection")->text(), "Choose a level");
    // With 5 stored, levels 1 to 5 can be clicked, 6 cannot, and only 5 pulses.
    for (std::size_t level = 1; level <= kRopeLevelCount; ++level) {
      EXPECT_EQ(IsOpen(level), level <= c.open) << "level " << level;
      EXPECT_EQ(Pulses(level), level == c.pulsing) << "level " << level;
    }
    EXPECT_TRUE(Shows("PanelPage1"));
    EXPECT_FALSE(Shows("PanelPage2"));
  }
}

TEST_F(RopeCutRoad, AnUnreadableSaveOpensOnlyTheFirstLevelAndKeepsTheSceneTexts) {
  // Text that is no record at all, so reading the save fails while the key itself is present.
  GameServices::Prefs().SetString("SaveData", "no save");
  engine::LogCapture log;
  Open(std::string(scenes::kRopeCutLevelSelection));
  EXPECT_TRUE(log.Contains("cannot read the stored save"));
  // The label keeps the range written in the scene instead of the translated "Choose a level" seen
  // with a readable save.
  EXPECT_EQ(TextOf("TextoLevelSelection")->text(), "1 - " + std::to_string(kRopeLevelCount));
  EXPECT_TRUE(IsOpen(1));
  EXPECT_FALSE(IsOpen(2));
}

// Resources where level 2's record does not read and level 3's names a piece the content lacks: those
// two stay closed, the others open as stored.
TEST_F(RopeCutRoad, ALevelWhoseRecordDoesNotReadStaysClosed) {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(PETHOUSE_BINARY_DIR) / "resources" / "Minigames" / "Rope";
  // The process id keeps test processes running at the same time out of each other's folder; the
  // removal below clears what an earlier run with the same id left.
  const fs::path copy = fs::temp_directory_path() / ("pethouse-rope-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::create_directories(copy / "Minigames" / "Rope" / "Levels");
  // Takes only the files directly in the folder; the level records sit in a subfolder and are
  // copied by name in the next loop.
  for (const auto& entry : fs::directory_iterator(built))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), copy / "Minigames" / "Rope" / entry.path().filename());
  for (int level = 1; level <= kRopeLevelCount; ++level) {
    const std::string name = "Level" + std::to_string(level) + ".json";
    fs::copy_file(built / "Levels" / name, copy / "Minigames" / "Rope" / "Levels" / name);
  }
  // The array and the object are never closed, so parsing fails.
  std::ofstream(copy / "Minigames" / "Rope" / "Levels" / "Level2.json") << "{\"hooks\": [";
  std::string three;
  {
    std::ifstream in(built / "Levels" / "Level3.json");
    three.assign(std::istreambuf_iterator<char>(in), {});
  }
  // 24 is the length of the replaced path, and only its first occurrence changes. If the record no
  // longer names that piece, find returns npos and replace throws, so the test cannot pass by
  // accident.
  three.replace(three.find("Minigames/Rope/TrapPiece"), 24, "Minigames/Rope/NoSuchPiece");
  std::ofstream(copy / "Minigames" / "Rope" / "Levels" / "Level3.json") << three;
  // Has to come before the scene opens, so that the selection reads the altered records.
  engine::assets::Resources::SetSearchFolder(copy);

  StoreLevel(5);
  engine::LogCapture log;
  Open(std::string(scenes::kRopeCutLevelSelection));
  EXPECT_TRUE(log.Contains("Level2\" cannot be read"));
  EXPECT_TRUE(log.Contains("NoSuchPiece"));
  // Going on to 6 also checks the stored limit: 2 and 3 are closed by their records, 6 because
  // only 5 is stored.
  for (std::size_t level = 1; level <= 6; ++level)
    EXPECT_EQ(IsOpen(level), level == 1 || level == 4 || level == 5) << "level " << level;
  // The runtime goes first, then the folder its resources were read from.
  runtime.reset();
  fs::remove_all(copy);
}

// Seven links a rope, each hinged to the one above and the first to its hook; the strawberry hangs
// from the last link of each rope, 0.6 below it.
TEST_F(RopeCutRoad, EachRopeIsAChainOfHingedLinksEndingOnTheStrawberry) {
  struct Case {
    int level;
    std::size_t ropes;
    std::size_t links;
  };
  // The link counts follow from seven links a rope: one rope gives 7, two give 14.
  for (const Case& c : {Case{1, 1, 7}, Case{4, 2, 14}}) {
    SCOPED_TRACE(c.level);
    runtime.reset();
    OpenLevel(c.level);
    const std::vector<engine::GameObject*> links = Links();
    ASSERT_EQ(links.size(), c.links);
    for (engine::GameObject* link : links) {
      auto* joint = link->GetComponent<engine::HingeJoint2D>();
      // Holds for the first link of a rope as well, whose connected body is the hook.
      ASSERT_NE(joint->connectedBody(), nullptr);
      EXPECT_TRUE(joint->isConnected());
    }
    const auto joints = Strawberry().GetComponents<engine::HingeJoint2D>();
    // The strawberry carries one joint for each rope that holds it.
    ASSERT_EQ(joints.size(), c.ropes);
    for (engine::HingeJoint2D* joint : joints) {
      EXPECT_TRUE(joint->connectedBody()->gameObject().CompareTag("Link"));
      EXPECT_EQ(joint->connectedAnchor().y, -0.6f);
      EXPECT_EQ(joint->anchor().x, 0);
    }
    // It may sway, so one second of simulation is allowed half a unit of movement; a strawberry
    // that had come loose would drop much further.
    const float before = Strawberry().transform().position().y;
    runtime->RunFrames(kFps);
    EXPECT_NEAR(Strawberry().transform().position().y, before, 0.5f) << "the ropes hold it";
  }
}

TEST_F(RopeCutRoad, HoldingStillCutsTheLinkAtOnceAndASwipeCutsEveryLinkItCrosses) {
  OpenLevel(8);  // three ropes side by side
  ASSERT_EQ(Links().size(), 23u);
  engine::GameObject* link = Links().front();
  // Zero frames means a press and a lift on the same spot, so no movement can account for the cut.
  Swipe(link->transform().position(), link->transform().position(), 0);
  EXPECT_EQ(Links().size(), 22u) << "cut in the first frame";
  // The height of 2.6 crosses all three ropes, so three links go: 22 - 3 = 19.
  Swipe({-2.7f, 2.6f, 0}, {2.7f, 2.6f, 0}, 30);
  EXPECT_EQ(Links().size(), 19u) << "one link of each rope under the swipe";
  runtime->RunFrames(kFps);
  EXPECT_LT(Strawberry().transform().position().y, -1) << "the strawberry falls";
}

// Level 1 from the lobby: one cut, the strawberry falls through pickups of 5 and 10 into the goal;
// next opens level 2 and stores it, and after a restart the selection shows it open.
TEST_F(RopeCutRoad, WinningTheFirstLevelOpensTheSecondForGood) {
  StoreLevel(0);
  Start();
  Open(scenes::kMinigamesRoom);
  Tap("GoToRopeCut");
  ASSERT_TRUE(ReachScene(scenes::kRopeCutMenu, 240));
  EXPECT_EQ(TextOf("MinigameTitle")->text(), "Strawberry Drop");
  Tap("PlayButton");
  ASSERT_TRUE(ReachScene(scenes::kRopeCutLevelSelection, 240));
  Tap("Level1Button");
  ASSERT_TRUE(ReachScene("Level1ST", 240));
  runtime->RunFrames(10);
  std::vector<int> shown;
  // Level 1 hangs on a single rope of seven links, so cutting one of them is enough to drop the
  // strawberry.
  const engine::Vector3 link = Links()[3]->transform().position();
  Swipe(link, link, 0);
  // The score text is noted only when it changes, and before the panel is checked, so the final
  // value is recorded even if it appears in the same frame as the win.
  ASSERT_TRUE(runtime->RunUntil(
      [&] {
        const std::string score = TextOf("TextoCoinsReward")->text();
        if (shown.empty() || std::to_string(shown.back()) != score) shown.push_back(std::stoi(score));
        return Shows("PanelWin");
      },
      5 * kFps));
  EXPECT_EQ(shown, (std::vector<int>{0, 5, 15}));
  // Searched from the panel down, so a text of the same name elsewhere in the scene cannot be
  // picked up.
  EXPECT_EQ(FindAny("PanelWin")->transform().Find("Score")->gameObject().GetComponent<engine::Text>()->text(),
            "15");
  EXPECT_EQ(FindAny("PanelWin")->transform().Find("Title")->gameObject().GetComponent<engine::Text>()->text(),
            "Level complete!");
  EXPECT_TRUE(Shows("ImagenBloqueo"));

  // Nothing counts after the end.
  const std::optional<RopeLevel> level = ReadRopeLevel(1);
  ASSERT_TRUE(level.has_value());
  // A further pickup is put right on the strawberry; 10 frames later the score must still be 15.
  runtime->Instantiate(level->pickup->root(), Strawberry().transform().position(), engine::Quaternion{});
  runtime->RunFrames(10);
  EXPECT_EQ(TargetPlayer::score(), 15);

  Tap("NextButton");
  ASSERT_TRUE(ReachScene("Level2ST", 240));
  EXPECT_EQ(Links().size(), 7u) << "level 2 plays";
  EXPECT_EQ(StoredRecord().currentSTLevel, 2);
  EXPECT_EQ(StoredRecord().Coins, 40) << "the rope game pays no coins";

  // The runtime is started anew, so the open second level can only come from the stored record.
  Restart();
  Start();
  Open(std::string(scenes::kRopeCutLevelSelection));
  EXPECT_TRUE(IsOpen(2));
  EXPECT_FALSE(IsOpen(3));
}

TEST_F(RopeCutRoad, TheLastLevelLeadsBackToTheSelectionAndStoresNoMoreThanTheLevels) {
  StoreLevel(kRopeLevelCount);
  OpenLevel(kRopeLevelCount);
  // Called directly instead of winning the level, as only the step after the last level matters
  // here: the stored number must stay at the level count, not go one above it.
  runtime->FindObjectOfType<UIMinigameCutManager>()->NextLevel();
  EXPECT_TRUE(ReachScene(scenes::kRopeCutLevelSelection, 240));
  EXPECT_EQ(StoredRecord().currentSTLevel, kRopeLevelCount);
}

TEST_F(RopeCutRoad, TheMenusExitLeavesTheMusicSwitchAlone) {
  // Both settings are tried, because an exit that forced the switch to one value would pass with
  // that value alone.
  for (const bool music : {false, true}) {
    SCOPED_TRACE(music);
    runtime.reset();
    Lenguajes::sonido() = music;
    Open(std::string(scenes::kRopeCutMenu));
    Tap("ExitButton");
    EXPECT_EQ(Lenguajes::sonido(), music);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(ReachScene(scenes::kCity, 240));
  }
}

// The menu's vine sags below the straight line and keeps both ends; one without an end point says so
// every frame and keeps drawing with the last vector it had.
TEST_F(RopeCutRoad, TheCableSagsBetweenItsEndsAndSaysWhenItHasNoEnd) {
  Open(std::string(scenes::kRopeCutMenu));
  auto* cable = runtime->FindObjectOfType<Cable_Procedural_Simple>();
  ASSERT_NE(cable, nullptr);
  engine::LineRenderer& line = *cable->line.Get();
  ASSERT_EQ(line.positionCount(), cable->pointsInLineRenderer);
  const engine::Vector3 start = cable->transform().position();
  const engine::Vector3 end = cable->endPointTransform->transform().position();
  EXPECT_NEAR(line.positions().front().x, start.x, 1e-4f);
  EXPECT_NEAR(line.positions().back().x, end.x, 1e-4f);
  EXPECT_NEAR(line.positions().back().y, end.y, 1e-4f);
  // Integer division gives the index of the middle point, which is compared with the mean height
  // of the two ends, where a straight line would pass.
  const engine::Vector3 middle = line.positions()[static_cast<std::size_t>(line.positionCount() / 2)];
  EXPECT_LT(middle.y, (start.y + end.y) / 2) << "the middle sags";

  // Copied before the end point is cleared, to compare with after the frames without it.
  const engine::Vector3 last = cable->vectorFromStartToEnd;
  cable->endPointTransform = nullptr;
  engine::LogCapture log;
  runtime->RunFrames(3);
  // Three frames give three messages, one for each frame.
  EXPECT_EQ(log.Count("has no end point assigned"), 3);
  EXPECT_EQ(cable->vectorFromStartToEnd.x, last.x);
  EXPECT_EQ(line.positionCount(), cable->pointsInLineRenderer);
}

TEST_F(RopeCutRoad, TheScreensAsThePlayerSeesThem) {
  // The final 0 keeps a video driver already set in the environment; the dummy one is only the
  // default.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The same size as the backend below, and set before the runtime starts. The last line of the
  // test puts 540 by 960 back for the tests that follow in this process.
  engine::Screen::SetSize(270, 480);
  ResetRunRandom(5);  // the menu's vine sways from a drawn phase
  StoreLevel(3);
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Open(std::string(scenes::kRopeCutMenu));
  runtime->RunFrames(30);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rope_menu"));
  Open(std::string(scenes::kRopeCutLevelSelection));
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rope_level_selection"));
  // The runtime is already running, so OpenLevel keeps it, and with it the backend the pictures
  // are read from.
  OpenLevel(4);
  runtime->RunFrames(30);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rope_level"));
  OpenLevel(1);
  const engine::Vector3 link = Links()[3]->transform().position();
  Swipe(link, link, 0);
  ASSERT_TRUE(runtime->RunUntil([&] { return Shows("PanelWin"); }, 5 * kFps));
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rope_win"));
  OpenLevel(3);  // the strawberry swings: cut at the far right, it falls on the spikes
  ASSERT_TRUE(runtime->RunUntil([&] { return Strawberry().transform().position().x > 1.8f; }, 3 * kFps));
  // The link is looked up after the wait, so the press lands where the swinging rope is now.
  Swipe(Links()[2]->transform().position(), Links()[2]->transform().position(), 0);
  ASSERT_TRUE(runtime->RunUntil([&] { return Shows("PanelGameOver"); }, 5 * kFps));
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rope_game_over"));
  runtime.reset();
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace game
