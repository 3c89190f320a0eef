// Hinge joints: a chain hangs from a hook and holds; cutting a link drops what hangs below it.
#include "engine/physics/hinge_joint_2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vector2;

// Builds chains and single hinges, steps the world and measures distances from the pivot, since a
// hinge that holds keeps them constant. Chain() must run before DistanceFromHook(), which reads
// the hook it creates. links runs from the top down, so each link depends on the joints of those
// before it.
class HingeJoint2DTest : public PhysicsTest {
 protected:
  // A hook and `count` links of 0.5 units, each hinged to the one above at its top.
  void Chain(int count) {
    hook = &runtime.CreateObject("Hook");
    hook->transform().SetPosition({0, 5});
    // The hook must not fall, as the whole chain hangs from it.
    Body(*hook).SetBodyType(engine::RigidbodyType2D::kStatic);
    engine::Rigidbody2D* previous = hook->GetComponent<engine::Rigidbody2D>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject& link = Box("Link" + std::to_string(i), {0, 5 - 0.5f * (i + 1)}, {0.1f, 0.5f});
      link.SetTag("Link");
      auto& rb = Body(link);
      auto& joint = link.AddComponent<engine::HingeJoint2D>();
      // Turned off so that the connected anchor set by hand below is kept.
      joint.SetAutoConfigureConnectedAnchor(false);
      // Anchors are in each body's own space. Half of a link's 0.5 length is 0.25, so its top is
      // pinned to the bottom of the link above, or to the hook's centre for the first one.
      joint.SetAnchor({0, 0.25f});
      joint.SetConnectedAnchor(i == 0 ? Vector2(0, 0) : Vector2(0, -0.25f));
      joint.SetConnectedBody(previous);
      links.push_back(&link);
      previous = &rb;
    }
  }
  float DistanceFromHook(const engine::GameObject& go) const {
    return Vector2::Distance(go.transform().position().xy(), hook->transform().position().xy());
  }
  engine::GameObject* hook = nullptr;
  std::vector<engine::GameObject*> links;
};

TEST_F(HingeJoint2DTest, ChainOfHingesHoldsUnderGravity) {
  Chain(7);
  links.back()->GetComponent<engine::Rigidbody2D>()->SetVelocity({4, 0});  // a swing to test it
  // Checked after each step, so a brief stretch can't slip by. The last of seven links starts 7 *
  // 0.5 = 3.5 from the hook.
  for (int i = 0; i < 250; ++i) {
    Steps(1);
    ASSERT_LT(DistanceFromHook(*links.back()), 3.5f + 0.05f) << "step " << i;
  }
  for (auto* link : links) EXPECT_TRUE(link->GetComponent<engine::HingeJoint2D>()->isConnected());
}

TEST_F(HingeJoint2DTest, DestroyingALinkDropsTheLinksBelowAndKeepsThoseAbove) {
  Chain(6);
  Steps(20);
  // Links 0 and 1 stay on the hook, while 3 to 5 come loose. Link 1 started 1.0 away and link 5
  // 3.0 away, which the limits below build on.
  runtime.Destroy(*links[2]);
  Steps(60);
  EXPECT_LT(DistanceFromHook(*links[1]), 1.05f);
  EXPECT_GT(DistanceFromHook(*links[5]), 6.0f) << "the lower part falls freely";
  EXPECT_FALSE(links[3]->GetComponent<engine::HingeJoint2D>()->isConnected())
      << "a joint whose body was destroyed stays broken, it does not pin itself to the world";
  // Links 3 and 4 both still exist, so the joint between them holds as they fall.
  EXPECT_TRUE(links[4]->GetComponent<engine::HingeJoint2D>()->isConnected());
}

TEST_F(HingeJoint2DTest, AutomaticConnectedAnchorKeepsTheCurrentPlacement) {
  engine::GameObject& a = Box("A", {0, 0});
  Body(a).SetBodyType(engine::RigidbodyType2D::kStatic);
  engine::GameObject& b = Box("B", {2, 0});
  Body(b);
  auto& joint = b.AddComponent<engine::HingeJoint2D>();
  joint.SetConnectedBody(a.GetComponent<engine::Rigidbody2D>());
  // B's centre is at x = 2, so this anchor lies at world x = 1. A sits at the origin, so the
  // matching anchor on A is 1 too.
  joint.SetAnchor({-1, 0});
  Steps(1);
  EXPECT_NEAR(joint.connectedAnchor().x, 1, 1e-4f);
  Steps(100);
  // B swings around the point (1, 0) at a distance of one.
  EXPECT_NEAR(Vector2::Distance(b.transform().position().xy(), {1, 0}), 1, 0.02f);
}

// With no connected body, the connected anchor is a world point. Here it is the origin, two units
// above Bob, so the length of his position is the distance to the pivot.
TEST_F(HingeJoint2DTest, JointAddedAtRunTimeWithoutABodyHingesOnTheWorld) {
  engine::GameObject& bob = Box("Bob", {0, -2});
  Body(bob);
  auto& joint = bob.AddComponent<engine::HingeJoint2D>();
  joint.SetAutoConfigureConnectedAnchor(false);
  joint.SetAnchor({0, 2});
  joint.SetConnectedAnchor({0, 0});
  Steps(100);
  EXPECT_NEAR(bob.transform().position().Length(), 2, 0.02f);
}

}  // namespace
}  // namespace physics_test
