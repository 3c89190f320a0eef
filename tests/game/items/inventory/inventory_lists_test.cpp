// The lists and their add, quantity, delete and bonus operations, as the panels and callers use them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/registry/game_start.h"
#include "tests/game/items/inventory/inventory_stage.h"

namespace game {
namespace {

using testing::InventoryStage;

// Slots are added, stacked, changed and deleted through Inventario, and the static full lists are
// then compared with the filtered copies that a panel works from. Adds pass through the catalogue,
// which decides whether an item exists, stacks or belongs in the closet. Quantity changes and
// deletes take an index into the filtered copy and must find the matching slot in the full list.
// The last tests follow a count of the lists to a delayed warning panel and its translated texts.
// The fixture's catalogue has to be loaded before a stage is filled.
class InventoryLists : public ::testing::Test {
 protected:
  void SetUp() override { testing::LoadCatalogue(testing::StandardItems()); }
  void TearDown() override { testing::ForgetCatalogue(); }
  // The ids keep list order, so a comparison also shows which of several slots was removed and
  // where a new one went.
  static std::vector<int> Ids(const SlotList& list) {
    std::vector<int> ids;
    for (const auto& s : list) ids.push_back(s.id());
    return ids;
  }
};

// Three adds of one id leave either one slot with quantity 3 or three slots with quantity 1, so
// slot count and first quantity together tell stacking from separate slots.
TEST_F(InventoryLists, StackableItemsStackAndOthersTakeASlotEach) {
  struct Case {
    int id;
    InventoryKind kind;
    std::size_t slots;
    int firstQuantity;
  } cases[] = {{2, InventoryKind::kBag, 1, 3},
               {1, InventoryKind::kBag, 3, 1},
               {30, InventoryKind::kPantry, 1, 3},
               {32, InventoryKind::kPantry, 3, 1},
               {23, InventoryKind::kCloset, 3, 1}};
  for (const Case& c : cases) {
    InventoryStage stage;
    for (int n = 0; n < 3; ++n) {
      if (c.kind == InventoryKind::kBag) stage.inventory().AddItemInventory(c.id);
      if (c.kind == InventoryKind::kCloset) stage.inventory().AddItemCloset(c.id);
      if (c.kind == InventoryKind::kPantry) stage.inventory().AddItemFood(c.id);
    }
    const SlotList& list = Inventario::FullList(c.kind);
    ASSERT_EQ(list.size(), c.slots) << c.id;
    EXPECT_EQ(list.front().quantity, c.firstQuantity) << c.id;
  }
}

// A new slot goes to the first index of the page on show, (page - 1) * 7: page 2 gives 7 and page
// 1 gives 0. Page 0 means that no layout has run, and the slot goes to the end, index 9 after nine
// slots.
TEST_F(InventoryLists, NewSlotsGoToThePageOnShowOrTheEndBeforeLayout) {
  struct Case {
    int page;
    bool custom;
    int expectedIndex;
  } cases[] = {{0, false, 9}, {2, false, 7}, {1, false, 0}, {0, true, 9}, {2, true, 7}};
  for (const Case& c : cases) {
    InventoryStage stage;
    // The filler alternates between 5 and 7, neither of which is added later, so the new slot can
    // be recognised by its id.
    for (int n = 0; n < 9; ++n) stage.inventory().AgregaNuevoSlotItemInventory(n % 2 ? 5 : 7);
    if (c.page > 0) {
      stage.Open(InventoryKind::kBag);
      // The page is set directly, without a rebuild, because the add reads this number to choose
      // its index.
      stage.inventory().paginationItems.actualPage = c.page;
    }
    if (c.custom) {
      stage.inventory().AddItemCustomFishTank(13, "|type:fishTank", "fishTank", false);
    } else {
      stage.inventory().AddItemInventory(1);
    }
    const SlotList& bag = Inventario::nuevaListaItems();
    ASSERT_EQ(bag.size(), 10u);
    const int expectedId = c.custom ? 13 : 1;
    EXPECT_EQ(bag[c.expectedIndex].id(), expectedId) << "page " << c.page;
  }
}

// The call and the content text are the same in each row, so the catalogue item behind the id
// alone decides between closet and bag.
TEST_F(InventoryLists, SnowGlobesWithMagicHatInTheirNameGoToTheCloset) {
  struct Case {
    int id;
    bool closet;
  } cases[] = {{11, true}, {12, false}, {10, false}};
  for (const Case& c : cases) {
    InventoryStage stage;
    stage.inventory().AddItemCustomSnowglobe(c.id, "|type:customSnowglobe|idE:na", "customSnowglobe", false);
    EXPECT_EQ(Inventario::nuevaListaClothes().size(), c.closet ? 1u : 0u) << c.id;
    EXPECT_EQ(Inventario::nuevaListaItems().size(), c.closet ? 0u : 1u) << c.id;
  }
}

TEST_F(InventoryLists, CustomAddsNeverStackAndUnknownNumbersAddNothing) {
  InventoryStage stage;
  stage.inventory().AddItemCustomPony(2, "|type:pony|c:1", "pony", true);
  stage.inventory().AddItemCustomPony(2, "|type:pony|c:1", "pony", true);
  // An id with no catalogue entry has to leave the lists untouched by each route: a plain add, a
  // direct new slot and a custom add.
  stage.inventory().AddItemInventory(999999);
  stage.inventory().AgregaNuevoSlotFoodInventory(999999);
  stage.inventory().AddItemCustomWig(999999, "|type:customWig", "customWig", true);
  EXPECT_EQ(Inventario::nuevaListaItems().size(), 2u);
  EXPECT_TRUE(Inventario::nuevaListaFood().empty());
  EXPECT_TRUE(Inventario::nuevaListaClothes().empty());
  // A plain add of the same stackable number raises the first slot of that number, content or not.
  stage.inventory().AddItemInventory(2);
  EXPECT_EQ(Inventario::nuevaListaItems()[0].quantity, 2);
  EXPECT_EQ(Inventario::nuevaListaItems().size(), 2u);
}

// Rows two to four keep the first seven arguments and vary the last: 100 gives 35011, 61 gives
// 35012 and 62 gives nothing. The final row differs from the first in its last two arguments and
// gets 35011 instead of 35012.
TEST_F(InventoryLists, ThePonyMakersBonus) {
  struct Case {
    std::array<int, 8> args;
    int added;  // 0: nothing
  } cases[] = {{{1, 17, 17, 9, 5, 12, 16, 3}, 35012},
               {{2, 1, 1, 1, 1, 1, 1, 100}, 35011},
               {{2, 1, 1, 1, 1, 1, 1, 61}, 35012},
               {{2, 1, 1, 1, 1, 1, 1, 62}, 0},
               {{1, 17, 17, 9, 5, 12, 15, 100}, 35011}};
  for (const Case& c : cases) {
    InventoryStage stage;
    const auto& a = c.args;
    stage.inventory().CheckCombination(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    if (c.added == 0) {
      EXPECT_TRUE(Inventario::nuevaListaItems().empty());
    } else {
      EXPECT_EQ(Ids(Inventario::nuevaListaItems()), std::vector<int>{c.added});
    }
  }
}

TEST_F(InventoryLists, QuantityChangesAndDeletesActOnTheFilteredIndex) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  for (int id : {1, 5, 7, 5}) inv.AgregaNuevoSlotItemInventory(id);
  stage.Open(InventoryKind::kBag);
  inv.BusquedaInventario("teddy");  // filtered: the two Teddy Bears, full indexes 1 and 3
  // Filtered index 1 came from full index 3, but both bears are equal, so full index 1 takes the
  // zero. A slot at zero stays in the list until it is deleted.
  inv.NotifyQtyChange(1, 0);        // the first equal slot of the full list takes it
  EXPECT_EQ(Inventario::nuevaListaItems()[1].quantity, 0);
  EXPECT_EQ(Inventario::nuevaListaItems()[3].quantity, 1);
  EXPECT_EQ(inv.listaItemsFiltro[1].quantity, 0);
  // Index 5 is past the two filtered slots and -1 is before them; both calls must be ignored,
  // leaving four slots.
  inv.NotifyQtyChange(5, 9);  // outside the filtered copy
  inv.DeleteItemFromList(-1);
  EXPECT_EQ(Inventario::nuevaListaItems().size(), 4u);
  // The slot removed is full index 3, the bear still at quantity 1. The ids 1, 5, 7 and the zero
  // at index 1 show that the changed bear stayed.
  inv.DeleteItemFromList(0);
  EXPECT_EQ(Ids(Inventario::nuevaListaItems()), (std::vector<int>{1, 5, 7}));
  EXPECT_EQ(Inventario::nuevaListaItems()[1].quantity, 0);
  EXPECT_EQ(inv.listaItemsFiltro.size(), 1u);
}

TEST_F(InventoryLists, DeletingOneOfTwoEqualCustomSlotsRemovesTheFirst) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  for (int id : {13, 1, 13}) {
    if (id == 1) inv.AgregaNuevoSlotItemInventory(1);
    if (id == 13) inv.AddItemCustomFishTank(13, "|type:fishTank|pez:1", "fishTank", false);
  }
  stage.Open(InventoryKind::kBag);
  inv.DeleteItemFromList(2);  // the second tank: the first equal slot goes, from both lists
  // Removing the first tank leaves 1, 13; removing the second would have left 13, 1. Both lists
  // must agree, or later filtered indexes would point at the wrong slots.
  EXPECT_EQ(Ids(Inventario::nuevaListaItems()), (std::vector<int>{1, 13}));
  EXPECT_EQ(Ids(inv.listaItemsFiltro), (std::vector<int>{1, 13}));
}

TEST_F(InventoryLists, AStackHiddenByTheFilterRisesOnlyInTheFullList) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  inv.AgregaNuevoSlotItemInventory(2);
  inv.AgregaNuevoSlotItemInventory(5);
  stage.Open(InventoryKind::kBag);
  inv.InicializaFiltroInventario(3);  // toys: the apple seed is hidden
  inv.AddItemInventory(2);
  // The add stacks on a slot that the filter hides, so the count rises from 1 to 2 and the view
  // stays the same.
  EXPECT_EQ(Inventario::nuevaListaItems()[0].quantity, 2);
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag), std::vector<std::string>{"Teddy Bear"});
}

