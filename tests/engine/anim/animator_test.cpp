// The state machine as the pet uses it: triggers, exit times, offsets, layer weights, state callbacks.
#include "engine/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_components.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace {

using ::testing::ElementsAre;

// The registry creates the behaviours, so they reach the running test's log through this pointer;
// while it is null, nothing is written.
std::vector<std::string>* journal = nullptr;

// Writes "<state> <enter|update|exit> <layer> <normalised time>" for the states it sits on.
class Journal final : public engine::StateMachineBehaviour {
 public:
  // The three callbacks share Note for the log line, which holds state, event and layer, as in
  // "Idle enter 0". The normalised time goes to lastTime instead.
  void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override {
    Note(a, s, "enter", layer);
  }
  void OnStateUpdate(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override {
    Note(a, s, "update", layer);
    // Only updates store the time, so after a state is entered again this still holds the value
    // from its previous stay until the next update.
    lastTime = s.normalizedTime;
  }
  void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override {
    Note(a, s, "exit", layer);
  }
  // A behaviour without a "quiet" field in the controller data is logged. The face layer's Plain
  // state sets it, which keeps layer 1 out of the exact call lists the tests compare.
  void ReadFields(const nlohmann::json& fields) override { quiet = fields.value("quiet", false); }
  float lastTime = 0;
  bool quiet = false;
  engine::GameObject* owner = nullptr;

 private:
  void Note(engine::Animator& a, const engine::AnimatorStateInfo& s, const char* what, int layer) {
    // Recorded before the quiet check, so a quiet behaviour still tells which object its callbacks
    // came from.
    owner = &a.gameObject();
    if (journal && !quiet) journal->push_back(s.name + " " + what + " " + std::to_string(layer));
  }
};

// Half a second per clip: the body idles, walks on "WalkingPet", returns on "MovingBody"; greeting
// plays once and goes back at its end; the sad face layer starts at weight 0.
constexpr const char* kPetController = R"({
  "parameters": [{"name": "MovingBody", "type": "Trigger"}, {"name": "WalkingPet", "type": "Trigger"},
                 {"name": "PetGreeting", "type": "Trigger"}, {"name": "Sad", "type": "Bool"},
                 {"name": "WalkSpeed", "type": "Float", "default": 1}],
  "layers": [
    {"name": "Body", "defaultState": "Idle",
     "states": [{"name": "Idle", "clip": {"length": 0.5, "curves": [
                   {"path": "Mouth", "property": "SpriteRenderer.color.a", "keys": [[0, 1]]},
                   {"path": "", "property": "localPosition.y", "keys": [[0, 0]]}]},
                 "behaviours": [{"type": "Journal"}]},
                {"name": "Walk", "clip": {"length": 0.5, "curves": [
                   {"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1]]},
                   {"path": "Shadow", "property": "active", "keys": [[0, false]]}]},
                 "speedParameter": "WalkSpeed", "behaviours": [{"type": "Journal"}]},
                {"name": "Greet", "clip": {"length": 0.5, "loop": false}, "behaviours": [{"type": "Journal"}]}],
     "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "WalkingPet"}]},
                     {"from": "Any", "to": "Idle", "conditions": [{"parameter": "MovingBody"}]},
                     {"from": "Idle", "to": "Greet", "conditions": [{"parameter": "PetGreeting"}], "offset": 0.4},
                     {"from": "Greet", "to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Face", "weight": 1,
     "states": [{"name": "Plain", "behaviours": [{"type": "Journal", "quiet": true}]},
                {"name": "SadFace", "clip": {"length": 0.5, "curves": [
                   {"path": "Mouth", "property": "SpriteRenderer.color.a", "keys": [[0, 0]]}]},
                 "behaviours": [{"type": "Journal"}]}],
     "transitions": [{"from": "Plain", "to": "SadFace", "conditions": [{"parameter": "Sad", "mode": "If"}]}]},
    {"name": "Mood", "states": [{"name": "Hovering", "clip": {"length": 0.5, "curves": [
                   {"path": "", "property": "localPosition.y", "keys": [[0, 2]]}]},
                 "behaviours": [{"type": "Journal"}]}]}
  ]})";

// A pet with a Mouth and a Shadow child, driven by kPetController on a clock the test steps by
// hand. Assertions can name exact times because no real time passes.
class AnimatorTest : public ::testing::Test {
 protected:
  // Each frame is 0.1 s, so a half-second clip at speed 1 gains 0.1 / 0.5 = 0.2 of normalised time
  // per frame. The frame counts and expected times in the tests rest on this step.
  AnimatorTest() : runtime(std::make_unique<engine::ManualClock>(0.1)) {
    journal = &log;
    // The controller data names its behaviours by the type "Journal", so the name is registered
    // before that data is parsed and attached.
    engine::StateBehaviourRegistry::Global().Register<Journal>("Journal");
    controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kPetController));
    pet = &runtime.CreateObject("Mascota");
    // The curves find their targets by path, so the child names must match the "Mouth" and
    // "Shadow" of the controller data. The mouth also needs a SpriteRenderer, whose alpha is
    // animated.
    mouth = &runtime.CreateObject("Mouth", &pet->transform()).AddComponent<engine::SpriteRenderer>();
    shadow = &runtime.CreateObject("Shadow", &pet->transform());
    animator = &pet->AddComponent<engine::Animator>();
    animator->SetController(controller);
  }
  // Runs before the members go. The log is declared last and so destroyed first; a callback during
  // the runtime's teardown would otherwise write into a dead vector.
  ~AnimatorTest() override { journal = nullptr; }
  void Frames(int n) { runtime.RunFrames(n); }
  std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }

  engine::Runtime runtime;
  std::shared_ptr<engine::AnimatorController> controller;
  // The runtime owns these objects and components; the pointers are borrowed and hold only while
  // it lives.
  engine::GameObject* pet = nullptr;
  engine::SpriteRenderer* mouth = nullptr;
  engine::GameObject* shadow = nullptr;
  engine::Animator* animator = nullptr;
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggersMoveTheMachineAndAreSpentByTheTransition) {
  Frames(1);
  EXPECT_EQ(State(), "Idle");
  animator->SetTrigger("WalkingPet");
  Frames(1);
  EXPECT_EQ(State(), "Walk");
  animator->SetTrigger("MovingBody");
  // Both triggers are pending in Walk, but only MovingBody has a transition that applies there. A
  // layer takes one transition in this frame, so WalkingPet is left for the next one, now from
  // Idle.
  animator->SetTrigger("WalkingPet");
  Frames(1);
  EXPECT_EQ(State(), "Idle") << "any-state transitions are checked first";
  Frames(1);
  EXPECT_EQ(State(), "Walk") << "the unspent trigger stayed pending";
  animator->SetTrigger("PetGreeting");
  Frames(3);
  EXPECT_EQ(State(), "Walk") << "no transition from Walk uses it, so it waits";
  animator->ResetTrigger("PetGreeting");
  animator->SetTrigger("MovingBody");
  // The first frame returns to Idle and the second would go on to Greet if the greeting were still
  // pending, so one frame would not prove the reset.
  Frames(2);
  EXPECT_EQ(State(), "Idle") << "a reset trigger never fires";
}

