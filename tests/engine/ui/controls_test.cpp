// Toggles, sliders and scroll views driven by the pointer.
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Drives the controls with pointer events and checks both their state and the changes they report.
// Elements are placed by their offset from the screen centre, (270, 480), while pointer positions
// are screen pixels, so each expected value follows from where the pointer lies within the
// element.
class ControlsTest : public testing::UiFixture {};

TEST_F(ControlsTest, ToggleFlipsOnClickShowsItsMarkAndReportsChanges) {
  GameObject& go = Element("sound", {0, 0}, {100, 100});
  auto& toggle = go.AddComponent<Toggle>();
  GameObject& mark = Element("Checkmark", {0, 0}, {50, 50}, &go.transform());
  toggle.SetGraphic(mark.GetComponent<Image>());
  // The mark lies over the tapped point, so it must let the pointer through to the toggle.
  mark.GetComponent<Image>()->SetRaycastTarget(false);
  std::vector<bool> changes;
  toggle.onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
  Tap({270, 480});
  // A new toggle is on, so the first tap turns it off.
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(mark.GetComponent<Image>()->enabled());
  Tap({270, 480});
  toggle.SetIsOn(true);  // no change, no event
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, SliderFollowsThePointerAndReportsTheRelease) {
  GameObject& go = Element("slider", {0, 0}, {256, 40});
  auto& slider = go.AddComponent<Slider>();
  slider.SetRange(0, 255);
  slider.SetWholeNumbers(true);
  GameObject& fill = Element("Fill", {0, 0}, {0, 0}, &go.transform());
  slider.SetFillRect(fill.GetComponent<RectTransform>());
  fill.GetComponent<Image>()->SetRaycastTarget(false);
  std::vector<float> changed, released;
  slider.onValueChanged().AddListener([&](float v) { changed.push_back(v); });
  slider.onRelease().AddListener([&](float v) { released.push_back(v); });
  Down({142 + 64, 480});  // a quarter along
  MoveTo({142 + 192, 480});
  MoveTo({600, 480});  // past the end
  Up({600, 480});
  // The slider spans x 142 to 398: 64 / 256 of 255 is 63.75, rounded to 64; 192 / 256 gives
  // 191.25, rounded to 191; and x 600 is held at 255.
  EXPECT_EQ(changed, (std::vector<float>{64, 191, 255}));
  EXPECT_EQ(released, (std::vector<float>{255}));
  EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMax().x, 1);
}

TEST_F(ControlsTest, ScrollViewDragsWithinItsContent) {
  GameObject& view = Element("Scroll View", {0, 0}, {300, 300});
  auto& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = runtime_.CreateObject("Content", &view.transform());
  auto& rt = EnsureRectTransform(content);
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, 900});
  rt.SetAnchoredPosition({0, 0});
  scroll.SetContent(&rt);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4);
  Down({270, 480});
  MoveTo({270, 600});
  MoveTo({270, 780});  // drag up 300 pixels: one viewport further down
  // Content of 900 in a view of 300 leaves 600 to scroll, so 300 pixels take the position from 1
  // to 1 - 300 / 600 = 0.5.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-3);
  MoveTo({270, 2000});
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
  Up({270, 2000});
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(rt.anchoredPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace engine
