// Anchored layout on screen canvases across window sizes, the link with the transform, and the kept
// layout: laid out again where a parent, the screen, a rect or a parent link changed, the same as laying
// out everything every frame.
#include "engine/ui/rect_transform.h"

#include <functional>
#include <map>
#include <ostream>

#include "engine/core/component_kind.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {

// Checks laid-out rectangles by running a frame and reading the bounds from its draw commands, in
// screen pixels with y from the bottom. A change to a rect or a parent link marks the layout as
// pending up to the root, and the next frame works it out and clears the mark. The later tests
// rely on that cycle and compare its result with layout done afresh each frame. This function lets
// a failed comparison print its numbers.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

class RectTransformTest : public testing::UiFixture {
 protected:
  // The screen size is shared by all tests and is no part of the fixture, so it is put back after
  // each.
  ~RectTransformTest() override { Screen::SetSize(540, 960); }
  // Screen rectangle of an element as drawn.
  Rect Drawn(const std::string& name) {
    runtime_.Step();
    for (const auto& c : render_->lastFrame().commands)
      if (c.source && c.source->name() == name) return c.bounds;
    // Not drawn: an empty rectangle, which matches none of the expected ones.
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
  // With the pivot in the same corner as the anchor, (-10, -10) places the badge's top right
  // corner instead of its centre.
  rt.SetPivot({1, 1});
  Element("panel", {0, 0}, {200, 200});
  Screen::SetSize(c.width, c.height);
  EXPECT_EQ(Drawn("badge"), c.corner);
  EXPECT_EQ(Drawn("panel"), c.centre);
}

// The scale is height / 960. At 1080 x 1920 it is 2: the badge is 200 wide and starts at 1080 - 20
// - 200 = 860. At 720 x 960 it is 1 and just the room at the sides grows, so the badge starts at
// 720 - 10 - 100 = 610.
INSTANTIATE_TEST_SUITE_P(Sizes, RectTransformScreens,
                         ::testing::Values(ScreenCase{540, 960, {430, 900, 100, 50}, {170, 380, 200, 200}},
                                           ScreenCase{
                                               1080, 1920, {860, 1800, 200, 100}, {340, 760, 400, 400}},
                                           ScreenCase{720, 960, {610, 900, 100, 50}, {260, 380, 200, 200}}));

// An expanding canvas shows the whole reference page on any screen: a tablet adds room at the sides, a
// tall phone above and below, and a corner badge stays in its corner.
class ExpandingScreens : public RectTransformTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ExpandingScreens, TheWholeReferencePageFitsTheScreen) {
  const ScreenCase& c = GetParam();
  canvas_->SetExpandingReferenceResolution({540, 960});
  GameObject& badge = Element("badge", {-10, -10}, {100, 50});
  auto& rt = *badge.GetComponent<RectTransform>();
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  Element("page", {0, 0}, {540, 960});
  Screen::SetSize(c.width, c.height);
  EXPECT_EQ(Drawn("badge"), c.corner);
  EXPECT_EQ(Drawn("page"), c.centre);
}

// The scale is the smaller of width / 540 and height / 960. For 1440 x 1080 that is 1.125, so the
// page is 607.5 wide and starts at (1440 - 607.5) / 2 = 416.25. For 1080 x 2340 it is 2, which
// leaves (2340 - 1920) / 2 = 210 below the page.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ExpandingScreens,
    ::testing::Values(ScreenCase{540, 960, {430, 900, 100, 50}, {0, 0, 540, 960}},
                      ScreenCase{1080, 1920, {860, 1800, 200, 100}, {0, 0, 1080, 1920}},
                      ScreenCase{720, 960, {610, 900, 100, 50}, {90, 0, 540, 960}},
                      ScreenCase{1080, 2340, {860, 2220, 200, 100}, {0, 210, 1080, 1920}},
                      ScreenCase{
                          1440, 1080, {1316.25f, 1012.5f, 112.5f, 56.25f}, {416.25f, 0, 607.5f, 1080}}));

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndTransformMovesShiftTheAnchoredPosition) {
  GameObject& bar = Element("bar", {0, 0}, {-40, 60});
  auto& rt = *bar.GetComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {1, 0});
  rt.SetPivot({0.5f, 0});
  rt.SetAnchoredPosition({0, 20});
  // Between stretched anchors the size is relative to the parent: 540 - 40 = 500 wide, starting at
  // 20.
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
  // The camera shows 9.6 units over 960 pixels. The label's centre at x 1 is 270 + 100 = 370, so
  // its 2 units start at 270.
  EXPECT_EQ(Drawn("label"), (Rect{270, 430, 200, 100}));
}