// The limit is more than 100 in either list, counted separately: 100 and 100 together do not warn.
// The last row is over the limit in both, but the player's choice suppresses the panel.
TEST_F(InventoryLists, TheLargeInventoryWarning) {
  struct Case {
    int clothes, food;
    bool doNotShow;
    bool shown;
  } cases[] = {
      {101, 0, false, true}, {0, 101, false, true}, {100, 100, false, false}, {150, 150, true, false}};
  for (const Case& c : cases) {
    InventoryStage stage;
    // Each row sets the flag itself, so that no row depends on the choice made by the one before.
    GameManager::Current().inventoryWarning = c.doNotShow;
    for (int n = 0; n < c.clothes; ++n) stage.inventory().AgregaNuevoSlotClothInventory(23);
    for (int n = 0; n < c.food; ++n) stage.inventory().AgregaNuevoSlotFoodInventory(32);
    stage.inventory().ChecaInventariosCantidades();
    engine::GameObject& panel = stage.canvas().transform().Find("PanelAdvertencia")->gameObject();
    stage.Step(30);  // well before 5 s
    EXPECT_FALSE(panel.activeSelf());
    stage.Step(400);
    EXPECT_EQ(panel.activeSelf(), c.shown) << c.clothes << " " << c.food;
  }
}