TEST_F(AnimatorTest, StateChangeCallsExitOfTheOldStateBeforeEnterOfTheNew) {
  // The first frame enters the states and the second updates them; clearing the log afterwards
  // leaves just the calls of the change.
  Frames(2);
  log.clear();
  animator->SetTrigger("WalkingPet");
  Frames(2);
  // In the frame of the change layer 0 gets exit and enter but no update for either state, while
  // layer 2 updates as usual. Walk's first update comes one frame later.
  EXPECT_THAT(log, ElementsAre("Idle exit 0", "Walk enter 0", "Hovering update 2", "Walk update 0",
                               "Hovering update 2"));
}

TEST_F(AnimatorTest, FirstUpdateEntersEveryLayerAndWeightZeroLayersStillRunCallbacks) {
  // The Mood layer gives no weight in its data and reads as 0, unlike the Face layer, which asks
  // for 1.
  EXPECT_EQ(animator->GetLayerWeight(2), 0);
  Frames(2);
  EXPECT_THAT(log, ElementsAre("Idle enter 0", "Hovering enter 2", "Idle update 0", "Hovering update 2"));
  EXPECT_EQ(animator->GetBehaviour<Journal>("Idle")->owner, pet) << "callbacks are given the owner";
  // Hovering keys the height at 2, so a 0 here shows that its callbacks ran without its clip being
  // applied.
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, 0) << "a layer of weight 0 animates nothing";
}

