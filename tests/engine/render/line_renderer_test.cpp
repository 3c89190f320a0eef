// A line through points is drawn as one quad a segment, where the camera shows the points, in world
// space or in its object's space, with its width in world units.
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

class LineRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    render_ = &runtime_.AddSystem<RenderSystem>();
    GameObject& cam = runtime_.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetOrthographicSize(5);
  }
  std::vector<DrawCommand> Lines() {
    runtime_.Step();
    std::vector<DrawCommand> lines;
    for (const DrawCommand& c : render_->lastFrame().commands)
      if (c.label == "line") lines.push_back(c);
    return lines;
  }

  Runtime runtime_;
  RenderSystem* render_ = nullptr;
};

TEST_F(LineRendererTest, EachSegmentIsAQuadWhereItsPointsAreInWorldOrLocalSpace) {
  struct Case {
    bool world;
    Vector3 objectAt;
    float expectedLeft;  // screen x of the first point, the object at 1 unit right in local space
  };
  // 960 / 10 = 96 pixels a unit; the screen middle is x 270.
  for (const Case& c : {Case{true, {1, 0, 0}, 270}, Case{false, {1, 0, 0}, 366}}) {
    SCOPED_TRACE(c.world ? "world" : "local");
    GameObject& object = runtime_.CreateObject(c.world ? "world line" : "local line");
    object.transform().SetPosition(c.objectAt);
    auto& line = object.AddComponent<LineRenderer>();
    line.useWorldSpace = c.world;
    line.startWidth = line.endWidth = 0.5f;
    line.SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    const std::vector<DrawCommand> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].bounds.x, c.expectedLeft, 0.5f);
    EXPECT_NEAR(lines[0].bounds.width, 2 * 96, 0.5f);
    EXPECT_NEAR(lines[0].bounds.height, 0.5f * 96, 0.5f) << "the width is in world units";
    EXPECT_NEAR(lines[1].bounds.height, 96, 0.5f);
    runtime_.Destroy(object);
    runtime_.Step();
  }
}

TEST_F(LineRendererTest, FewerThanTwoPointsOrAHiddenLineDrawNothing) {
  GameObject& object = runtime_.CreateObject("line");
  auto& line = object.AddComponent<LineRenderer>();
  line.SetPositionCount(1);
  EXPECT_TRUE(Lines().empty());
  line.SetPositionCount(3);
  line.SetPosition(2, {1, 1, 0});
  EXPECT_EQ(Lines().size(), 1u) << "the first two points, both at the origin, make no segment";
  object.SetActive(false);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace engine
