// The rotation dial as a player turns it: what it shows for the selected item's angle, the angle a
// finger sets around its centre (with the wrap at the left), the item following the finger frame by
// frame, and no turn from a touch that was not pressed on the dial.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/house/editor/properties_fixture.h"

namespace game {
namespace {

class RotationDialTest : public PropertiesFixture {
 protected:
  engine::GameObject& SelectedTable() {
    engine::GameObject& table = PlaceInRoom(kMintTable, {-1, -0.5f, 0});
    TouchItem(table);
    return table;
  }
  void OpenDial() {
    Tap("RotationButton");
    ASSERT_TRUE(Tools().panelRotation->activeInHierarchy());
  }
};

TEST_F(RotationDialTest, TheDialShowsTheItemsAngleAndLeavesItAtThatWholeDegree) {
  OpenEditing();
  engine::GameObject& table = SelectedTable();
  struct Case {
    float z;
    float fill;
    const char* label;
    float kept;
  };
  const Case cases[] = {
      {0, 1, "360", 0},
      {90, 0.75f, "270", 90},
      {270, 0.25f, "90", 270},
      {45.7f, 314.3f / 360, "314", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    table.transform().SetLocalEulerAngles({0, 0, c.z});
    OpenDial();
    runtime->RunFrames(2);
    EXPECT_NEAR(DialFill(), c.fill, 1e-4f);
    EXPECT_EQ(DialLabel(), c.label);
    EXPECT_TRUE(SameTurn(Turn(table), c.kept)) << Turn(table);
    Tap("CloseRotationButton");
  }
}

TEST_F(RotationDialTest, AFingerSetsTheAngleClockwiseFromTheLeftOfTheCentre) {
  OpenEditing();
  engine::GameObject& table = SelectedTable();
  OpenDial();
  struct Case {
    const char* where;
    engine::Vector2 offset;  // screen pixels from the dial's centre, y up
    int angle;
    float fill;
  };
  const Case cases[] = {
      {"left, a hair above", {-60, 0.5f}, 0, 0.0013f},
      {"left, a hair below", {-60, -0.5f}, 359, 0.9987f},
      {"above", {0, 60}, 90, 0.25f},
      {"upper right", {42.4264f, 42.4264f}, 135, 0.375f},
      {"right", {60, 0}, 180, 0.5f},
      {"below", {0, -60}, 270, 0.75f},
  };
  const engine::Vector2 c = DialCentre();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    const engine::Vector2 at{c.x + each.offset.x, c.y + each.offset.y};
    Press(at);
    runtime->RunFrames(3);
    EXPECT_EQ(DialLabel(), std::to_string(each.angle));
    EXPECT_NEAR(DialFill(), each.fill, 2e-3f);
    EXPECT_TRUE(SameTurn(Turn(table), static_cast<float>(360 - each.angle))) << Turn(table);
    Release(at);
  }
}

TEST_F(RotationDialTest, TheItemFollowsTheFingerRoundTheDialAndKeepsTheAngleItWasLeftAt) {
  OpenEditing();
  engine::GameObject& table = SelectedTable();
  OpenDial();
  const engine::Vector2 c = DialCentre();
  Press({c.x, c.y + 60});   // above
  MoveTo({c.x + 60, c.y});  // right
  EXPECT_TRUE(SameTurn(Turn(table), 180));
  MoveTo({c.x, c.y - 60});  // below
  EXPECT_TRUE(SameTurn(Turn(table), 90));
  MoveTo({c.x - 60, c.y - 1});  // round past the left: almost a whole turn
  EXPECT_EQ(DialLabel(), "359");
  EXPECT_TRUE(SameTurn(Turn(table), 1));
  Release({c.x - 60, c.y - 1});
  runtime->RunFrames(5);
  EXPECT_TRUE(SameTurn(Turn(table), 1));

  // A touch pressed beside the dial that slides over it turns nothing.
  const engine::Vector2 beside{c.x - 170, c.y};
  Press(beside);
  MoveTo({c.x - 60, c.y + 5});
  MoveTo({c.x + 60, c.y});
  MoveTo({c.x, c.y - 60});
  EXPECT_TRUE(SameTurn(Turn(table), 1));
  EXPECT_EQ(DialLabel(), "359");
  Release({c.x, c.y - 60});
}

TEST_F(RotationDialTest, ADialOutsideAnyCanvasDoesNotFollowTheFinger) {
  OpenEditing();
  engine::GameObject& table = SelectedTable();
  engine::GameObject& loose = runtime->ActiveScene().CreateObject("LooseDial");
  engine::EnsureRectTransform(loose);
  auto& dial = loose.AddComponent<RadialSlider>();
  runtime->RunFrames(1);
  dial.OnPointerEnter({});
  dial.OnPointerDown({});
  runtime->RunFrames(3);
  EXPECT_EQ(dial.fileado, 0);
  EXPECT_TRUE(SameTurn(Turn(table), 0));
}

}  // namespace
}  // namespace game
