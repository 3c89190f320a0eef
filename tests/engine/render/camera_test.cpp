// Screen and world mapping of orthographic cameras for several screen shapes.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Maps one world point to the screen and back for each listed screen shape. The orthographic size
// is half the visible height in world units, so the scale is the screen height divided by twice
// the size, and the camera's position lands in the middle of the screen.
struct MappingCase {
  int width, height;
  float size;
  Vector3 cameraPosition;
  Vector3 world;
  Vector2 screen;
};

class CameraMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(CameraMappingTest, WorldToScreenAndBack) {
  const MappingCase& c = GetParam();
  Runtime runtime;
  runtime.AddSystem<RenderSystem>();
  Screen::SetSize(c.width, c.height);
  GameObject& go = runtime.CreateObject("cam");
  go.transform().SetPosition(c.cameraPosition);
  auto& camera = go.AddComponent<Camera>();
  camera.SetOrthographicSize(c.size);
  const Vector3 s = camera.WorldToScreenPoint(c.world);
  EXPECT_NEAR(s.x, c.screen.x, 1e-3);
  EXPECT_NEAR(s.y, c.screen.y, 1e-3);
  EXPECT_NEAR(s.z, c.world.z - c.cameraPosition.z, 1e-4);
  // The third value is the distance from the camera, not the point's own depth; x and y come back
  // unchanged because an orthographic view does not depend on depth.
  const Vector3 back = camera.ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
  EXPECT_NEAR(back.x, c.world.x, 1e-3);
  EXPECT_NEAR(back.y, c.world.y, 1e-3);
  EXPECT_NEAR(back.z, c.cameraPosition.z + 10, 1e-4);
  const Ray ray = camera.ScreenPointToRay(c.screen);
  EXPECT_NEAR(ray.origin.x, c.world.x, 1e-3);
  EXPECT_NEAR(ray.origin.z, c.cameraPosition.z, 1e-4);
  // The screen size is static, so it is set back for later tests.
  Screen::SetSize(540, 960);
}

// In the moved-camera case 768 / 6 gives 128 pixels a unit; the point lies 3 units above the
// camera, so y is 384 + 3 * 128 = 768.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraMappingTest,
    ::testing::Values(
        MappingCase{540, 960, 5, {0, 0, -10}, {0, 0, 0}, {270, 480}},         // centre
        MappingCase{540, 960, 5, {0, 0, -10}, {0, 5, 0}, {270, 960}},         // top edge
        MappingCase{540, 960, 4.8f, {0, 0, -10}, {-2.7f, -4.8f, 0}, {0, 0}},  // bottom left
        MappingCase{1024, 768, 3, {-2, 1, -10}, {-2, 4, 0}, {512, 768}},      // moved camera
        MappingCase{1080, 1920, 5.7f, {0, 0, -10}, {1, -1, 5}, {540 + 1920 / 11.4f, 960 - 1920 / 11.4f}}));

}  // namespace
}  // namespace engine
