// What a floor purchase queues per unit, by inventory word, custom kind, currency and item: the
// delivery kind and the content text, or a refusal (the purchase is then not paid).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/state/data_values.h"
#include "game/shop/queued_units.h"

namespace game {
namespace {

TEST(QueuedUnits, EachInventoryAndCustomKindQueuesItsFormOrIsRefused) {
  const DataValues kinds;  // the kind names the scenes carry
  struct Case {
    const char* inventory;
    std::optional<std::string_view> custom;
    bool starCoins;
    int item;
    std::optional<BuyQueue> queued;
  };
  const std::string wig(kBoughtWigText);
  const Case cases[] = {
      {"clothes", std::nullopt, false, 16, BuyQueue{16, "", "clothes"}},
      {"clothes2", std::nullopt, true, 445, BuyQueue{445, "", "clothes"}},
      {"clothes", "customWig", false, 35416, BuyQueue{35416, wig, "customWig"}},
      {"clothes2", "customShirt", true, 38332, BuyQueue{38332, "|type:customShirt|t:Mochi", "customShirt"}},
      {"clothes2", "customShirt", true, 50019, BuyQueue{50019, "|type:customShirt|t:Mochi", "customShirt"}},
      // A custom shirt paid in coins, and a closet item of a kind no closet road takes.
      {"clothes2", "customShirt", false, 38332, std::nullopt},
      {"clothes", "customSnowglobe", true, 36460, std::nullopt},
      {"food", std::nullopt, false, 15, BuyQueue{15, "", "food"}},
      {"food2", "fishTank", true, 258, BuyQueue{258, "", "food"}},
      {"decoration", std::nullopt, false, 139, BuyQueue{139, "", "normal"}},
      {"decoration2", "shelf", false, 30400, BuyQueue{30400, "", "normal"}},
      {"decoration", "fishTank", false, 30326, BuyQueue{30326, "|type:fishTank", "fishTank"}},
      {"decoration2", "customDisplay", true, 50020,
       BuyQueue{50020, "|type:customDisplay|t:Mochi", "customDisplay"}},
      {"decoration2", "customDisplay", false, 50021,
       BuyQueue{50021, "|type:customDisplay|t:Mochi", "customDisplay"}},
      {"decoration", "customLootBox", false, 30330, BuyQueue{30330, "", "customLootBox"}},
      {"decoration", "customSnowglobe", false, 36461,
       BuyQueue{36461, "|type:customSnowglobe|idE:na|cn:na", "customSnowglobe"}},
      // The plush figures come from their makers only.
      {"decoration", "pony", false, 400000, std::nullopt},
      {"decoration", "bunny", true, 400004, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inventory) + " " + std::to_string(c.item));
    EXPECT_EQ(QueuedUnit({c.item, c.inventory, c.custom, c.starCoins}, "Mochi", kinds), c.queued);
  }
}

}  // namespace
}  // namespace game
