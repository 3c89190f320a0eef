// Anchored layout on screen canvases across window sizes, and the link with the transform.
#include "engine/ui/rect_transform.h"

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class RectTransformTest : public testing::UiFixture {
 protected:
  ~RectTransformTest() override { Screen::SetSize(540, 960); }
  // Screen rectangle of an element as drawn.
  Rect Drawn(const std::string& name) {
    runtime_.Step();
    for (const auto& c : render_->lastFrame().commands)
      if (c.source && c.source->name() == name) return c.bounds;
    return {};
  }
};

struct ScreenCase {
  int width, height;
  Rect corner;  // a 100 x 50 badge anchored to the top right, 10 units in
  Rect centre;  // a 200 x 200 panel in the middle
};

class RectTransformScreens : public RectTransformTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RectTransformScreens, AnchorsKeepThePhoneLayout) {
  const ScreenCase& c = GetParam();
  canvas_->SetReferenceResolution({540, 960}, 1.0f);  // follow the height
  GameObject& badge = Element("badge", {-10, -10}, {100, 50});
  auto& rt = *badge.GetComponent<RectTransform>();
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  Element("panel", {0, 0}, {200, 200});
  Screen::SetSize(c.width, c.height);
  EXPECT_EQ(Drawn("badge"), c.corner);
  EXPECT_EQ(Drawn("panel"), c.centre);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RectTransformScreens,
                         ::testing::Values(ScreenCase{540, 960, {430, 900, 100, 50}, {170, 380, 200, 200}},
                                           ScreenCase{
                                               1080, 1920, {860, 1800, 200, 100}, {340, 760, 400, 400}},
                                           ScreenCase{720, 960, {610, 900, 100, 50}, {260, 380, 200, 200}}));

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndTransformMovesShiftTheAnchoredPosition) {
  GameObject& bar = Element("bar", {0, 0}, {-40, 60});
  auto& rt = *bar.GetComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {1, 0});
  rt.SetPivot({0.5f, 0});
  rt.SetAnchoredPosition({0, 20});
  EXPECT_EQ(Drawn("bar"), (Rect{20, 20, 500, 60}));
  bar.transform().Translate({5, 0, 0});  // screen pixels at scale 1
  EXPECT_EQ(rt.anchoredPosition(), (Vector2{5, 20}));
  EXPECT_EQ(Drawn("bar"), (Rect{25, 20, 500, 60}));
  rt.SetSize({100, 10});
  EXPECT_EQ(rt.size(), (Vector2{100, 10}));
}

TEST_F(RectTransformTest, WorldCanvasDrawsThroughTheCameraInWorldOrder) {
  GameObject& top = runtime_.CreateObject("top");
  auto& world = top.AddComponent<Canvas>();
  world.SetRenderMode(RenderMode::kWorldSpace);
  world.SetSortingOrder(78);
  auto& root = EnsureRectTransform(top);
  root.SetSizeDelta({2, 1});
  top.transform().SetPosition({1, 0, 0});
  Element("label", {0, 0}, {2, 1}, &top.transform());
  camera_->SetOrthographicSize(4.8f);  // 100 pixels per unit
  EXPECT_EQ(Drawn("label"), (Rect{270, 430, 200, 100}));
}

}  // namespace
}  // namespace engine
