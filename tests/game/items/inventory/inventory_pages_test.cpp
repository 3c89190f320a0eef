// Pages and the slot objects on them: counts, limits, one slot object per slot, and what each custom
// kind paints from its content text.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/items/inventory/inventory_stage.h"

namespace game {
namespace {

using testing::InventoryStage;

// Page arithmetic is checked first on Pagination alone, then through panels whose page turns and
// deletes rebuild the slot objects. A slot object mirrors one slot of the filtered list: its first
// child is the handle, whose component knows the slot's index, and custom kinds add pictures below
// that. The painting tests put content text into a slot, open the panel and read sprites, labels,
// colours and scales back from those children. Values that affect painting are therefore set
// before the panel opens.
class InventoryPages : public ::testing::Test {
 protected:
  void SetUp() override { testing::LoadCatalogue(testing::StandardItems()); }
  void TearDown() override { testing::ForgetCatalogue(); }
};

// A page holds 7 slots, or 5 for food, and an empty list still has one page. For 15 slots that
// makes 3 pages, the last from 14 to 15 with one slot; for 6 foods it makes 2, again with one slot
// on the last.
TEST_F(InventoryPages, PageCountsAndLimits) {
  struct Case {
    int total;
    bool food;
    int pages, lower, upperOfFirst, onLastPage;
  } cases[] = {{0, false, 1, 0, 0, 0},  {7, false, 1, 0, 7, 7},  {8, false, 2, 0, 7, 1},
               {14, false, 2, 0, 7, 7}, {15, false, 3, 0, 7, 1}, {5, true, 1, 0, 5, 5},
               {6, true, 2, 0, 5, 1}};
  for (const Case& c : cases) {
    Pagination pages(c.total, c.food);
    EXPECT_EQ(pages.numberPages, c.pages) << c.total;
    EXPECT_EQ(pages.LowerLimit(), c.lower);
    EXPECT_EQ(pages.UpperLimit(), c.upperOfFirst);
    // Five steps are more than the three pages of the longest row, so each row also checks that
    // the page stops at the last one.
    for (int n = 0; n < 5; ++n) pages.SiguientePag();
    EXPECT_EQ(pages.actualPage, c.pages);
    EXPECT_EQ(pages.UpperLimit() - pages.LowerLimit(), c.onLastPage) << c.total;
  }
  // A default Pagination stands on page 0, so its lower limit is (0 - 1) * 7 = -7, a negative
  // index that callers have to catch. A laid-out empty list starts on page 1 and gives 0.
  Pagination unlaid;
  EXPECT_EQ(unlaid.LowerLimit(), -7);
  EXPECT_EQ(Pagination(0, true).LowerLimit(), 0);
}

TEST_F(InventoryPages, RebuildsShowThePageAndPullBackPastTheLast) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  // Fifteen slots make pages of 7, 7 and 1, so deleting a single slot is enough to remove the last
  // page.
  for (int n = 0; n < 15; ++n) inv.AgregaNuevoSlotClothInventory(n % 2 ? 22 : 23);
  stage.Open(InventoryKind::kCloset);
  EXPECT_EQ(stage.SlotObjects(InventoryKind::kCloset).size(), 7u);
  stage.TapPath("Closet Inventory Panel/MovDer");
  stage.TapPath("Closet Inventory Panel/MovDer");
  EXPECT_EQ(inv.paginationClothes.actualPage, 3);
  ASSERT_EQ(stage.SlotObjects(InventoryKind::kCloset).size(), 1u);
  stage.TapPath("Closet Inventory Panel/MovDer");  // on the last page: nothing but a rebuild
  EXPECT_EQ(inv.paginationClothes.actualPage, 3);
  // Index 14 is (3 - 1) * 7 + 0. With 14 slots left there are two pages, so page 3 no longer
  // exists and the view has to fall back to page 2.
  inv.DeleteClothesFromList(14);  // the only slot of page 3
  EXPECT_EQ(inv.paginationClothes.actualPage, 2);
  EXPECT_EQ(stage.SlotObjects(InventoryKind::kCloset).size(), 7u);
  // The count is taken on both sides of a frame: old slot objects must not be counted straight
  // after the rebuild, nor remain once the frame has run.
  stage.Step();
  EXPECT_EQ(stage.SlotObjects(InventoryKind::kCloset).size(), 7u);  // old slot objects are gone
}

TEST_F(InventoryPages, ThePantryKeepsItsTwoFixedChildrenAndCountsAfterThem) {
  InventoryStage stage;
  for (int id : {30, 31, 32, 32, 32, 32}) stage.inventory().AgregaNuevoSlotFoodInventory(id);
  stage.Open(InventoryKind::kPantry);
  // The first two children belong to the panel, so the slot objects start at child 2 and a rebuild
  // must clear from there, or the plate would go too.
  engine::Transform& container = stage.inventory().slotFoodPanel.Get()->transform();
  EXPECT_EQ(container.GetChild(0)->gameObject().name(), "Plate");
  EXPECT_EQ(container.childCount(), 2 + 5);
  auto* handle = stage.SlotObjects(InventoryKind::kPantry)[1]
                     ->transform()
                     .GetChild(0)
                     ->gameObject()
                     .GetComponent<ItemDataFood>();
  ASSERT_NE(handle, nullptr);
  // The second slot object is child 3 of the container but slot 1 of the list: the index has to
  // leave out the two fixed children.
  EXPECT_EQ(handle->SlotIndex(stage.inventory()), 1);
  stage.TapPath("Food Inventory Panel/MovDer");
  EXPECT_EQ(container.childCount(), 2 + 1);
}

TEST_F(InventoryPages, EverySlotGetsOneSlotObjectAndTouchesActOnIt) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  inv.AddItemCustomFishTank(13, "|type:fishTank", "fishTank", false);
  inv.AddItemCustomDisplay(15, "|type:hologram|x:1", "hologram", false);  // a kind the panel does not know
  inv.AgregaNuevoSlotItemInventory(2);
  // The seeds were added last, so back() is their slot. The quantity of 4 is set before opening so
  // that one unit can be taken without removing the slot.
  Inventario::nuevaListaItems().back().quantity = 4;
  stage.Open(InventoryKind::kBag);
  const auto slots = stage.SlotObjects(InventoryKind::kBag);
  ASSERT_EQ(slots.size(), 3u);
  auto* unknown = slots[1]->transform().GetChild(0)->gameObject().GetComponent<ItemData>();
  ASSERT_NE(unknown, nullptr) << "an unknown kind shows as a plain slot";
  EXPECT_EQ(unknown->item->ID, 15);
  auto* seeds = slots[2]->transform().GetChild(0)->gameObject().GetComponent<ItemData>();
  ASSERT_NE(seeds, nullptr);
  // If the unknown kind got no slot object, the seeds would be the second object and touches on
  // them would act on the wrong slot.
  EXPECT_EQ(seeds->SlotIndex(inv), 2);
  seeds->TakeOneUnit(inv);  // the apple seeds, not the slot after the unknown one
  EXPECT_EQ(Inventario::nuevaListaItems()[2].quantity, 3);
  EXPECT_EQ(Inventario::nuevaListaItems()[1].quantity, 1);
  EXPECT_EQ(
      slots[2]->transform().Find("Handle/Stack Amount")->gameObject().GetComponent<engine::Text>()->text(),
      "3");
  // Taking the last unit changes the list and the layout, so the pointers held above are not used
  // again; the names are read afresh from the panel.
  unknown->TakeOneUnit(inv);  // its last unit: the slot goes
  EXPECT_EQ(Inventario::nuevaListaItems().size(), 2u);
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag),
            (std::vector<std::string>{"Round FishTank Container", "Apple Seed"}));
}

