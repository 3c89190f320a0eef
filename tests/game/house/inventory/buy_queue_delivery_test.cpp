// The units bought in the shops arrive once: a second after the house scene starts they are in the
// inventories, the points are credited and the save no longer holds the queue, so neither the next room
// nor a restart delivers them again.
#include "game/house/inventory/buy_queue_delivery.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "tests/game/house/inventory/inventory_house_fixture.h"

namespace game {
namespace {

using testing::kGlassOfWater;
using testing::kOceanLamp;
using testing::kTinyCrownHat;
using testing::kWoodenChest;

constexpr const char* kChestContent = "|type:customLootBox|n:Gift|i:15|";
constexpr int kFramesPastDelivery = 90;  // a second and a half

class BuyQueueDeliveryTest : public testing::InventoryHouseTest {
 protected:
  static SAVEDATA WithQueue() {
    SAVEDATA save;
    save.Puntos = 100;
    save.Nivel = 1;  // the points paid in reach no new level: the delivery itself refreshes the header
    save.itemsComprados = 2;
    save.itemsBought = {{kOceanLamp, "", "normal"},
                        {kOceanLamp, "", "normal"},
                        {kTinyCrownHat, "", "clothes"},
                        {kGlassOfWater, "", "food"},
                        {kWoodenChest, kChestContent, "customLootBox"},
                        {kOceanLamp, "", "no such kind"}};
    save.itemsCompradosT = 5;
    save.xpearned = 40;
    return save;
  }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  void ExpectDeliveredOnce() const {
    const NuevoSlotItem* lamp = SlotOf(Inventario::nuevaListaItems(), kOceanLamp);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->quantity, 2);  // the unit of no known kind was dropped
    ASSERT_NE(SlotOf(Inventario::nuevaListaItems(), kWoodenChest), nullptr);
    EXPECT_EQ(SlotOf(Inventario::nuevaListaItems(), kWoodenChest)->contained, kChestContent);
    EXPECT_EQ(Inventario::nuevaListaItems().size(), 2u);
    EXPECT_EQ(Inventario::nuevaListaClothes().size(), 1u);
    EXPECT_EQ(Inventario::nuevaListaFood().size(), 1u);
    EXPECT_EQ(Data().itemsComprados, 7);
    EXPECT_EQ(Data().puntos, 140);
  }
};

TEST_F(BuyQueueDeliveryTest, DeliveringThenChangingRoomThenRestartingDeliversNothingAgain) {
  StoreSave(WithQueue());
  Open("Room1");
  runtime->RunFrames(30);
  EXPECT_TRUE(Inventario::nuevaListaClothes().empty());  // nothing before the second is up
  runtime->RunFrames(kFramesPastDelivery);
  ExpectDeliveredOnce();
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  EXPECT_EQ(GameManager::Current().xpearned, 0);
  EXPECT_EQ(TextOf("TMPTextXP")->text(), "140/400") << "the header shows the points paid in at once";

  // Saved at once: the queue is gone from the stored save and the units are in its inventories.
  const SAVEDATA stored = StoredSave();
  EXPECT_TRUE(stored.itemsBought.empty());
  EXPECT_EQ(stored.xpearned, 0);
  EXPECT_EQ(stored.itemsCompradosT, 0);
  EXPECT_EQ(stored.itemsComprados, 7);
  EXPECT_EQ(stored.Puntos, 140);
  ASSERT_EQ(stored.misItems.size(), 2u);

  Open("Room7");
  runtime->RunFrames(kFramesPastDelivery);
  {
    SCOPED_TRACE("another room");
    ExpectDeliveredOnce();
  }

  runtime.reset();
  NewRun();
  Open("Room1");
  runtime->RunFrames(kFramesPastDelivery);
  SCOPED_TRACE("restarted");
  ExpectDeliveredOnce();
}

TEST_F(BuyQueueDeliveryTest, AnEmptyQueueIsNotSavedAgain) {
  SAVEDATA save;
  save.xpearned = 40;  // points without units are not credited on their own
  StoreSave(save);
  const std::string before = GameServices::Prefs().GetString(kSaveDataKey);
  Open("Room1");
  runtime->RunFrames(kFramesPastDelivery);
  EXPECT_EQ(GameServices::Prefs().GetString(kSaveDataKey), before);
}

TEST(BuyQueueRooms, OwnRoomsAndTheFirstPetOnlySceneDeliver) {
  for (const auto& [room, delivers] : {std::pair{0, false},
                                       {1, true},
                                       {35, true},
                                       {36, false},
                                       {51, false},
                                       {85, false},
                                       {119, false},
                                       {120, true},
                                       {121, false}})
    EXPECT_EQ(DeliversBuyQueue(room), delivers) << room;
}

}  // namespace
}  // namespace game
