// The room editor's rules as tables: the bar and its zones, the room limits, the bounds a release lands
// in, the sale values and the care tools' steps.
#include <gtest/gtest.h>

#include <cmath>

#include "game/house/editor/bar_zones.h"
#include "game/house/editor/inventory_return.h"
#include "game/house/editor/item_data_care.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/pet/life/food.h"

namespace game {
namespace {

constexpr float kW = 540, kH = 960;  // the bar line is at 960 / 5.5 = 174.54...

TEST(BarZones, TheHandlesCountTheLineAsBarAndTheMoversDoNot) {
  // The row at exactly this height is the one that separates the two functions: InBar counts it,
  // BelowBarLine does not. The comparison is exact, so the division has to give the same float as
  // theirs.
  const float line = kH / 5.5f;
  struct Case {
    float y;
    bool inBar, belowLine;
  } cases[] = {{0, true, true}, {line - 1, true, true}, {line, true, false}, {line + 1, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(InBar(c.y, kH), c.inBar) << c.y;
    EXPECT_EQ(BelowBarLine(c.y, kH), c.belowLine) << c.y;
  }
  // On a screen 540 wide the register strip ends between 33 and 34 and the gift strip begins
  // between 507 and 508; the wide middle belongs to neither.
  struct Zone {
    float x;
    // The trailing underscore is needed because register is a reserved word.
    bool register_, gift;
  } zones[] = {{0, true, false},    {33, true, false},  {34, false, false}, {270, false, false},
               {507, false, false}, {508, false, true}, {539, false, true}};
  for (const Zone& z : zones) {
    EXPECT_EQ(InRegisterZone(z.x, kW), z.register_) << z.x;
    EXPECT_EQ(InGiftZone(z.x, kW), z.gift) << z.x;
  }
}

TEST(RoomLimits, EachRoomTakesItsNumberAndNoRoomTakesAThirtyFirstAnimatedItem) {
  // A count equal to the limit passes and one more is refused: 200 and 201 in room 3. The limit
  // depends on the handle as well as the room, since room 25 refuses 301 from the bag but takes
  // 400 from the other handle. The last row expects the animated label even with 500 items.
  struct Case {
    LimitHandle handle;
    int room, items, animated;
    const char* refusal;  // none when the item may stay
  } cases[] = {
      {LimitHandle::kBag, 3, 200, 0, nullptr},
      {LimitHandle::kBag, 3, 201, 0, "label_max_items"},
      {LimitHandle::kBag, 21, 300, 0, nullptr},
      {LimitHandle::kBag, 25, 301, 0, "label_max_items"},
      {LimitHandle::kBag, 27, 301, 0, "label_max_items"},
      {LimitHandle::kOther, 25, 400, 0, nullptr},
      {LimitHandle::kOther, 25, 401, 0, "label_max_items"},
      {LimitHandle::kOther, 3, 201, 0, "label_max_items"},
      {LimitHandle::kBag, 5, 10, 30, nullptr},
      {LimitHandle::kBag, 5, 10, 31, "label_max_items_animated"},
      {LimitHandle::kOther, 21, 500, 31, "label_max_items_animated"},
  };
  for (const Case& c : cases) {
    const auto refusal = RoomLimitRefusal(c.handle, c.room, c.items, c.animated);
    SCOPED_TRACE(testing::Message() << "room " << c.room << " items " << c.items << " animated "
                                    << c.animated);
    // With a refusal expected, value_or turns a missing one into an empty string, so the row fails
    // as a mismatch instead of throwing.
    if (c.refusal)
      EXPECT_EQ(refusal.value_or(""), c.refusal);
    else
      EXPECT_FALSE(refusal.has_value());
  }
}

TEST(ReleaseBounds, RoomItemsFoodAndWallItemsLandInsideTheirRoom) {
  // Not a plain clamp: a release beyond the edge lands at a point further inside. In room 5 an
  // item at -3 stays, while one at -3.5 goes to -2.7. Food has its own bounds, so the same -3.5
  // leaves it in place. Rooms 25 and 30 return x unchanged, however far out.
  struct Case {
    int room;
    float x, item, food;
  } cases[] = {{5, -3.5f, -2.7f, -3.5f}, {5, -8, -2.7f, -7.1f},  {5, 40, 32.5f, 27.8f},
               {5, 10, 10, 10},          {5, -3, -3, -3},        {20, -30, -14.7f, -18.3f},
               {20, 70, 61.5f, 57.8f},   {25, -100, -100, -100}, {30, 500, 500, 500}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(RoomItemBoundX(c.room, c.x), c.item) << c.room << " " << c.x;
    EXPECT_FLOAT_EQ(FoodBoundX(c.room, c.x), c.food) << c.room << " " << c.x;
  }
  // The comparison is exact: the expected height is the float just below -0.7f, and -0.7f itself
  // would fail. As with x, the landing point lies inside the edge, since -1.1 is left alone while
  // -2 is raised.
  EXPECT_EQ(WallItemY(-2), std::nextafter(-0.7f, -1.0f));
  EXPECT_EQ(WallItemY(-1.1f), -1.1f);
  EXPECT_EQ(WallItemY(3), 3);
}

TEST(SaleValues, StarCoinItemsSellByTheirRateAndCoinItemsForAThird) {
  EXPECT_EQ(UnitSaleValue(5, true, 80), 400);  // star-coin food
  EXPECT_EQ(UnitSaleValue(5, true, 40), 200);  // star-coin bag item
  // For coin items the third is cut to a whole number: 5 / 3 gives 1 and 2 / 3 gives 0, so a unit
  // priced at 2 sells for nothing.
  EXPECT_EQ(UnitSaleValue(5, false, 80), 1);
  EXPECT_EQ(UnitSaleValue(2, false, 40), 0);
}

TEST(CareTools, ThirtyFourStepsPayOnePointAndANeedAtOneHundredStaysPut) {
  for (const bool soap : {false, true}) {
    float need = 50, counter = 1;
    int points = 0;
    for (int n = 1; n <= 34; ++n) {
      const CareStep step = CareStepOn(need, counter, soap);
      // Each step's need and counter feed the next one, as they would during one long rub.
      need = step.need, counter = step.contador, points += step.paysPoint;
      // Together with the check after the loop, this pins the payment to the 34th step exactly.
      if (n == 33) {
        EXPECT_EQ(points, 0);
      }
    }
    EXPECT_EQ(points, 1);
    // Each step adds 0.1, so 34 of them take 50 to 53.4; the tolerance absorbs the rounding of the
    // repeated float sums.
    EXPECT_NEAR(need, 53.4f, 1e-3);
  }
  // A need already past 100 tells the tools apart: the hand leaves 100.05 as it is, the soap
  // brings it back to 100. Neither pays, and the hand's counter does not advance.
  const CareStep hand = CareStepOn(100.05f, 0.5f, false), soap = CareStepOn(100.05f, 0.5f, true);
  EXPECT_FLOAT_EQ(hand.need, 100.05f);
  EXPECT_FLOAT_EQ(soap.need, 100);
  EXPECT_FALSE(hand.paysPoint || soap.paysPoint);
  EXPECT_FLOAT_EQ(hand.contador, 0.5f);
}

TEST(CareTools, PlainFoodPaysFiveUpToFullnessNinetyFiveAndOneAfter) {
  // The edge belongs to the lower reward: 94 still pays 5, while 95 already pays 1.
  EXPECT_EQ(PlainFoodRewardFor(94).experience, 5);
  EXPECT_EQ(PlainFoodRewardFor(95).experience, 1);
}

TEST(InventoryReturn, EveryKindHasItsRoadAndAnUnknownKindNone) {
  // The custom flag decides first: a plain item takes the bag road. A custom item with an empty or
  // unknown kind gets kNone rather than falling back to the bag, so a new kind needs a road of its
  // own and a row here.
  struct Case {
    bool custom;
    const char* kind;
    ReturnRoad road;
  } cases[] = {{false, "", ReturnRoad::kBag},
               {true, "pony", ReturnRoad::kPony},
               {true, "bunny", ReturnRoad::kBunny},
               {true, "fishTank", ReturnRoad::kFishTank},
               {true, "customDisplay", ReturnRoad::kDisplay},
               {true, "customLootBox", ReturnRoad::kLootBox},
               {true, "customSnowglobe", ReturnRoad::kSnowglobe},
               {true, "shelf", ReturnRoad::kShelf},
               {true, "customWig", ReturnRoad::kWig},
               {true, "customShirt", ReturnRoad::kShirt},
               {true, "somethingNew", ReturnRoad::kNone},
               {true, "", ReturnRoad::kNone}};
  for (const Case& c : cases) EXPECT_EQ(ReturnRoadOf(c.custom, c.kind), c.road) << c.kind;
}

}  // namespace
}  // namespace game
