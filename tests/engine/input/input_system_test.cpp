// The input state as game code reads it, fed by input scripts frame by frame.
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/app_focus.h"

namespace engine {
namespace {

// Feeds scripted events to an InputSystem inside a real Runtime and checks what the static Input
// calls report after each Step. Script frames count from 0, so the first Step plays frame 0. State
// such as "down" or "up" lasts one frame, which is why the tests read it between Steps. The last
// test uses the same runtime to check how behaviours hear about background changes.
class InputSystemTest : public ::testing::Test {
 protected:
  void Run(const char* script) { input_->SetScript(ScriptedInput::Parse(script)); }
  Runtime runtime_;
  // Declared after runtime_ because its initialiser adds the system to that runtime; the reference
  // returned is kept as a plain pointer that owns nothing.
  InputSystem* input_ = &runtime_.AddSystem<InputSystem>(runtime_);
};

TEST_F(InputSystemTest, TapIsDownOneFrameAndUpTheNext) {
  Run(R"([{"frame": 1, "type": "tap", "x": 100, "y": 200}])");
  struct Seen {
    bool down, held, up;
  };
  std::vector<Seen> seen;
  for (int i = 0; i < 4; ++i) {
    runtime_.Step();
    seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)});
  }
  // The tap belongs to frame 1: the first Step shows nothing, the second the press, the third the
  // release, and the fourth nothing again.
  EXPECT_FALSE(seen[0].down || seen[0].held || seen[0].up);
  EXPECT_TRUE(seen[1].down && seen[1].held && !seen[1].up);
  EXPECT_TRUE(!seen[2].down && !seen[2].held && seen[2].up);
  EXPECT_FALSE(seen[3].down || seen[3].held || seen[3].up);
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
}

TEST_F(InputSystemTest, DragMovesThePrimaryPointerWithDeltas) {
  Run(R"([{"frame": 0, "type": "down", "x": 10, "y": 10},
          {"frame": 1, "type": "move", "x": 30, "y": 15},
          {"frame": 1, "type": "move", "x": 40, "y": 20},
          {"frame": 2, "type": "up", "x": 40, "y": 20}])");
  runtime_.Step();
  runtime_.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Both moves of frame 1 add up to one delta: from (10, 10) to (40, 20) is (30, 10).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 10}));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kMoved);
  runtime_.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kEnded);
}

TEST_F(InputSystemTest, MultiTouchOffLetsOnlyTheFirstFingerThrough) {
  Run(R"([{"frame": 0, "type": "down", "x": 10, "y": 10, "pointer": 1},
          {"frame": 1, "type": "down", "x": 90, "y": 90, "pointer": 2},
          {"frame": 2, "type": "up", "x": 90, "y": 90, "pointer": 2}])");
  Input::SetMultiTouchEnabled(false);
  runtime_.Step();
  runtime_.Step();
  // The second finger is ignored altogether: it is not counted, does not move the mouse position,
  // and its lifting in frame 2 does not release the button held by the first.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
  runtime_.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::SetMultiTouchEnabled(true);
  // Goes straight to the state without a Step. Pointer 1 is still down, so pointer 3 makes two
  // touches.
  input_->state().PointerDown(3, {5, 5});
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputSystemTest, KeysTextAndTheBackKey) {
  Run(R"([{"frame": 0, "type": "text", "text": "Añ"},
          {"frame": 0, "type": "key", "key": "backspace"},
          {"frame": 1, "type": "key", "key": "Escape"},
          {"frame": 2, "type": "keydown", "key": "E"}])");
  runtime_.Step();
  // A backspace key press arrives in the typed text as '\b', after the text event of the same
  // frame.
  EXPECT_EQ(Input::inputString(), "Añ\b");
  runtime_.Step();
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  EXPECT_EQ(Input::inputString(), "");
  runtime_.Step();
  EXPECT_TRUE(Input::GetKeyDown("e"));
  // A "key" event is a whole press: Escape went down in frame 1 and comes up in frame 2. The
  // "keydown" of E has no release, so it stays held afterwards.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::kEscape));
  runtime_.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::kE));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::kE));
}

TEST_F(InputSystemTest, TimedEventsAndBadScripts) {
  Run(R"([{"time": 0.05, "type": "down", "x": 1, "y": 2}])");
  runtime_.Step();  // 1/60 s
  runtime_.Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Two steps reach 2/60 s, about 0.033, short of 0.05; the third reaches 3/60 s and the press
  // appears.
  runtime_.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // In order: not an array, an entry that is no object, an event without a frame or time, an
  // unknown type, an unknown key, and cut-off JSON.
  for (const char* bad : {"{}", "[1]", R"([{"type": "down"}])", R"([{"frame": 1, "type": "jump"}])",
                          R"([{"frame": 1, "type": "key", "key": "F13"}])", "[{"}) {
    EXPECT_THROW(ScriptedInput::Parse(bad), std::runtime_error) << bad;
  }
}

// Hears the app leave for the background and come back, as the window reports it.
class PauseListener : public Behaviour {
 public:
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

TEST_F(InputSystemTest, BehavioursHearTheAppGoToTheBackgroundOnceAChange) {
  GameObject& shown = runtime_.CreateObject("Shown");
  auto& listener = shown.AddComponent<PauseListener>();
  GameObject& hidden = runtime_.CreateObject("Hidden");
  auto& asleep = hidden.AddComponent<PauseListener>();
  // Made inactive before the first Step, so this listener must hear neither change.
  hidden.SetActive(false);
  runtime_.Step();
  AppFocus::SetInBackground(true);
  AppFocus::SetInBackground(true);  // minimised after losing the focus: one change
  runtime_.Step();
  // A further Step with the state unchanged must not report the pause again.
  runtime_.Step();
  AppFocus::SetInBackground(false);
  runtime_.Step();
  EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(asleep.heard.empty());
  EXPECT_FALSE(AppFocus::InBackground());
}

}  // namespace
}  // namespace engine
