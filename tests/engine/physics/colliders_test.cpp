// Collider shapes, scale and mirroring, bodies of ancestors, layer filtering and template outlines.
#include <nlohmann/json.hpp>

#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/polygon_pieces.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Physics2D;
using engine::Vector2;

// Builds colliders on the fixture's runtime and checks them in two ways: by asking which points
// they cover, and by stepping the world to see what falls and what is held. Points and bounds are
// in world units, so object scale and position count. Objects without a Rigidbody2D act as fixed
// obstacles.
class CollidersTest : public PhysicsTest {};

TEST_F(CollidersTest, SizeFollowsScaleAndMirroring) {
  engine::GameObject& go = Box("Sign", {0, 0}, {1, 1});
  auto* box = go.GetComponent<engine::BoxCollider2D>();
  box->SetOffset({1, 0});
  // Offset and size both scale: the centre moves to x = 1 * 2 = 2 and the width becomes 2, so the
  // left edge lies at 2 - 1 = 1.
  go.transform().SetLocalScale({2, 3, 1});
  engine::Rect b = box->bounds();
  EXPECT_NEAR(b.x, 1, 1e-4f);
  EXPECT_NEAR(b.width, 2, 1e-4f);
  EXPECT_NEAR(b.height, 3, 1e-4f);
  // The centre is now at x = -2 and the left edge at -3. The width must stay positive in spite of
  // the negative scale.
  go.transform().SetLocalScale({-2, 3, 1});
  b = box->bounds();
  EXPECT_NEAR(b.x, -3, 1e-4f) << "a mirrored object mirrors its collider's offset";
  EXPECT_TRUE(box->OverlapPoint({-2, 0}));
  EXPECT_FALSE(box->OverlapPoint({2, 0}));
}

// Neither Wheel nor Middle has a body, so the search climbs to Cart. SignPart finds none above it
// and stays fixed.
TEST_F(CollidersTest, ChildColliderJoinsTheNearestAncestorBodyElseIsStatic) {
  engine::GameObject& cart = runtime.CreateObject("Cart");
  cart.transform().SetPosition({0, 5});
  auto& rb = Body(cart);
  engine::GameObject& middle = runtime.CreateObject("Middle", &cart.transform());
  engine::GameObject& wheel = runtime.CreateObject("Wheel", &middle.transform());
  wheel.transform().SetLocalPosition({1, 0, 0});
  auto& circle = wheel.AddComponent<engine::CircleCollider2D>();
  engine::GameObject& post = runtime.CreateObject("Post");
  engine::GameObject& sign = runtime.CreateObject("SignPart", &post.transform());
  auto& fixed = sign.AddComponent<engine::BoxCollider2D>();
  EXPECT_EQ(circle.attachedRigidbody(), &rb);
  EXPECT_EQ(fixed.attachedRigidbody(), nullptr);
  Steps(10);
  // Only the cart has a body, so the wheel's fall shows that it is carried along, and the next
  // check that its shape went with it.
  EXPECT_LT(wheel.transform().position().y, 5);
  EXPECT_TRUE(circle.OverlapPoint(wheel.transform().position().xy()));
  EXPECT_TRUE(fixed.OverlapPoint({0, 0}));
  post.transform().SetPosition({4, 0});
  EXPECT_TRUE(fixed.OverlapPoint({4, 0})) << "a static collider follows its object";
}

