// Immediate-mode buttons: a press is a release inside the rectangle (measured from the top-left corner)
// after going down inside it; where two overlap the first asked for takes it; each draws for one frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/picture_library.h"
#include "engine/render/sprite.h"
#include "engine/ui/immediate_gui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Asks for two overlapping buttons on every pass and counts their presses.
class TwoButtons : public Behaviour {
 public:
  GuiStyle style;
  std::vector<int> presses = {0, 0};
  void LateUpdate() override {
    ImmediateGui& gui = ImmediateGui::Of(*runtime());
    const float h = static_cast<float>(Screen::height());
    if (gui.Button({8, h - 70, 75, 70}, style)) ++presses[0];
    if (gui.Button({75, h - 70, 79, 70}, style)) ++presses[1];
  }
};

class ImmediateGuiTest : public UiFixture {
 protected:
  ImmediateGuiTest() {
    ImmediateGui::Of(runtime_);
    buttons_ = &runtime_.CreateObject("Buttons").AddComponent<TwoButtons>();
    buttons_->style.normal = Sprite::FromTexture(Pictures::White());
    runtime_.Step();
  }
  TwoButtons* buttons_ = nullptr;
};

TEST_F(ImmediateGuiTest, APressCountsOnceWhereItWentDownAndUp) {
  struct Case {
    Vector2 down, up;  // pixels, y from the bottom
    std::vector<int> presses;
  };
  const std::vector<Case> cases = {
      {{40, 35}, {40, 35}, {1, 0}},    // home
      {{120, 35}, {120, 35}, {0, 1}},  // restart
      {{79, 35}, {79, 35}, {1, 0}},    // where they overlap: the first asked for
      {{40, 35}, {300, 35}, {0, 0}},   // slid off
      {{300, 35}, {40, 35}, {0, 0}},   // came from elsewhere
      {{40, 100}, {40, 100}, {0, 0}},  // above them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y);
    buttons_->presses = {0, 0};
    Down(c.down);
    if (!(c.up == c.down)) MoveTo(c.up);
    Up(c.up);
    runtime_.RunFrames(2);
    EXPECT_EQ(buttons_->presses, c.presses);
  }
}

TEST_F(ImmediateGuiTest, EachButtonIsDrawnInItsRectangleForTheFrame) {
  runtime_.Step();
  std::vector<Rect> drawn;
  for (const DrawCommand& command : render_->lastFrame().commands)
    if (command.label == Pictures::White()->name()) drawn.push_back(command.bounds);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], (Rect{8, 0, 75, 70}));
  EXPECT_EQ(drawn[1], (Rect{75, 0, 79, 70}));
}

}  // namespace
}  // namespace engine::testing
