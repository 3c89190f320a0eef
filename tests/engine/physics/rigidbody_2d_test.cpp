// Bodies: kinds switched at run time, mass as a setting, forces, impulses, constraints, teleports.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/object_template.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_material_2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode2D;
using engine::RigidbodyType2D;
using engine::Vector2;

// Drives bodies through their public setters, runs a number of fixed steps of 0.02 s and compares
// velocity and position with hand-worked values. Impulses show in the velocity at once, while
// plain forces need a step to act. Crate gives most tests one box with a body at a chosen place,
// size and gravity scale, and Y reads its height from the transform, so the checks also cover the
// copy from simulation to scene.
class Rigidbody2DTest : public PhysicsTest {
 protected:
  engine::Rigidbody2D& Crate(Vector2 at = {0, 0}, Vector2 size = {1, 1}, float gravityScale = 1) {
    return Body(Box("Crate", at, size), gravityScale);
  }
  float Y(const engine::Rigidbody2D& rb) const { return rb.transform().position().y; }
};

TEST_F(Rigidbody2DTest, BodyKindSwitchesAtRunTime) {
  auto& rb = Crate({0, 10});
  Steps(10);
  EXPECT_LT(Y(rb), 10);
  EXPECT_LT(rb.velocity().y, 0);

  rb.SetBodyType(RigidbodyType2D::kKinematic);
  // The body is still falling when its kind changes, and a kinematic body moves at its velocity,
  // so the fall speed is cleared before checking that it holds still.
  rb.SetVelocity({0, 0});
  const float held = Y(rb);
  Steps(10);
  EXPECT_FLOAT_EQ(Y(rb), held) << "kinematic bodies ignore gravity";

  rb.SetVelocity({0, 1});
  Steps(10);
  // Ten steps of 0.02 s at speed 1 make 0.2.
  EXPECT_NEAR(Y(rb), held + 0.2f, 1e-4f) << "kinematic bodies move at their velocity";

  rb.SetBodyType(RigidbodyType2D::kStatic);
  const float fixed = Y(rb);
  // A static body must drop the force entirely: neither its place nor its velocity may change.
  rb.AddForce({0, 500});
  Steps(5);
  EXPECT_FLOAT_EQ(Y(rb), fixed);
  EXPECT_EQ(rb.velocity(), Vector2(0, 0));

  rb.SetBodyType(RigidbodyType2D::kDynamic);
  // Without gravity the impulse alone decides the speed: 5 divided by mass 1 is 5, read before any
  // step.
  rb.SetGravityScale(0);
  rb.AddForce({0, 5}, ForceMode2D::kImpulse);
  EXPECT_FLOAT_EQ(rb.velocity().y, 5) << "back to dynamic with the set mass of 1, not the area's";
}

TEST_F(Rigidbody2DTest, MassIsASettingNotTheColliderArea) {
  struct Case {
    Vector2 size;
    float mass;
    float expected;
  };
  // The expected speed is the impulse of 2 divided by the mass. The 4 by 3 box with mass 1 must
  // still reach 2; taking its area of 12 as the mass would give about 0.17.
  for (const Case& c :
       {Case{{1, 1}, 1, 2}, Case{{4, 3}, 1, 2}, Case{{4, 3}, 2, 1}, Case{{0.1f, 0.1f}, 4, 0.5f}}) {
    auto& rb = Crate({0, 0}, c.size, 0);
    rb.SetMass(c.mass);
    rb.AddForce({2, 0}, ForceMode2D::kImpulse);
    EXPECT_FLOAT_EQ(rb.velocity().x, c.expected) << c.size.x << "x" << c.size.y << " mass " << c.mass;
    // Each case builds its crate at the origin, so the old one is removed first and the cases
    // cannot touch each other.
    runtime.Destroy(rb.gameObject());
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, ForceActsOverOneStepAndHoldingItGivesTheSameSpeedEachStep) {
  auto& rb = Crate({0, 0}, {1, 1}, 1);
  for (int step = 0; step < 4; ++step) {
    // Clearing the speed makes each step count alone. A force that stayed on after its step would
    // add to the next one and give about 11.8 instead of 5.8.
    rb.SetVelocity({0, 0});
    rb.AddForce({0, 300});
    Steps(1);
    // (300 - 9.81) * 0.02 with a mass of 1
    EXPECT_NEAR(rb.velocity().y, (300 - 9.81f) * 0.02f, 1e-3f) << "step " << step;
  }
}

TEST_F(Rigidbody2DTest, ForceAddedBeforeTheBodyExistsIsKept) {
  engine::GameObject& go = runtime.CreateObject("Late");
  // The object is inactive before it gets its body, so the impulse and the force are both given
  // while nothing is simulated and have to wait for activation.
  go.SetActive(false);
  auto& rb = Body(go, 0);
  go.AddComponent<engine::BoxCollider2D>();
  rb.AddForce({0, 2}, ForceMode2D::kImpulse);
  rb.AddForce({100, 0});
  go.SetActive(true);
  Steps(1);
  // The force of 100 acts for one step of 0.02 s on mass 1 and gives 2 along x; the impulse of 2
  // gives its full value along y.
  EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, 2, 1e-4f);
}

