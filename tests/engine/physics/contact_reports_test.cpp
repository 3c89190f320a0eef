// Trigger and collision reports: enter once, stay every step, exit on parting, destroying or hiding.
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares the lines that Recorder components write into the fixture's shared log with the reports
// expected from each step. Most tests call BodyInsideArea(), step, then clear the log, so that the
// next check sees just the reports of the following phase. Line order matters wherever ElementsAre
// is used. Small behaviours local to a test destroy, throw or change the world from inside a
// handler.
class ContactReportsTest : public PhysicsTest {
 protected:
  // A weightless body resting inside a static trigger area.
  void BodyInsideArea() {
    area = &Box("Area", {0, 0}, {4, 4});
    area->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    Record(*area);
    ball = &Box("Ball", {0, 0}, {0.5f, 0.5f});
    // With gravity scale 0 the ball stays in the area, so a pair ends only when a test ends it.
    Body(*ball, 0);
    Record(*ball);
  }
  // Both are null until BodyInsideArea() has run.
  engine::GameObject* area = nullptr;
  engine::GameObject* ball = nullptr;
};

TEST_F(ContactReportsTest, TriggerEntersOnceStaysEachStepAndExitsOnDestroy) {
  BodyInsideArea();
  // Step 1 gives the enter pair and steps 2 and 3 a stay pair each. The step that enters sends no
  // stay.
  Steps(3);
  EXPECT_THAT(log, ElementsAre("Area trigger-enter Ball", "Ball trigger-enter Area", "Area trigger-stay Ball",
                               "Ball trigger-stay Area", "Area trigger-stay Ball", "Ball trigger-stay Area"));
  log.clear();
  runtime.Destroy(*area);
  // The destroyed area hears nothing more, and the second step shows that the exit isn't repeated.
  Steps(2);
  EXPECT_THAT(log, ElementsAre("Ball trigger-exit Area"));
}

TEST_F(ContactReportsTest, DestroyInsideAReportStopsLaterReportsOfTheSameStep) {
  BodyInsideArea();
  struct Collector final : engine::Behaviour {
    void OnTriggerEnter2D(engine::Collider2D&) override { engine::Destroy(gameObject()); }
  };
  // Added after the ball's Recorder, which still notes the enter. The ball gets no exit of its
  // own, since it is gone by then.
  ball->AddComponent<Collector>();
  Steps(1);
  // The area was told first, then the ball destroyed itself; the area hears of the end at the sweep.
  EXPECT_THAT(log,
              ElementsAre("Area trigger-enter Ball", "Ball trigger-enter Area", "Area trigger-exit Ball"));
  log.clear();
  Steps(2);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ContactReportsTest, ReportsReachDisabledBehavioursButNotHiddenObjects) {
  BodyInsideArea();
  // Disabling the behaviour doesn't silence it: the enter is still counted below.
  area->GetComponent<Recorder>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(Count("Area trigger-enter Ball"), 1);
  log.clear();
  // A hidden object gets no reports, so only the area hears of the parting.
  ball->SetActive(false);
  Steps(1);
  EXPECT_THAT(log, ElementsAre("Area trigger-exit Ball"));
  log.clear();
  // Showing the ball again starts a new pair, so enter is sent and not stay.
  ball->SetActive(true);
  Steps(1);
  EXPECT_THAT(log, ElementsAre("Area trigger-enter Ball", "Ball trigger-enter Area"));
}

TEST_F(ContactReportsTest, DisabledColliderPartsAndReenabledOneEntersAgain) {
  BodyInsideArea();
  Steps(1);
  log.clear();
  area->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Steps(2);
  // The area's object is still shown, so both sides hear that the pair ended.
  EXPECT_THAT(log, ElementsAre("Area trigger-exit Ball", "Ball trigger-exit Area"));
  log.clear();
  area->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Count("Ball trigger-enter Area"), 1);
}

TEST_F(ContactReportsTest, RestingBoxKeepsReportingStayAfterItFallsAsleep) {
  engine::GameObject& ground = Box("Ground", {0, -1}, {10, 1});
  Record(ground);
  // Starts 0.2 above its resting place, so it has to land. A single enter on each side shows that
  // the landing isn't reported twice.
  engine::GameObject& crate = Box("Crate", {0, 0.2f});
  Body(crate);
  Recorder& crateLog = Record(crate);
  Steps(150);  // long enough for Box2D to put the crate to sleep
  EXPECT_TRUE(crate.GetComponent<engine::Rigidbody2D>()->IsSleeping());
  EXPECT_EQ(Count("Crate collision-enter Ground"), 1);
  EXPECT_EQ(Count("Ground collision-enter Crate"), 1);
  log.clear();
  // The pair must be reported once in each step even though the crate sleeps, hence exactly five.
  Steps(5);
  EXPECT_EQ(Count("Crate collision-stay Ground"), 5);
  // Recorder stores this on enter only, so it describes the landing. Seen from the crate,
  // gameObject is the ground and otherCollider is the crate's own collider.
  const engine::Collision2D& hit = crateLog.lastCollision;
  EXPECT_EQ(hit.gameObject, &ground);
  EXPECT_EQ(hit.otherCollider, crate.GetComponent<engine::Collider2D>());
  ASSERT_GE(hit.contactCount(), 1);
  // The normal points from the crate towards the ground.
  EXPECT_LT(hit.contacts[0].normal.y, -0.9f);
}