// The path is slot, handle, the handle's third child, then picture n. It holds for custom slots,
// whose pictures are grouped there; a change in that order of children breaks the painting checks
// below.
engine::Transform* PictureOf(engine::GameObject& slot, int n) {
  return slot.transform().GetChild(0)->GetChild(2)->GetChild(n);
}
std::shared_ptr<engine::Sprite> SpriteOf(engine::Transform* t) {
  return t->gameObject().GetComponent<engine::Image>()->sprite();
}
std::string TextOf(engine::Transform* t) {
  return t->gameObject().GetComponent<engine::Text>()->text();
}

TEST_F(InventoryPages, CustomSlotsPaintFromTheirContentText) {
  // Sprites are compared by pointer, so four separate blank objects are enough to tell the
  // pictures apart.
  auto tankEmpty = std::make_shared<engine::Sprite>(), tankFull = std::make_shared<engine::Sprite>();
  auto chestEmpty = std::make_shared<engine::Sprite>(), chestFull = std::make_shared<engine::Sprite>();
  struct Case {
    const char* name;
    int id;
    std::string contained;
    std::function<void(engine::GameObject&, DataValues&)> check;
  } cases[] = {
      {"empty tank", 13, "|type:fishTank",
       [&](engine::GameObject& s, DataValues&) { EXPECT_EQ(SpriteOf(PictureOf(s, 0)), tankEmpty); }},
      {"tank with a fish", 13, "|type:fishTank|pez:33101",
       [&](engine::GameObject& s, DataValues&) { EXPECT_EQ(SpriteOf(PictureOf(s, 0)), tankFull); }},
      {"unnamed chest", 14, "|type:customLootBox",
       [&](engine::GameObject& s, DataValues&) {
         EXPECT_EQ(SpriteOf(PictureOf(s, 0)), chestEmpty);
         EXPECT_EQ(TextOf(PictureOf(s, 2)->GetChild(0)), "Custom chest");
       }},
      {"named full chest", 14, "|type:customLootBox|Name:Toys|name:Toys|i:1",
       [&](engine::GameObject& s, DataValues&) {
         EXPECT_EQ(SpriteOf(PictureOf(s, 0)), chestFull);
         EXPECT_EQ(TextOf(PictureOf(s, 2)->GetChild(0)), "Toys");
       }},
      {"empty globe", 10, "|type:customSnowglobe|idE:na",
       [&](engine::GameObject& s, DataValues& v) { EXPECT_EQ(SpriteOf(PictureOf(s, 1)), v.alphaSquare); }},
      {"globe with a sofa", 10, "|type:customSnowglobe|idE:1",
       [&](engine::GameObject& s, DataValues&) {
         EXPECT_EQ(SpriteOf(PictureOf(s, 1)), ItemDB::Catalogue().InitDatabaseItem(1)->SpriteItem);
       }},
      {"globe with an unknown item", 10, "|type:customSnowglobe|idE:77777",
       [&](engine::GameObject& s, DataValues& v) { EXPECT_EQ(SpriteOf(PictureOf(s, 1)), v.alphaSquare); }},
  };
  for (const Case& c : cases) {
    InventoryStage stage;
    DataValues& v = stage.values();
    v.fishTankEmpty = tankEmpty, v.fishTankFull = tankFull, v.lootBoxEmpty = chestEmpty,
    v.lootBoxFull = chestFull;
    // The globe shows the SpriteItem of the item named by idE, so item 1 gets a sprite of its own;
    // otherwise two null pointers could compare equal.
    ItemDB::Catalogue().InitDatabaseItem(1)->SpriteItem = std::make_shared<engine::Sprite>();
    // Tanks and globes go in through the chest's add method as well, so what gets painted must
    // follow from the content text and not from the method called.
    stage.inventory().AddItemCustomLootBox(c.id, c.contained, "", false);
    stage.Open(InventoryKind::kBag);
    SCOPED_TRACE(c.name);
    c.check(*stage.SlotObjects(InventoryKind::kBag).at(0), v);
  }
}