TEST_F(CollidersTest, LayerMatrixLetsIgnoredLayersPassThrough) {
  engine::LayerCollisionMatrix matrix =
      engine::LayerCollisionMatrix::FromJson(nlohmann::json::parse(R"({"ignore": [[8, 9]]})"));
  // Only the pair 8 and 9 is ignored. The crate keeps its default layer and so rests on the floor.
  physics->SetMatrix(matrix);
  engine::GameObject& floor = Box("Floor", {0, -1}, {10, 1});
  floor.SetLayer(9);
  engine::GameObject& ghost = Box("Ghost", {0, 0});
  ghost.SetLayer(8);
  Body(ghost);
  engine::GameObject& crate = Box("Crate", {3, 0});
  Body(crate);
  Steps(60);
  // At y = -2 the ghost's top edge is at -1.5, the floor's underside, so it has gone right
  // through.
  EXPECT_LT(ghost.transform().position().y, -2);
  EXPECT_NEAR(crate.transform().position().y, 0, 0.05f);
  ghost.transform().SetPosition({0, 0, 0});
  // Without this the ghost would start again with the speed of its fall.
  ghost.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  ghost.SetLayer(0);
  Steps(60);
  EXPECT_NEAR(ghost.transform().position().y, 0, 0.05f) << "a layer change takes effect at the next step";
}

TEST_F(CollidersTest, LayerMatrixDataIsChecked) {
  // Rejected in turn: a root that is no object, a pair with one entry, a layer number of 40, a
  // list that is a number, and a layer given as text.
  for (const char* bad : {R"([1, 2])", R"({"ignore": [[1]]})", R"({"ignore": [[1, 40]]})", R"({"ignore": 3})",
                          R"({"ignore": [["a", 1]]})"}) {
    EXPECT_THROW(engine::LayerCollisionMatrix::FromJson(nlohmann::json::parse(bad)), std::invalid_argument)
        << bad;
  }
  // A layer can ignore itself and still meet the others.
  const auto matrix =
      engine::LayerCollisionMatrix::FromJson(nlohmann::json::parse(R"({"ignore": [[3, 3]]})"));
  EXPECT_FALSE(matrix.Collides(3, 3));
  EXPECT_TRUE(matrix.Collides(3, 4));
}

TEST_F(CollidersTest, ConcavePolygonLeavesItsNotchEmpty) {
  engine::GameObject& go = runtime.CreateObject("U");
  auto& poly = go.AddComponent<engine::PolygonCollider2D>();
  // A U with arms at x 0 to 1 and 2 to 3 on a base one unit high. The point (1.5, 2) lies in the
  // notch, which a convex hull would wrongly fill.
  poly.SetPath(0, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_TRUE(poly.OverlapPoint({0.5f, 2.5f}));
  EXPECT_TRUE(poly.OverlapPoint({2.5f, 2.5f}));
  EXPECT_TRUE(poly.OverlapPoint({1.5f, 0.5f}));
  EXPECT_FALSE(poly.OverlapPoint({1.5f, 2}));
  // A convex outline comes back as one piece, and two points enclose nothing, so they give none.
  EXPECT_EQ(engine::ConvexPieces({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 1u);
  EXPECT_TRUE(engine::ConvexPieces({{0, 0}, {1, 1}}).empty());
}

// A box of zero width and a circle of zero radius sit at the origin. Stepping must survive them,
// and the query must find no shape there.
TEST_F(CollidersTest, DegenerateShapesAreSkippedNotFatal) {
  engine::GameObject& flat = Box("Flat", {0, 0}, {0, 1});
  engine::GameObject& tiny = runtime.CreateObject("Tiny");
  tiny.AddComponent<engine::CircleCollider2D>().SetRadius(0);
  Body(flat);
  Steps(2);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(CollidersTest, EdgeColliderIsAFloorButHoldsNoArea) {
  engine::GameObject& ground = runtime.CreateObject("Ground");
  ground.AddComponent<engine::EdgeCollider2D>().SetPoints({{-5, 0}, {0, -1}, {5, 0}});
  engine::GameObject& ball = runtime.CreateObject("Ball");
  ball.transform().SetPosition({0, 2});
  ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
  Body(ball);
  Steps(150);
  // The ball settles in the V, whose lowest point is y = -1, with its centre about one radius
  // higher: -1 + 0.25 = -0.75.
  EXPECT_NEAR(ball.transform().position().y, -0.75f, 0.05f);
  // The point lies exactly on the line's corner, yet a line has no inside to hit.
  EXPECT_EQ(Physics2D::OverlapPoint({0, -1}), nullptr);
}

}  // namespace
}  // namespace physics_test