TEST_F(Rigidbody2DTest, RelativeForceAndImpulseFollowTheBodyRotation) {
  auto& rb = Crate({0, 0}, {1, 1}, 0);
  // A quarter turn counter-clockwise takes the local direction (1, 1) to (-1, 1), hence the
  // negative x below. No step runs in between, so the impulse must use the rotation just set.
  rb.transform().SetEulerAngles({0, 0, 90});
  const Vector2 cast = Vector2(1, 1) / std::sqrt(2.0f);
  rb.AddRelativeForce(cast * 3, ForceMode2D::kImpulse);
  EXPECT_NEAR(rb.velocity().x, -3 / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(rb.velocity().y, 3 / std::sqrt(2.0f), 1e-4f);
}

TEST_F(Rigidbody2DTest, ForceAtAPointTurnsTheBodyUnlessRotationIsFrozen) {
  auto& free = Crate({0, 0}, {1, 1}, 0);
  auto& frozen = Body(Box("Frozen", {5, 0}), 0);
  frozen.SetFreezeRotation(true);
  // The points are in world space: x 0.5 and x 5.5 are the right edges of the two boxes. An upward
  // push there turns a body counter-clockwise, which counts as positive.
  free.AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::kImpulse);
  frozen.AddForceAtPosition({0, 1}, {5.5f, 0}, ForceMode2D::kImpulse);
  Steps(5);
  EXPECT_GT(free.angularVelocity(), 10);
  EXPECT_GT(free.transform().eulerAngles().z, 1);
  EXPECT_EQ(frozen.angularVelocity(), 0);
  EXPECT_NEAR(frozen.velocity().y, 1, 1e-4f);
}

TEST_F(Rigidbody2DTest, FrozenPositionAxesStayPut) {
  auto& rb = Crate({0, 0}, {1, 1}, 1);
  rb.SetConstraints(engine::kFreezePositionX);
  // The sideways speed is set after the freeze, so the constraint has to hold against it while
  // gravity still pulls the body down.
  rb.SetVelocity({3, 0});
  Steps(10);
  EXPECT_FLOAT_EQ(rb.transform().position().x, 0);
  EXPECT_LT(Y(rb), 0);
  // The body is already falling here, so freezing both axes must also stop motion it has gained.
  rb.SetConstraints(engine::kFreezePosition);
  const float y = Y(rb);
  Steps(10);
  EXPECT_FLOAT_EQ(Y(rb), y);
}

TEST_F(Rigidbody2DTest, GravityScaleSetsHowFastABodyFalls) {
  auto& none = Body(Box("None", {0, 0}), 0);
  auto& normal = Body(Box("Normal", {3, 0}), 1);
  auto& heavy = Body(Box("Heavy", {6, 0}), 1.5f);
  Steps(10);
  EXPECT_EQ(Y(none), 0);
  // Both bodies start at rest and fall for the same number of steps, so the ratio of their speeds
  // equals the ratio of their gravity scales.
  EXPECT_NEAR(heavy.velocity().y / normal.velocity().y, 1.5f, 1e-4f);
}

