// The small creatures, the thrown projectile and the motion effects, stepped on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render_backend.h"
#include "engine/text/random_source.h"
#include "engine/time/time_state.h"
#include "game/core/world/creatures.h"
#include "game/core/world/motions.h"
#include "game/core/world/throw_simulation.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

// Creatures, a thrown projectile and motion effects run in a fresh runtime whose manual clock
// advances a sixteenth of a second per frame. The fixture installs the game and runs one frame;
// tests then create objects, set their public fields, step, and read positions and flags. Wait
// times are checked from both sides, a little before and a little after the moment, and a fixed
// seed makes the petling's decisions repeatable.
constexpr double kFrame = 1.0 / 16.0;

class CreaturesTest : public ::testing::Test {
 protected:
  CreaturesTest() : runtime(std::make_unique<engine::ManualClock>(kFrame)) {
    InstallGame(runtime, nullptr);
    runtime.Step();
  }
  // The destructor body runs before the members are destroyed, so the reset happens while the
  // runtime still exists.
  ~CreaturesTest() override { ResetAsNewProcess(); }
  // Adding 0.5 rounds to the nearest frame instead of cutting down: 1.4375 s is 23 frames and
  // 0.5625 s is 9.
  void Seconds(double s) { runtime.RunFrames(static_cast<int>(s / kFrame + 0.5)); }
  // Bounds and speed are set before the next step, so the first decision and walk already use
  // them. The random source is the fixture's own, seeded with 42, and the Collider child is the
  // one the falling test looks up by name.
  Petling& MakePetling(float x) {
    auto& go = runtime.CreateObject("Petling");
    go.transform().SetPosition({x, 0, 0});
    runtime.CreateObject("Collider", &go.transform());
    auto& petling = go.AddComponent<Petling>();
    petling.limiteXizquierdo = -4;
    petling.limiteXderecho = 4;
    petling.velocidad = 2;
    petling.random = &random;
    return petling;
  }
  engine::Runtime runtime;
  engine::text::RandomSource random{42};
};

TEST(ThrowNumbersTest, DefaultArcOverTenUnits) {
  // At 45 degrees the speed is sqrt(10 * 9.8) = 9.899, each component is 9.899 * 0.7071 = 7, and
  // the flight lasts 10 / 7 = 1.4286 s.
  const ThrowSimulation::Arc arc = ThrowSimulation::ArcFor(10, 45, 9.8f);
  EXPECT_NEAR(arc.velocity, 9.899f, 1e-3);
  EXPECT_NEAR(arc.vx, 7.0f, 1e-3);
  EXPECT_NEAR(arc.vy, 7.0f, 1e-3);
  EXPECT_NEAR(arc.flightTime, 1.4286f, 1e-3);
}

TEST_F(CreaturesTest, ThrowWaitsThenFliesAndStartsOverWhenShownAgain) {
  auto& target = runtime.CreateObject("Target");
  target.transform().SetPosition({13, 0, 0});
  auto& projectile = runtime.CreateObject("Ball");
  projectile.transform().SetPosition({-50, -50, 0});
  auto& thrower = runtime.CreateObject("Thrower");
  // Kept inactive until Target and Projectile are set, so the throw cannot begin without them.
  thrower.SetActive(false);
  thrower.transform().SetPosition({3, 0, 0});
  auto& sim = thrower.AddComponent<ThrowSimulation>();
  sim.Target = &target;
  sim.Projectile = &projectile;
  thrower.SetActive(true);
  // 23 frames end just before the 1.5 s wait is over; the next two frames pass it.
  Seconds(1.4375);
  EXPECT_EQ(projectile.transform().position().x, -50) << "still waiting";
  Seconds(0.125);
  EXPECT_NEAR(projectile.transform().position().x, 3, 1e-4) << "moved to the thrower";
  Seconds(0.5);
  const engine::Vector3 flying = projectile.transform().position();
  EXPECT_GT(flying.y, 0) << "rising";
  EXPECT_GT(flying.z, 0) << "carried along its own forward axis";
  Seconds(2);
  const engine::Vector3 landed = projectile.transform().position();
  // The target is 10 units away along x, but progress is read on z because the ball moves along
  // its own forward axis. One frame covers 7 / 16 = 0.4375 units, so the 0.6 tolerance allows for
  // a last step past the mark.
  EXPECT_NEAR(landed.z, 10, 0.6) << "about the distance, at " << ThrowSimulation::ArcFor(10, 45, 9.8f).vx;
  Seconds(1);
  EXPECT_EQ(projectile.transform().position(), landed) << "the flight is over";

  thrower.SetActive(false);
  thrower.SetActive(true);
  // Switching the thrower off and on restarts the wait: 16 frames are still short of 1.5 s, and 9
  // more go past it.
  Seconds(1);
  EXPECT_EQ(projectile.transform().position(), landed) << "a re-run waits its 1.5 s again";
  Seconds(0.5625);
  EXPECT_NEAR(projectile.transform().position().x, 3, 1e-4);
}

