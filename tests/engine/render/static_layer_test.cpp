// The static layer's plan over hand-made frames: when drawing is kept, what stays out of the layer, every
// change that must drop it, and when it grows.
#include "engine/render/static_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Action = StaticLayerPlan::Action;
constexpr int kSize = 100;

struct Piece {
  int source;
  const Texture* texture;
  Rect place;
  Color color = Color::White();
};

class StaticLayerPlanTest : public ::testing::Test {
 protected:
  // Two screens of walls under a few pieces, as a room is drawn.
  std::vector<Piece> Room() const {
    return {{0, wall_.get(), {0, 0, kSize, kSize}},
            {1, wall_.get(), {0, 0, kSize, kSize}},
            {2, toy_.get(), {10, 10, 20, 20}},
            {3, toy_.get(), {60, 60, 20, 20}}};
  }
  Frame Make(const std::vector<Piece>& pieces, Color clear = Color::Black(), int size = kSize) const {
    Frame frame;
    frame.width = frame.height = size;
    frame.clearColor = clear;
    for (const Piece& p : pieces) {
      const Rect& r = p.place;
      frame.AddQuad(p.texture,
                    {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x + r.width, r.y + r.height},
                     Vector2{r.x, r.y + r.height}},
                    {0, 0, 1, 1}, p.color, &sources_[static_cast<std::size_t>(p.source)], "piece");
    }
    return frame;
  }
  Action Show(const Frame& frame) {
    last_ = plan_.Next(frame, true);
    return last_.action;
  }
  // Frames of the same pieces until the layer is kept.
  void Settle(const std::vector<Piece>& pieces) {
    for (int i = 0; i < 12; ++i) Show(Make(pieces));
    ASSERT_EQ(Show(Make(pieces)), Action::kKeep);
  }

  std::shared_ptr<Texture> wall_ = std::make_shared<Texture>("wall", 4, 4);
  std::shared_ptr<Texture> toy_ = std::make_shared<Texture>("toy", 4, 4);
  std::shared_ptr<Texture> other_ = std::make_shared<Texture>("other", 4, 4);
  Component sources_[24];
  StaticLayerPlan plan_;
  StaticLayerPlan::Step last_;
};

TEST_F(StaticLayerPlanTest, DrawingThatStaysTheSameIsKeptFromItsThirdFrameOn) {
  const std::vector<Action> expected = {Action::kDrawAll, Action::kDrawAll, Action::kBuild, Action::kKeep,
                                        Action::kKeep};
  std::vector<Action> shown;
  for (std::size_t i = 0; i < expected.size(); ++i) shown.push_back(Show(Make(Room())));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(plan_.layerCount(), 4u);
  EXPECT_EQ(last_.inLayer, (std::vector<bool>{true, true, true, true}));
}