TEST_F(ContactReportsTest, DestroyedInUpdateSendsExitAtTheEndOfTheFrameWithTheColliderStillReadable) {
  engine::GameObject& ground = Box("Ground", {0, -1}, {10, 1});
  // The crate's lower edge is at -0.55 and the ground's top at -0.5, so they touch from the start.
  engine::GameObject& crate = Box("Crate", {0, -0.05f});
  Body(crate);
  struct ExitReader final : engine::Behaviour {
    std::string seen;
    void OnCollisionExit2D(const engine::Collision2D& c) override {
      // The collider already counts as removed here, but the object and its name can still be
      // read.
      seen = c.gameObject->name() + (c.collider->IsRemoved() ? " removed" : " live");
    }
  };
  struct Killer final : engine::Behaviour {
    engine::GameObject* target = nullptr;
    void Update() override {
      // Clearing the target in the same step makes sure Destroy is called once and the pointer
      // isn't used in later frames.
      if (target) engine::Destroy(*std::exchange(target, nullptr));
    }
  };
  auto& reader = ground.AddComponent<ExitReader>();
  auto& killer = ground.AddComponent<Killer>();
  Steps(3);
  killer.target = &crate;
  // One frame is enough: Update destroys the crate and the exit arrives before the frame is over.
  Steps(1);
  EXPECT_EQ(reader.seen, "Crate removed");
}

// The wheel has the collider and the cart the body, so one contact must be told to both.
TEST_F(ContactReportsTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  engine::GameObject& ground = Box("Ground", {0, -1}, {10, 1});
  (void)ground;
  engine::GameObject& cart = runtime.CreateObject("Cart");
  cart.transform().SetPosition({0, 0});
  Body(cart);
  Record(cart);
  engine::GameObject& wheel = runtime.CreateObject("Wheel", &cart.transform());
  wheel.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
  Record(wheel);
  Steps(60);
  EXPECT_EQ(Count("Wheel collision-enter Ground"), 1);
  EXPECT_EQ(Count("Cart collision-enter Ground"), 1);
}

TEST_F(ContactReportsTest, AFailingHandlerIsLoggedAndTheOtherSideStillHears) {
  BodyInsideArea();
  struct Thrower final : engine::Behaviour {
    void OnTriggerEnter2D(engine::Collider2D&) override { throw std::runtime_error("boom"); }
  };
  // The area is told first, so its exception comes before the ball's turn and must not cancel it.
  area->AddComponent<Thrower>();
  engine::LogCapture capture;
  Steps(1);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(Count("Ball trigger-enter Area"), 1);
}

TEST_F(ContactReportsTest, HandlersMayChangeTheWorldDuringReports) {
  // The splash: on entering the water the hook turns static and gains a collider, and asks the world.
  engine::GameObject& water = Box("Water", {0, -2}, {10, 2});
  water.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  // The water reaches from y = -3 to -1, so the hook falls 0.9 units before it touches.
  engine::GameObject& hook = Box("Hook", {0, 0}, {0.2f, 0.2f});
  Body(hook);
  struct Splash final : engine::Behaviour {
    int splashes = 0;
    bool hitWater = false;
    void OnTriggerEnter2D(engine::Collider2D&) override {
      ++splashes;
      auto* rb = gameObject().GetComponent<engine::Rigidbody2D>();
      rb->SetBodyType(engine::RigidbodyType2D::kStatic);
      gameObject().AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
      // Asks about the water's centre while reports are still being sent, so queries must work at
      // that moment.
      hitWater = engine::Physics2D::OverlapPoint({0, -2}) != nullptr;
    }
  };
  auto& splash = hook.AddComponent<Splash>();
  Steps(40);
  // The new circle also overlaps the water, but both objects are static by then, and two static
  // colliders make no contact.
  EXPECT_EQ(splash.splashes, 1);
  EXPECT_TRUE(splash.hitWater);
  const float y = hook.transform().position().y;
  // As a static body the hook must no longer sink.
  Steps(10);
  EXPECT_FLOAT_EQ(hook.transform().position().y, y);
}

// The unit boxes overlap, being 0.2 apart, but neither has a body.
TEST_F(ContactReportsTest, TwoStaticCollidersMakeNoContact) {
  Record(Box("A", {0, 0}));
  Record(Box("B", {0.2f, 0}));
  Steps(3);
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace physics_test