TEST_F(CreaturesTest, DecisionsOnAFixedSeed) {
  Petling& petling = MakePetling(0);
  runtime.Step();  // Start: the first decision
  // A second source with the same seed predicts the petling's draws. This holds only while each
  // decision takes exactly one number; an extra draw would shift all later ones.
  engine::text::RandomSource replay{42};
  bool right = true, left = false;
  // 1 means right, 2 left and 3 standing; any other value leaves both flags alone, so the petling
  // carries on as before.
  auto expect = [&](int r) {
    if (r == 1) right = true, left = false;
    if (r == 2) right = false, left = true;
    if (r == 3) right = left = false;
  };
  expect(replay.Int(0, 4));
  EXPECT_EQ(petling.movingRight, right);
  EXPECT_EQ(petling.movingLeft, left);
  for (int decision = 0; decision < 12; ++decision) {
    petling.EventoDesicion();
    expect(replay.Int(0, 4));
    SCOPED_TRACE(decision);
    EXPECT_EQ(petling.movingRight, right);
    EXPECT_EQ(petling.movingLeft, left);
  }
}

TEST_F(CreaturesTest, DecisionEveryFiveSecondsAndTheWalkFollowsIt) {
  Petling& petling = MakePetling(0);
  runtime.Step();
  // The flags are set by hand after the first step, which overrides the seeded decision. One frame
  // then moves 2 / 16 = 0.125 units.
  petling.movingRight = true;
  petling.movingLeft = false;
  const float x0 = petling.transform().position().x;
  runtime.Step();
  EXPECT_NEAR(petling.transform().position().x - x0, 2 * kFrame, 1e-5) << "one step right a frame";
  petling.movingRight = petling.movingLeft = false;
  const float x1 = petling.transform().position().x;
  // With the two steps before it this makes 74 frames, or 4.625 s, still short of the next
  // decision at five seconds.
  Seconds(4.5);
  EXPECT_FLOAT_EQ(petling.transform().position().x, x1) << "standing until the next decision";
}

TEST_F(CreaturesTest, BelowTheLeftBoundItTurnsRightAndTakesAnExtraStep) {
  Petling& petling = MakePetling(0);
  runtime.Step();
  petling.transform().SetPosition({-4.5f, 0, 0});
  petling.movingRight = false;
  petling.movingLeft = true;
  runtime.Step();
  EXPECT_TRUE(petling.movingRight);
  EXPECT_FALSE(petling.movingLeft);
  // Turning and stepping happen in the same frame, with two steps of 0.125: from -4.5 to -4.25.
  // That is still outside the bound of -4.
  EXPECT_NEAR(petling.transform().position().x, -4.5f + 2 * 2 * kFrame, 1e-5);
}

TEST_F(CreaturesTest, HungerBubbleShowsUntilFedToTwenty) {
  auto& bubble = runtime.CreateObject("Bubble");
  bubble.SetTag("DialogoPetling");
  Petling& petling = MakePetling(0);
  petling.salud = 19;
  runtime.Step();
  EXPECT_TRUE(bubble.activeSelf());
  // Half the food counts: 2 adds 1, taking 19 to 20. Later -3 gives -1.5, cut to -1, so 20 falls
  // back to 19.
  petling.AlimentaCon(2);
  EXPECT_EQ(petling.salud, 20);
  runtime.Step();
  EXPECT_FALSE(bubble.activeSelf());
  petling.AlimentaCon(-3);
  EXPECT_EQ(petling.salud, 19) << "halves round toward zero";
}