TEST_F(AnimatorTest, LayerWeightsReadBackExactly) {
  // Compared with EXPECT_EQ, not a tolerance: a weight such as 0.9f must come back as the very
  // float that was set.
  for (float w : {0.0f, 0.9f, 1.0f, 0.25f}) {
    animator->SetLayerWeight(2, w);
    EXPECT_EQ(animator->GetLayerWeight(2), w);
  }
  animator->SetLayerWeight(1, 0.5f);
  EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
  EXPECT_EQ(animator->GetLayerWeight(9), 0) << "an unknown layer reads as 0";
}

TEST_F(AnimatorTest, NumbersBlendByLayerWeightAndDiscreteValuesComeFromTheTopLayer) {
  animator->SetLayerWeight(2, 1);
  Frames(1);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, 2) << "the hovering layer overrides the body";
  // Half of the hovering height over the body's: 0 * 0.5 + 2 * 0.5 = 1.
  animator->SetLayerWeight(2, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, 1);
  animator->SetBool("Sad", true);
  Frames(1);
  EXPECT_EQ(mouth->color().a, 0) << "the face layer animates the mouth over the body";
  // The machine stays in SadFace; only its influence goes, so the alpha of 1 keyed by Idle on the
  // body layer shows through.
  animator->SetLayerWeight(1, 0);
  Frames(1);
  EXPECT_EQ(mouth->color().a, 1) << "at weight 0 the body's value shows again";
  animator->SetTrigger("WalkingPet");
  // One frame is enough because a state's clip is already applied in the frame that enters it.
  Frames(1);
  EXPECT_FALSE(shadow->activeSelf()) << "the walk hides the shadow";
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneAndFollowsTheSpeedParameter) {
  animator->SetTrigger("WalkingPet");
  // The first frame enters Idle and the second spends the trigger, which leaves Walk at time 0.
  // The ten frames after it then give 10 * 0.2 = 2.
  Frames(2);
  Frames(10);
  const float before = animator->GetBehaviour<Journal>("Walk")->lastTime;
  EXPECT_NEAR(before, 2.0f, 1e-3f) << "ten frames of 0.1 s over a 0.5 s clip";
  // Doubles the step from here on without rescaling the time already played: 2 + 5 * 0.1 * 2 / 0.5
  // = 4.
  animator->SetFloat("WalkSpeed", 2);
  Frames(5);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f, 1e-3f);
}

TEST_F(AnimatorTest, ExitTimeEndsAStateAndOffsetStartsItPartWay) {
  Frames(1);
  log.clear();
  animator->SetTrigger("PetGreeting");
  Frames(1);
  // The entering frame adds no time of its own, so the transition's offset reads back unchanged.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
  // Two steps bring the time to 0.4 + 2 * 0.2 = 0.8, still short of the exit time.
  Frames(2);
  EXPECT_EQ(State(), "Greet");
  // The next step reaches 1. The second frame leaves room for a sum that rounds just below 1, and
  // Idle holds in either case, as no trigger is pending.
  Frames(2);
  EXPECT_EQ(State(), "Idle") << "left once its normalised time reached 1";
  EXPECT_EQ(log.front(), "Idle exit 0");
  EXPECT_EQ(log[1], "Greet enter 0");
}

