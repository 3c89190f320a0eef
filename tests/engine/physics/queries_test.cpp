// Ray casts and point queries: layer masks, triggers, the order among overlaps, world picking.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Physics2D;
using engine::Vector2;

// Builds small scenes of boxes and asks Physics2D and the runtime's world picker what a ray or a
// point meets. Apart from one warm-up step, the queries follow creating, moving, hiding or
// destroying objects with no step between, so they also require pending changes to be taken in. A
// layer is chosen by bit: an object put on layer n by OnLayer is found through mask bit 1u << n.
class QueriesTest : public PhysicsTest {
 protected:
  engine::GameObject& OnLayer(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    return go;
  }
};

TEST_F(QueriesTest, RaycastFindsTheFirstHitOnTheMaskedLayers) {
  OnLayer(Box("Near", {3, 0}), 8);
  OnLayer(Box("Far", {6, 0}), 9);
  struct Case {
    unsigned mask;
    const char* expected;
    float distance;
  };
  // A box 1 wide centred at x 3 has its near face at 2.5, and the one at 6 has it at 5.5. Mask 1u
  // << 9 must pass through Near to reach Far, and layer 0 holds neither box.
  for (const Case& c : {Case{Physics2D::kAllLayers, "Near", 2.5f}, Case{1u << 9, "Far", 5.5f},
                        Case{(1u << 8) | (1u << 9), "Near", 2.5f}, Case{1u << 0, nullptr, 0}}) {
    const auto hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << "mask " << c.mask;
      continue;
    }
    ASSERT_TRUE(hit) << "mask " << c.mask;
    EXPECT_EQ(hit.transform->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  }
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f)) << "a short ray stops before the first box";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "nothing behind the origin";
}

TEST_F(QueriesTest, ZeroDirectionRayHitsWhatContainsTheOriginTriggersIncluded) {
  engine::GameObject& door = Box("Door", {0, 0}, {2, 2});
  door.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  const auto hit = Physics2D::Raycast({0.5f, 0.5f}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.transform->gameObject().name(), "Door");
  EXPECT_EQ(hit.distance, 0);
  EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}));
  // The switch is static and not part of the scene, so it is turned on again before the test ends.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics2D::Raycast({0.5f, 0.5f}, {0, 0}));
  Physics2D::SetQueriesHitTriggers(true);
}

TEST_F(QueriesTest, OverlapsComeNearestTheCameraFirstThenTheLatestJoined) {
  engine::GameObject& room = Box("Room", {0, 0}, {10, 10});
  engine::GameObject& back = Box("Back", {0, 0}, {2, 2});
  engine::GameObject& front = Box("Front", {0, 0}, {2, 2});
  // Front wins by depth, although all three boxes cover the point. Back and Room stay at z 0,
  // where the later one made, Back, comes first.
  front.transform().SetPosition({0, 0, -1});
  std::vector<std::string> names;
  for (auto* c : Physics2D::OverlapPointAll({0.2f, 0.2f})) names.push_back(c->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Back", "Room"}));
  EXPECT_EQ(runtime.worldPicker()->PickAt({0.2f, 0.2f}), &front);
  EXPECT_EQ(runtime.worldPicker()->PickAt({4, 4}), &room);
  EXPECT_EQ(runtime.worldPicker()->PickAt({20, 20}), nullptr);
  // Front still lies nearer the camera at this point, so Back is picked only because the mask
  // leaves Front out.
  back.SetLayer(5);
  EXPECT_EQ(runtime.worldPicker()->PickAt({0.2f, 0.2f}, 1u << 5), &back);
}

TEST_F(QueriesTest, QueriesSeeObjectsWhereGameCodeJustPutThem) {
  engine::GameObject& item = Box("Item", {0, 0});
  Body(item, 0);
  Steps(1);
  // The step has already placed the body at the origin, so the query must follow the transform and
  // not the last simulated position.
  item.transform().SetPosition({7, 7, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({7, 7}), item.GetComponent<engine::Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  engine::GameObject& fresh = Box("Fresh", {-4, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({-4, 0}), fresh.GetComponent<engine::Collider2D>())
      << "a collider made this frame is found at once";
}

TEST_F(QueriesTest, DestroyedAndHiddenCollidersAreNotFound) {
  engine::GameObject& a = Box("A", {0, 0});
  engine::GameObject& b = Box("B", {3, 0});
  runtime.Destroy(a);
  b.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

}  // namespace
}  // namespace physics_test