// A panel with a stretched bar and a corner badge in it, and a loose label beside it, laid out once.
class KeptLayoutTest : public RectTransformTest {
 protected:
  // At 540 x 960 the panel covers x 120 to 420 and y 380 to 580. The bar hangs from its top edge,
  // 300 - 20 = 280 wide from x 130. The badge ends at 405, 5 short of the bar's right edge, and
  // starts 5 above its bottom.
  KeptLayoutTest() {
    GameObject& panel = Element("panel", {0, 0}, {300, 200});
    GameObject& bar = Element("bar", {0, 0}, {-20, 40}, &panel.transform());
    Rect(bar).SetAnchors({0, 1}, {1, 1});
    Rect(bar).SetPivot({0.5f, 1});
    GameObject& badge = Element("badge", {-5, 5}, {30, 30}, &bar.transform());
    Rect(badge).SetAnchors({1, 0}, {1, 0});
    Rect(badge).SetPivot({1, 0});
    Element("label", {0, -300}, {100, 20});
    Settle();
  }
  // Inside this class the name hides the type Rect, which is why the tests below write
  // engine::Rect.
  static RectTransform& Rect(GameObject& go) { return *go.GetComponent<RectTransform>(); }
  RectTransform& Rect(const std::string& name) { return Rect(*runtime_.Find(name)); }
  RectTransform& Root() { return *canvas_->gameObject().GetComponent<RectTransform>(); }
  void Settle() {
    runtime_.Step();
    ASSERT_FALSE(Root().layoutPending());
  }
  std::map<std::string, engine::Rect> AllDrawn() {
    runtime_.Step();
    std::map<std::string, engine::Rect> drawn;
    for (const auto& c : render_->lastFrame().commands)
      if (c.source) drawn[c.source->name()] = c.bounds;
    return drawn;
  }
};

TEST_F(KeptLayoutTest, AResizedParentMovesAndStretchesWhatIsAnchoredToIt) {
  const auto before = AllDrawn();
  EXPECT_EQ(before.at("bar"), (engine::Rect{130, 540, 280, 40}));
  EXPECT_EQ(before.at("badge"), (engine::Rect{375, 545, 30, 30}));
  // The bar becomes 400 - 20 = 380 wide and its top follows the panel's from 580 to 630, which
  // moves the badge too, though neither was touched.
  Rect("panel").SetSizeDelta({400, 300});
  EXPECT_TRUE(Root().layoutPending()) << "marked up to the canvas";
  const auto after = AllDrawn();
  EXPECT_EQ(after.at("panel"), (engine::Rect{70, 330, 400, 300}));
  EXPECT_EQ(after.at("bar"), (engine::Rect{80, 590, 380, 40}));
  EXPECT_EQ(after.at("badge"), (engine::Rect{425, 595, 30, 30}));
  EXPECT_EQ(after.at("label"), before.at("label")) << "beside the panel, untouched";
  EXPECT_FALSE(Root().layoutPending());
}

TEST_F(KeptLayoutTest, AResizedScreenLaysEverythingOutAgain) {
  Screen::SetSize(1080, 1920);
  const auto after = AllDrawn();
  EXPECT_EQ(after.at("panel"), (engine::Rect{240, 760, 600, 400}));
  EXPECT_EQ(after.at("badge"), (engine::Rect{750, 1090, 60, 60}));
}