TEST_F(StaticLayerPlanTest, ChangingDrawingStaysOutOfTheLayerAndSoDoesWhatCoversIt) {
  for (int frame = 0; frame < 12; ++frame) {
    std::vector<Piece> pieces = Room();
    // The pet, breathing, between the walls and the toys; one toy stands over it.
    pieces.insert(pieces.begin() + 2,
                  Piece{4, toy_.get(), {5, 5, 30.0f + static_cast<float>(frame % 2), 30}});
    Show(Make(pieces));
  }
  EXPECT_EQ(last_.action, Action::kKeep);
  EXPECT_EQ(last_.inLayer, (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(StaticLayerPlanTest, AnyChangeOfWhatTheLayerHoldsDropsIt) {
  struct Case {
    const char* change;
    std::function<Frame(std::vector<Piece>)> frame;
    Action expected;
  };
  const Case cases[] = {
      {"a piece moved",
       [&](std::vector<Piece> p) {
         p[2].place.x += 1;
         return Make(p);
       },
       Action::kBuild},
      {"a piece tinted",
       [&](std::vector<Piece> p) {
         p[3].color = Color(1, 0.5f, 0.5f, 1);
         return Make(p);
       },
       Action::kBuild},
      {"a piece with another picture",
       [&](std::vector<Piece> p) {
         p[2].texture = other_.get();
         return Make(p);
       },
       Action::kBuild},
      {"a piece gone",
       [&](std::vector<Piece> p) {
         p.erase(p.begin() + 2);
         return Make(p);
       },
       Action::kBuild},
      {"two pieces over each other turned round",
       [&](std::vector<Piece> p) {
         p[3].place = p[2].place;
         Settle(p);
         std::swap(p[2], p[3]);
         return Make(p);
       },
       Action::kBuild},
      {"another clear colour", [&](std::vector<Piece> p) { return Make(p, Color::White()); },
       Action::kDrawAll},
      {"another screen size", [&](std::vector<Piece> p) { return Make(p, Color::Black(), 80); },
       Action::kDrawAll},
      {"a piece added under a kept one it covers",
       [&](std::vector<Piece> p) {
         p.insert(p.begin() + 2, Piece{5, toy_.get(), {60, 60, 5, 5}});
         return Make(p);
       },
       Action::kBuild},
      {"a piece added where nothing kept lies over it",
       [&](std::vector<Piece> p) {
         p.push_back(Piece{5, toy_.get(), {60, 60, 5, 5}});
         return Make(p);
       },
       Action::kKeep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    plan_.Reset();
    Settle(Room());
    EXPECT_EQ(Show(c.frame(Room())), c.expected);
  }
}

TEST_F(StaticLayerPlanTest, ChangedPixelsOfAKeptPictureTakeItsPiecesOutOfTheLayer) {
  Settle(Room());
  toy_->MarkChanged();
  EXPECT_EQ(Show(Make(Room())), Action::kBuild) << "drawn anew with the walls alone";
  EXPECT_EQ(last_.inLayer, (std::vector<bool>{true, true, false, false}));
}

TEST_F(StaticLayerPlanTest, TheLayerGrowsOnlyOverDrawingThatStayedForAWhile) {
  auto frameWith = [&](int shift) {
    std::vector<Piece> pieces = Room();
    pieces[3].place.x += static_cast<float>(shift);
    return Make(pieces);
  };
  // A toy that moves every fourth frame never joins the layer.
  for (int frame = 0; frame < 40; ++frame) {
    Show(frameWith(frame / 4));
    if (frame > 4) {
      EXPECT_FALSE(last_.inLayer.size() > 3 && last_.inLayer[3]) << "frame " << frame;
    }
  }
  // Once it rests it joins after a while, and the layer is drawn anew once for it.
  int builds = 0;
  for (int frame = 0; frame < 12; ++frame) builds += Show(frameWith(99)) == Action::kBuild;
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(last_.inLayer, (std::vector<bool>{true, true, true, true}));
}

// A pet that swings over a toy now and then, moving every frame: the toy stays out of the layer while it
// swings, so the layer is not drawn anew each time the pet swings away and back; once the pet keeps away,
// the toy joins after a while, with one drawing anew.
TEST_F(StaticLayerPlanTest, DrawingThatSomethingMovingReachesNowAndThenJoinsOnlyOnceItStaysClear) {
  auto frameWith = [&](int frame, bool swinging) {
    const bool over = swinging && (frame / 10) % 2 == 0;
    const float shift = static_cast<float>(frame % 3);
    return Make({{0, wall_.get(), {0, 0, kSize, kSize}},
                 {1, wall_.get(), {0, 0, kSize, kSize}},
                 {4, other_.get(), {(over ? 55.0f : 10.0f) + shift, 55, 10, 10}},
                 {3, toy_.get(), {60, 60, 20, 20}}});
  };
  int builds = 0;
  for (int frame = 0; frame < 100; ++frame) builds += Show(frameWith(frame, true)) == Action::kBuild;
  EXPECT_EQ(builds, 1) << "the walls once";
  EXPECT_EQ(last_.inLayer, (std::vector<bool>{true, true, false, false}));
  builds = 0;
  int joinedAt = -1;
  for (int frame = 0; frame < 160; ++frame) {
    builds += Show(frameWith(frame, false)) == Action::kBuild;
    if (joinedAt < 0 && last_.inLayer.size() == 4 && last_.inLayer[3]) joinedAt = frame;
  }
  EXPECT_EQ(builds, 1);
  EXPECT_GT(joinedAt, 60) << "not as soon as the pet swung away";
  EXPECT_LT(joinedAt, 140);
}

// A row of items hung so that each overlaps the next, more than a screen of drawing, whose first one a
// swinging ear reaches now and then: the row stays out only while the ear is near and joins between its
// swings, since drawing the layer anew once a swing costs less than drawing the row every frame.
TEST_F(StaticLayerPlanTest, AScreenOfDrawingThatSomethingMovingReachesNowAndThenJoinsBetweenItsSwings) {
  constexpr int kItems = 12, kFirstItem = 3, kSwing = 20, kFrames = 10 * kSwing;
  auto frameWith = [&](int frame, bool over) {
    const float shift = static_cast<float>(frame % 3);
    std::vector<Piece> pieces = {{0, wall_.get(), {0, 0, kSize, kSize}},
                                 {1, wall_.get(), {0, 0, kSize, kSize}},
                                 {4, other_.get(), {(over ? 5.0f : 70.0f) + shift, 3, 10, 10}}};
    for (int i = 0; i < kItems; ++i)
      pieces.push_back(
          {5 + i, toy_.get(), {5.0f * static_cast<float>(i), 12.0f + 4.0f * static_cast<float>(i), 40, 40}});
    return Make(pieces);
  };
  int builds = 0, framesWithTheRowKept = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const bool over = (frame / kSwing) % 2 == 0;
    builds += Show(frameWith(frame, over)) == Action::kBuild;
    const bool rowKept =
        last_.inLayer.size() == kFirstItem + kItems &&
        std::all_of(last_.inLayer.begin() + kFirstItem, last_.inLayer.end(), [](bool in) { return in; });
    if (over) {
      ASSERT_FALSE(last_.inLayer.size() > kFirstItem && last_.inLayer[kFirstItem])
          << "frame " << frame << ": the item the ear reaches is drawn over it, never kept under it";
    }
    framesWithTheRowKept += rowKept;
  }
  EXPECT_GT(framesWithTheRowKept, kFrames / 4) << "the row joins once the ear has swung away";
  EXPECT_LE(builds, kFrames / kSwing + 1) << "drawn anew about once a swing, not every frame";
}

// A toy that comes to rest joins the layer held by being drawn onto it alone.
TEST_F(StaticLayerPlanTest, DrawingThatComesToRestIsDrawnOntoTheLayerHeld) {
  auto frameWith = [&](float toyX) {
    return Make({{0, wall_.get(), {0, 0, kSize, kSize}},
                 {1, wall_.get(), {0, 0, kSize, kSize}},
                 {2, toy_.get(), {toyX, 10, 10, 10}},
                 {3, other_.get(), {60, 60, 20, 20}}});
  };
  for (int frame = 0; frame < 6; ++frame) Show(frameWith(static_cast<float>(frame)));
  ASSERT_EQ(last_.action, Action::kKeep);
  int builds = 0;
  for (int frame = 0; frame < 12; ++frame) {
    if (Show(frameWith(10)) != Action::kBuild) continue;
    ++builds;
    EXPECT_EQ(last_.inLayer, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(last_.grows);
    EXPECT_EQ(last_.joining, (std::vector<bool>{false, false, true, false}));
  }
  EXPECT_EQ(builds, 1);
  // Any other change draws it anew whole.
  toy_->MarkChanged();
  EXPECT_EQ(Show(frameWith(10)), Action::kBuild);
  EXPECT_FALSE(last_.grows);
}

TEST_F(StaticLayerPlanTest, LittleDrawingKeepsNoLayer) {
  const std::vector<Piece> toys = {{2, toy_.get(), {10, 10, 20, 20}}, {3, toy_.get(), {60, 60, 20, 20}}};
  for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(Show(Make(toys)), Action::kDrawAll);
}

}  // namespace
}  // namespace engine