TEST_F(CreaturesTest, AFallingCreatureLosesItsColliderChildForGood) {
  Petling& petling = MakePetling(0);
  auto& body = petling.gameObject().AddComponent<engine::Rigidbody2D>();
  // Without gravity, the only downward speed is the one the test sets.
  body.SetGravityScale(0);
  runtime.Step();
  EXPECT_TRUE(petling.transform().Find("Collider")->gameObject().activeSelf());
  body.SetVelocity({0, -0.5f});
  runtime.Step();
  EXPECT_FALSE(petling.transform().Find("Collider")->gameObject().activeSelf());
  body.SetVelocity({0, 0});
  // Even with the fall over, nothing in these frames switches the child on again.
  runtime.RunFrames(3);
  EXPECT_FALSE(petling.transform().Find("Collider")->gameObject().activeSelf());
}

TEST_F(CreaturesTest, CompanionKeepsNearThePet) {
  auto& pet = runtime.CreateObject("Mascota");
  pet.transform().SetPosition({1, -1, 5});
  auto& creature = runtime.CreateObject("Creatura").AddComponent<CreatureBehaviour>();
  runtime.Step();
  EXPECT_EQ(creature.transform().position(), engine::Vector3(0, 0, 0)) << "no pet, no move";
  creature.mascota = &pet;
  runtime.Step();
  // The creature stands 2 right of and 2 above the pet, so (1, -1) gives (3, 1); the pet's depth
  // of 5 is not taken over.
  EXPECT_EQ(creature.transform().position(), engine::Vector3(3, 1, 0));
}

TEST_F(CreaturesTest, BobbingMotions) {
  auto& floating = runtime.CreateObject("Globo").AddComponent<Flotacion>();
  floating.amplitud = 0.5f;
  floating.velocidad = 2;
  floating.tempVal = 1;
  floating.altura = 3;
  auto& seat = runtime.CreateObject("Seat").AddComponent<FlotacionItem>();
  seat.amplitud = 0.1f;
  seat.velocidad = 3;
  float seatY = 0;
  // The balloon's height is computed anew from the time, while the seat adds its offset to its
  // current height each frame, so the test has to sum the offsets too.
  for (int frame = 0; frame < 20; ++frame) {
    runtime.Step();
    const float t = engine::Time::time();
    EXPECT_NEAR(floating.transform().position().y, 1 + 0.5f * std::sin(2 * t) + 3, 1e-4);
    seatY += 0.1f * std::sin(3 * t);
    EXPECT_NEAR(seat.transform().position().y, seatY, 1e-4) << "the seat's offsets add up";
  }
}

TEST_F(CreaturesTest, FlyingCoinPictureHidesAndGoesOnlyWhenItFlewUp) {
  auto& up = runtime.CreateObject("Up");
  up.AddComponent<engine::Rigidbody2D>();
  auto& upCoin = up.AddComponent<AddForceUIImage>();
  upCoin.Direccion = "arriba";
  upCoin.Fuerza = 10;
  auto& left = runtime.CreateObject("Left");
  left.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
  auto& leftCoin = left.AddComponent<AddForceUIImage>();
  leftCoin.Direccion = "izquierda";
  leftCoin.Fuerza = 10;
  // A Ref turns false once its object is destroyed, which a plain C++ reference cannot show; the
  // checks below need it to tell gone from hidden.
  engine::Ref<engine::GameObject> upRef = &up, leftRef = &left;
  Seconds(0.5);
  EXPECT_LT(left.GetComponent<engine::Rigidbody2D>()->velocity().x, 0) << "pushed to the left";
  Seconds(0.75);
  EXPECT_TRUE(upRef && leftRef && left.activeSelf());
  // Both coins are still there at 1.25 s, and these two frames reach 1.375 s, so the end falls
  // between those times.
  Seconds(0.125);
  EXPECT_FALSE(upRef) << "the one that flew up is gone";
  ASSERT_TRUE(leftRef);
  EXPECT_FALSE(left.activeSelf()) << "the other is only hidden";
}

}  // namespace
}  // namespace game