TEST_F(Rigidbody2DTest, BodyFollowsTransformsMovedByGameCode) {
  auto& rb = Crate({0, 0}, {1, 1}, 0);
  rb.SetVelocity({1, 0});
  Steps(1);
  rb.transform().SetPosition({10, 5, 0});
  EXPECT_EQ(rb.position(), Vector2(10, 5)) << "queries and reads see the move before the next step";
  Steps(1);
  EXPECT_NEAR(rb.transform().position().x, 10.02f, 1e-4f) << "the velocity survives the teleport";

  engine::GameObject& parent = runtime.CreateObject("Parent");
  rb.transform().SetParent(&parent.transform());
  parent.transform().SetPosition({-20, 0, 0});
  Steps(1);
  // The parent sits at the origin when the body joins it, so the body keeps x 10.02. The parent's
  // move takes it to -9.98 and one more step at speed 1 to -9.96.
  EXPECT_NEAR(rb.position().x, -20 + 10.02f + 0.02f, 1e-3f) << "moving a parent moves the body";
}

TEST_F(Rigidbody2DTest, MovePositionReachesTheTargetInOneStep) {
  auto& rb = Crate({0, 0}, {1, 1}, 0);
  rb.SetBodyType(RigidbodyType2D::kKinematic);
  // The second target is 9.5 units away along x and must still be reached in one step, with no
  // speed left over afterwards.
  for (Vector2 target : {Vector2(0.5f, 0.5f), Vector2(10, 2)}) {
    rb.MovePosition(target);
    Steps(1);
    EXPECT_NEAR(rb.position().x, target.x, 1e-4f);
    EXPECT_NEAR(rb.position().y, target.y, 1e-4f);
    EXPECT_EQ(rb.velocity(), Vector2(0, 0));
  }
}

TEST_F(Rigidbody2DTest, BouncyMaterialThrowsTheBallBackUp) {
  auto bouncy = std::make_shared<engine::PhysicsMaterial2D>(0.4f, 1.0f);
  Box("Ground", {0, -1}, {10, 1});
  engine::GameObject& ball = runtime.CreateObject("Ball");
  ball.transform().SetPosition({0, 2});
  ball.AddComponent<engine::CircleCollider2D>().SetSharedMaterial(bouncy);
  auto& rb = Body(ball);
  float lowest = 10;
  bool rose = false;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    lowest = std::min(lowest, Y(rb));
    // The low point is updated first and kept, so an upward speed above 3 counts only once the
    // ball has been down at the ground. The drop of 2 units gives a speed of about 6.3, which
    // leaves room for losses.
    rose |= lowest < 0.1f && rb.velocity().y > 3;  // it rests at 0 on the ground
  }
  EXPECT_TRUE(rose);
}

TEST_F(Rigidbody2DTest, TemplatesCarryBodyAndColliderSettings) {
  engine::ComponentRegistry registry;
  engine::RegisterPhysicsComponents(registry);
  // The template refers to the material by this name, so it is registered before the template is
  // parsed and instantiated.
  engine::PhysicsMaterial2D::Register("bounceMaterial",
                                      std::make_shared<engine::PhysicsMaterial2D>(0.1f, 0.8f));
  auto tmpl = engine::ObjectTemplate::Parse(R"({"name": "Coin", "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5,
       "constraints": ["FreezeRotation"]},
      {"type": "CircleCollider2D", "radius": 0.7, "isTrigger": true, "offset": [0, 1],
       "material": "bounceMaterial"}]})",
                                            registry);
  engine::GameObject& coin = runtime.Instantiate(tmpl->root());
  auto* rb = coin.GetComponent<engine::Rigidbody2D>();
  auto* circle = coin.GetComponent<engine::CircleCollider2D>();
  ASSERT_TRUE(rb && circle);
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::kKinematic);
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_TRUE(rb->freezeRotation());
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_FLOAT_EQ(circle->bounciness(), 0.8f);
  // The circle has radius 0.7 around (0, 1) and reaches from y 0.3 to 1.7. If the offset were
  // lost, both results would be the other way round.
  EXPECT_TRUE(circle->OverlapPoint({0, 1.6f}));
  EXPECT_FALSE(circle->OverlapPoint({0, -0.5f}));
  // The registry is static, so the name would otherwise stay known to later tests.
  engine::PhysicsMaterial2D::ClearRegistry();
}

}  // namespace
}  // namespace physics_test