TEST_F(InventoryLists, TheWarningSpeaksEveryLanguage) {
  std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/lang/lang.xml");
  std::stringstream xml;
  xml << in.rdbuf();
  CurrentLanguage::ArchivoTarget() = xml.str();
  for (const char* language : {"Spanish", "English", "French", "Italiano", "Indonesian", "Arabic",
                               "SimplifiedChinese", "TraditionalChinese"}) {
    // The language is chosen before the stage is built and the warning is raised, so both texts
    // are taken from the new table.
    CurrentLanguage::Change(language);
    InventoryStage stage;
    for (int n = 0; n < 101; ++n) stage.inventory().AgregaNuevoSlotFoodInventory(32);
    stage.inventory().ChecaInventariosCantidades();
    stage.Step(400);
    engine::Transform& panel = *stage.canvas().transform().Find("PanelAdvertencia");
    const std::string warning = panel.GetChild(0)->gameObject().GetComponent<engine::Text>()->text();
    const std::string toggle =
        panel.Find("ToggleDoNotShow")->GetChild(1)->gameObject().GetComponent<engine::Text>()->text();
    // The check for empty text comes first because a label absent from the table could otherwise
    // compare equal as two empty strings.
    EXPECT_FALSE(warning.empty()) << language;
    EXPECT_EQ(warning, CurrentLanguage::Table().getString("label_warning_items")) << language;
    EXPECT_FALSE(toggle.empty()) << language;
    EXPECT_EQ(toggle, CurrentLanguage::Table().getString("label_do_not_show_again")) << language;
  }
  // The language is static state that outlives each stage, so it is reset for the tests that
  // follow. The checks above do not abort the test, so a failed text still reaches this line.
  ResetRunState();
}

}  // namespace
}  // namespace game