TEST_F(AnimatorTest, PlayByNameSwitchesAtTheNextUpdate) {
  Frames(1);
  // Layer -1 leaves the layer to be found from the state's name. No trigger or transition is
  // involved, and 0.5 is the normalised time to start at.
  animator->Play("Greet", -1, 0.5f);
  EXPECT_EQ(State(), "Idle");
  Frames(1);
  EXPECT_EQ(State(), "Greet");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  // The same search finds this state on the face layer, though its "Sad" condition was never set.
  animator->Play("SadFace");
  Frames(1);
  EXPECT_EQ(State(1), "SadFace");
}

TEST_F(AnimatorTest, ReactivationRestartsFromTheDefaultStateAndDisablingHoldsIt) {
  animator->SetTrigger("WalkingPet");
  Frames(3);
  // Disabling the component freezes the machine where it is, in contrast to deactivating the whole
  // object below, which sends it back to the default state.
  animator->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(State(), "Walk");
  animator->SetEnabled(true);
  pet->SetActive(false);
  pet->SetActive(true);
  // Read before any frame runs: the reset happens with the reactivation itself, while the enter
  // callback checked below comes with the next frame.
  EXPECT_EQ(State(), "Idle");
  log.clear();
  Frames(1);
  EXPECT_EQ(log.front(), "Idle enter 0");
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTheMachine) {
  Frames(1);
  runtime.time().timeScale = 0;
  // Set while time stands still, the trigger is neither spent nor lost: it fires in the first
  // frame after the scale returns to 1.
  animator->SetTrigger("WalkingPet");
  log.clear();
  Frames(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(State(), "Idle");
  runtime.time().timeScale = 1;
  Frames(1);
  EXPECT_EQ(State(), "Walk");
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviourInstances) {
  engine::ComponentRegistry registry;
  engine::RegisterAnimComponents(registry);
  auto& friendPet = runtime.Instantiate(*pet);
  auto* other = friendPet.GetComponent<engine::Animator>();
  ASSERT_TRUE(other);
  EXPECT_NE(other->GetBehaviour<Journal>("Idle"), animator->GetBehaviour<Journal>("Idle"));
  // The owner is filled in by the callbacks, so a frame must pass before the two instances can be
  // told apart by it.
  Frames(1);
  EXPECT_EQ(other->GetBehaviour<Journal>("Idle")->owner, &friendPet);
  EXPECT_EQ(animator->GetBehaviour<Journal>("Idle")->owner, pet);
}

// Each case is a minimal controller paired with a fragment of the expected message, so the rest of
// the wording may change freely.
TEST_F(AnimatorTest, BrokenControllerDataIsRefusedWithItsReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  for (
      const Case& c :
      {Case{R"({"layers": []})", "no layers"},
       Case{
           R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]}]})",
           "unknown state"},
       Case{R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
            "neither conditions"},
       Case{
           R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "nope", "keys": []}]}}]}]})",
           "unknown property"},
       Case{
           R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "active", "keys": [[0, 3]]}]}}]}]})",
           "true or false"}}) {
    try {
      engine::AnimatorController::FromJson(nlohmann::json::parse(c.json));
      // Reached only when the data was accepted; the message names the JSON that got through. An
      // exception of another type is not caught here and fails the test as well.
      ADD_FAILURE() << c.json;
    } catch (const engine::AnimationError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.reason));
    }
  }
}

TEST_F(AnimatorTest, ClipsSwitchComponentsByClassName) {
  auto clipController = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
    "layers": [{"states": [{"name": "Off", "clip": {"curves": [
      {"path": "Mouth", "property": "SpriteRenderer.enabled", "keys": [[0, false]]}]}}]}]})"));
  // Replaces the fixture's controller on an animator that already has one. The new one names no
  // default state and starts in Off, its only state.
  animator->SetController(clipController);
  Frames(1);
  EXPECT_FALSE(mouth->enabled());
}

}  // namespace