// Some rows depend on the item id as well as the text: 50018 and 50019 carry the same text, yet
// their labels are placed and scaled differently.
TEST_F(InventoryPages, ClosetCustomSlotsPaintFromTheirContentText) {
  struct Case {
    const char* name;
    int id;
    std::string contained;
    std::function<void(engine::GameObject&)> check;
  } cases[] = {
      {"plain shirt", 38332, "|type:customShirt|t:Hello",
       [](engine::GameObject& s) {
         EXPECT_EQ(TextOf(PictureOf(s, 1)), "Hello");
         EXPECT_EQ(PictureOf(s, 1)->localPosition().x, 0);
       }},
      {"dress 50018 moves its label", 50018, "|type:customShirt|t:Hi",
       [](engine::GameObject& s) {
         EXPECT_FLOAT_EQ(PictureOf(s, 1)->localPosition().y, -0.3f);
         EXPECT_FLOAT_EQ(s.transform().GetChild(0)->GetChild(2)->localScale().x, 1);
       }},
      {"dress 50019 scales too", 50019, "|type:customShirt|t:Hi",
       [](engine::GameObject& s) {
         EXPECT_FLOAT_EQ(PictureOf(s, 1)->localPosition().y, 1.3f);
         EXPECT_FLOAT_EQ(PictureOf(s, 1)->localScale().x, 0.24f);
         EXPECT_FLOAT_EQ(s.transform().GetChild(0)->GetChild(2)->localScale().x, 1.36f);
       }},
      {"dyed wig", 21, "|type:customWig|c1:#ffffff|c2:#ff000080",
       [](engine::GameObject& s) {
         // The second picture takes c2, not the white c1, so green is 0. The last two hex digits
         // are alpha: 80 is 128 of 255, about 0.502, hence the tolerance of 0.01.
         const engine::Color tint = PictureOf(s, 1)->gameObject().GetComponent<engine::Image>()->color();
         EXPECT_FLOAT_EQ(tint.r, 1);
         EXPECT_FLOAT_EQ(tint.g, 0);
         EXPECT_NEAR(tint.a, 0.5f, 0.01f);
         EXPECT_FLOAT_EQ(PictureOf(s, 1)->localScale().z, 1.2f);
       }},
      {"wig with an unreadable colour", 21, "|type:customWig|c1:x|c2:red",
       [](engine::GameObject& s) {
         // A colour name is not accepted: had "red" been read, green would be 0. It stays at 1, so
         // the picture keeps its own colours.
         EXPECT_FLOAT_EQ(PictureOf(s, 1)->gameObject().GetComponent<engine::Image>()->color().g, 1);
       }},
      {"undyed wig", 21, "|type:customWig",
       [](engine::GameObject& s) { EXPECT_FLOAT_EQ(PictureOf(s, 1)->localScale().x, 1); }},
  };
  for (const Case& c : cases) {
    InventoryStage stage;
    stage.inventory().AddItemCustomShirt(c.id, c.contained, "", false);
    stage.Open(InventoryKind::kCloset);
    SCOPED_TRACE(c.name);
    engine::GameObject& slot = *stage.SlotObjects(InventoryKind::kCloset).at(0);
    // Wigs and shirts share one handle component; this check fails if a row fell back to a plain
    // closet slot, which would make the picture checks meaningless.
    EXPECT_NE(slot.transform().GetChild(0)->gameObject().GetComponent<ItemDataClosetCustom>(), nullptr);
    c.check(slot);
  }
}

TEST_F(InventoryPages, LabelsCoinsAndFramesFollowQuantityAndClass) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  for (int id : {1, 2, 4}) inv.AgregaNuevoSlotItemInventory(id);
  // Only the second slot gets a larger quantity, so its label must read 12 while its neighbours
  // still read 1. The table of expected values follows slot order.
  Inventario::nuevaListaItems()[1].quantity = 12;
  stage.Open(InventoryKind::kBag);
  const auto slots = stage.SlotObjects(InventoryKind::kBag);
  const DataValues& v = stage.values();
  const std::pair<std::string, std::shared_ptr<engine::Sprite>> expected[] = {
      {"1", v.spriteNormalSlot}, {"12", v.spriteBlueSlot}, {"1", v.spriteRareSlot}};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(TextOf(slots[i]->transform().Find("Handle/Stack Amount")), expected[i].first);
    EXPECT_EQ(slots[i]->GetComponent<engine::Image>()->sprite(), expected[i].second);
    EXPECT_EQ(slots[i]->name(), "Slot(Clone)");
  }
  EXPECT_EQ(SpriteOf(slots[2]->transform().Find("Handle/Coin")), v.spriteCookieCoin);
}

}  // namespace
}  // namespace game
