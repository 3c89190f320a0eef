// A player whose bag holds a bag of 25 star coins pulls it into the main room and sends the pet to it:
// the pet walks in, the popup tells of it and the 25 star coins are there at once; the room seen again
// holds no bag, and after the game is closed and opened again the coins are still there. Then three of
// five beds priced 100 coins are sold at the bag's cash register.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/slot_handles.h"
#include "tests/e2e/shop_walk.h"

namespace e2e {
namespace {

constexpr int kBigStarCoinBag = 35005, kMintBed = 106;

class PrizeObjectRoad : public ShopWalk {
 protected:
  PrizeObjectRoad() : ShopWalk("prize-object-road") {}
  engine::GameObject* BagSlotOf(int id) {
    engine::GameObject* panel = Shown("Slot Panel");
    if (!panel) return nullptr;
    for (int i = 0; i < panel->transform().childCount(); ++i) {
      engine::Transform* slot = panel->transform().GetChild(i);
      if (slot->childCount() == 0) continue;
      auto* handle = slot->GetChild(0)->gameObject().GetComponent<game::SlotHandle>();
      if (handle && handle->item && handle->item->ID == id) return &handle->gameObject();
    }
    return nullptr;
  }
  engine::GameObject* RoomItem(int id) {
    engine::GameObject* container = Runtime().FindWithTag("RoomItemContainer");
    if (!container) return nullptr;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      engine::GameObject& item = container->transform().GetChild(i)->gameObject();
      const auto* info = item.GetComponent<game::ObjetoInfo>();
      if (info && info->ID == id) return &item;
    }
    return nullptr;
  }
  static float BarLine() { return static_cast<float>(engine::Screen::height()) / 5.5f; }
  static int StarCoins() { return game::HouseData()->premiumCoins; }
  void Walk(std::string_view listButton, const std::string& scene) {
    driver_.Tap("RoomListButton");
    driver_.Tap(listButton);
    ASSERT_TRUE(driver_.WaitForScene(scene));
    driver_.game().RunFor(0.5f);
  }
};

TEST_F(PrizeObjectRoad, AStarCoinBagPaysOnceAndIsGoneAndABedSellsAtTheRegister) {
  game::SAVEDATA save;
  save.Coins = 500;
  save.PremiumCoins = 20;
  save.misItems = {kBigStarCoinBag, kMintBed};
  save.miCantidadItems = {1, 5};
  save.Salud = save.Hambre = 80;  // a sad pet walks to nothing
  save.Higiene = 80;
  save.Nivel = 12;  // room 2 asks for level 4
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("lia", save));

  // Out of the bag, up out of the bar and let go right of the pet, clear of it.
  driver_.Tap("BagButton");
  driver_.game().RunFor(0.5f);
  engine::GameObject* handle = BagSlotOf(kBigStarCoinBag);
  ASSERT_NE(handle, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle);
  const engine::Vector2 place = ScreenOfWorld({1.6f, -2, 0});
  Drag({slot, {slot.x, slot.y + 15}, {slot.x, BarLine() + 80}, place, place});
  driver_.game().RunFor(0.3f);
  ASSERT_NE(RoomItem(kBigStarCoinBag), nullptr);
  driver_.Tap("CancelInvButton");
  driver_.game().RunFor(1);

  // A tap on the bag sends the pet, which walks into it.
  engine::GameObject* bag = RoomItem(kBigStarCoinBag);
  ASSERT_NE(bag, nullptr);
  const engine::Vector2 at = ScreenOfWorld(bag->transform().position());
  Drag({at, at});
  ASSERT_TRUE(driver_.game().RunUntil([&] { return StarCoins() != 20; }, 6));
  EXPECT_EQ(StarCoins(), 45) << "the whole bag at once";
  EXPECT_NE(Shown("RewardPanel"), nullptr);
  EXPECT_EQ(Text("DescriptionRP"),
            "Your pet opened Big Star Coin Reward Bag! Your coin balance has been updated");
  driver_.game().RunFor(5.5f);
  EXPECT_EQ(RoomItem(kBigStarCoinBag), nullptr);
  TapShown("CloseRewards");

  ASSERT_NO_FATAL_FAILURE(Walk("Room2", "Room2"));
  ASSERT_NO_FATAL_FAILURE(Walk("Room1", "Room1"));
  EXPECT_EQ(RoomItem(kBigStarCoinBag), nullptr) << "a paid bag never comes back";
  EXPECT_EQ(StoredSave().PremiumCoins, 45);

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(1);
  EXPECT_EQ(StarCoins(), 45);
  EXPECT_EQ(RoomItem(kBigStarCoinBag), nullptr);

  // Three beds carried along the bar onto the cash register and sold.
  driver_.Tap("BagButton");
  driver_.game().RunFor(0.5f);
  engine::GameObject* bed = BagSlotOf(kMintBed);
  ASSERT_NE(bed, nullptr);
  const engine::Vector2 bedAt = ScreenOfElement(*bed);
  const float width = static_cast<float>(engine::Screen::width());
  Drag({bedAt, {bedAt.x - 20, bedAt.y}, {width / 32, BarLine() / 2}});
  driver_.game().RunFor(0.2f);
  ASSERT_NE(Shown("PanelVender"), nullptr);
  const int points = game::HouseData()->puntos;
  TapShown("BotonSumaVender");
  TapShown("BotonSumaVender");
  TapShown("BotonVender");
  EXPECT_EQ(game::DataInicialization::coins(), 599);
  EXPECT_EQ(game::HouseData()->puntos, points + 3);
  driver_.game().RunFor(1);
  bed = BagSlotOf(kMintBed);
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ(bed->transform().Find("Stack Amount")->gameObject().GetComponent<engine::Text>()->text(), "2");
}

}  // namespace
}  // namespace e2e