TEST_F(KeptLayoutTest, EachKindOfRectChangeMovesTheElementAndWhatHangsOnIt) {
  struct Case {
    const char* change;
    std::function<void(RectTransform&)> apply;
    engine::Rect bar, badge;
  };
  const Case cases[] = {
      {"anchors",
       [](RectTransform& r) {
         // Half of the panel's 300 minus 20 gives 130, hung from the panel's middle at y 480.
         r.SetAnchors({0, 0.5f}, {0.5f, 0.5f});
       },
       {130, 440, 130, 40},
       {225, 445, 30, 30}},
      {"pivot",
       [](RectTransform& r) {
         r.SetPivot({0.5f, 0});
       },
       {130, 580, 280, 40},
       {375, 585, 30, 30}},
      {"size",
       [](RectTransform& r) {
         r.SetSizeDelta({-100, 80});
       },
       {170, 500, 200, 80},
       {335, 505, 30, 30}},
      {"anchored position",
       [](RectTransform& r) {
         r.SetAnchoredPosition({10, -10});
       },
       {140, 530, 280, 40},
       {385, 535, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply(Rect("bar"));
    const auto drawn = AllDrawn();
    EXPECT_EQ(drawn.at("bar"), c.bar);
    EXPECT_EQ(drawn.at("badge"), c.badge);
    EXPECT_EQ(drawn.at("panel"), (engine::Rect{120, 380, 300, 200}));
    // Each case changes one value from the same start, so all four go back, and a frame runs
    // before the next change.
    Rect("bar").SetAnchors({0, 1}, {1, 1});
    Rect("bar").SetPivot({0.5f, 1});
    Rect("bar").SetSizeDelta({-20, 40});
    Rect("bar").SetAnchoredPosition({0, 0});
    Settle();
  }
}

TEST_F(KeptLayoutTest, AnElementGivenAnotherParentIsLaidOutInsideIt) {
  GameObject& badge = *runtime_.Find("badge");
  // With false the badge keeps its own layout values, now measured from the label: its right edge
  // is 320 - 5 = 315, its bottom 170 + 5 = 175.
  badge.transform().SetParent(&runtime_.Find("label")->transform(), false);
  EXPECT_TRUE(Root().layoutPending());
  EXPECT_EQ(AllDrawn().at("badge"), (engine::Rect{285, 175, 30, 30})) << "in the label's bottom right corner";
}

TEST_F(KeptLayoutTest, AnElementAddedToTheTreeIsLaidOutAtItsFirstFrame) {
  GameObject& tag = runtime_.CreateObject("tag", &runtime_.Find("panel")->transform());
  tag.AddComponent<Image>();
  // Added after the Image, with pivot and position left alone, so the tag is centred on the
  // panel's corner at (120, 380).
  auto& rect = tag.AddComponent<RectTransform>();
  rect.SetSizeDelta({20, 20});
  rect.SetAnchors({0, 0}, {0, 0});
  EXPECT_EQ(AllDrawn().at("tag"), (engine::Rect{110, 370, 20, 20}));
}

// The same steps drawn with the layout kept and laid out every frame give the same frames.
TEST_F(RectTransformTest, KeptLayoutDrawsWhatLayingOutEveryFrameDraws) {
  // Applied one after another to the same tree. By the last step the bar and badge hang under the
  // label, so hiding the panel leaves them drawn.
  const std::vector<std::function<void(Runtime&)>> steps = {
      [](Runtime& rt) {
        rt.Find("panel")->GetComponent<RectTransform>()->SetSizeDelta({260, 180});
      },
      [](Runtime& rt) {
        rt.Find("bar")->transform().Translate({7, -3, 0});
      },
      [](Runtime&) { Screen::SetSize(720, 1280); },
      [](Runtime& rt) {
        rt.Find("badge")->GetComponent<RectTransform>()->SetPivot({0, 1});
      },
      [](Runtime& rt) { rt.Find("bar")->transform().SetParent(&rt.Find("label")->transform(), false); },
      [](Runtime& rt) {
        rt.Find("label")->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0.2f});
      },
      [](Runtime& rt) { rt.Find("panel")->SetActive(false); },
  };
  auto draw = [&](bool kept) {
    caches::SetEnabled(kept);
    Screen::SetSize(540, 960);
    GameObject& canvasObject = runtime_.CreateObject(kept ? "kept" : "every frame");
    canvasObject.AddComponent<Canvas>().SetReferenceResolution({540, 960}, 0.5f);
    GameObject& panel = Element("panel", {0, 0}, {300, 200}, &canvasObject.transform());
    GameObject& bar = Element("bar", {0, 0}, {-20, 40}, &panel.transform());
    bar.GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1});
    Element("badge", {-5, 5}, {30, 30}, &bar.transform())
        .GetComponent<RectTransform>()
        ->SetAnchors({1, 0}, {1, 0});
    Element("label", {0, -300}, {100, 20}, &canvasObject.transform());
    std::vector<std::vector<engine::Rect>> frames;
    for (const auto& step : steps) {
      step(runtime_);
      runtime_.Step();
      std::vector<engine::Rect> frame;
      for (const auto& c : render_->lastFrame().commands) frame.push_back(c.bounds);
      frames.push_back(frame);
    }
    runtime_.Destroy(canvasObject);
    // The old tree must be gone before the next pass, since the steps look elements up by name.
    runtime_.Step();
    caches::SetEnabled(true);
    return frames;
  };
  canvas_->gameObject().SetActive(false);
  // The language does not fix which call runs first, so each sets the screen size, builds its own
  // canvas and clears it away.
  EXPECT_EQ(draw(true), draw(false));
}

}  // namespace
}  // namespace engine
