// Category filters, the search, the fold buttons and the A-Z sort, driven through the panels' tags,
// fields and buttons where the player reaches them.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/items/inventory/inventory_tools.h"
#include "tests/game/items/inventory/inventory_stage.h"

namespace game {
namespace {

using testing::InventoryStage;
using Names = std::vector<std::string>;

// Each test builds an InventoryStage, fills a list through Inventario, opens a panel and then taps
// or types, so a filter runs from the button down to the filtered list and the slot objects.
// Results are read at two levels: lists such as listaItemsFiltro hold what matched, while
// NamesOnShow gives what the current page displays. The full lists are static on Inventario, and
// the filtered ones belong to the stage's own object. The fixture loads the catalogue before a
// test and forgets it afterwards, because slots take their names from it.
class InventoryFilters : public ::testing::Test {
 protected:
  void SetUp() override { testing::LoadCatalogue(testing::StandardItems()); }
  void TearDown() override { testing::ForgetCatalogue(); }
  // Names come back in list order with duplicates kept, so a comparison checks the order of the
  // slots as well as which ones matched.
  static Names NamesOf(const SlotList& list) {
    Names names;
    for (const auto& s : list) names.push_back(s.item->Name);
    return names;
  }
};

// One item can sit in several categories: Oak Door Tree is both furniture and gardening. Category
// 4 finds nothing here, and category 1 is the whole bag in the order of adding.
TEST_F(InventoryFilters, BagCategoriesMatchWordsInsideNames) {
  struct Case {
    int category;
    Names shown;
  } cases[] = {
      {2, {"Blue Sofa", "Oak Door Tree", "Catalogue Shelf", "sofa stick lamp"}},  // furniture
      {3, {"Catalogue Shelf", "Teddy Bear"}},                                     // toys: "cat", "bear"
      {5, {"Apple Seed", "Oak Door Tree"}},                                       // gardening
      {6, {"Wooden Treasure Chest Box"}},                                         // containers
      {4, {}},
      {1,
       {"Blue Sofa", "Apple Seed", "Oak Door Tree", "Catalogue Shelf", "Teddy Bear", "sofa stick lamp",
        "Wooden Treasure Chest Box"}},
  };
  for (const Case& c : cases) {
    InventoryStage stage;
    // Filling before the panel opens keeps the slots in the order of these ids; once a page is
    // laid out, AddItemInventory inserts at that page instead.
    for (int id : {1, 2, 3, 4, 5, 6, 14}) stage.inventory().AgregaNuevoSlotItemInventory(id);
    stage.Open(InventoryKind::kBag);
    stage.TapPath("Inventory Panel/Bordes/ImageSup/Cat" + std::to_string(c.category));
    EXPECT_EQ(NamesOf(stage.inventory().listaItemsFiltro), c.shown) << c.category;
  }
}

TEST_F(InventoryFilters, ClosetAndPantryCategoriesAndNumbersOutsideTheLists) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  for (int id : {21, 22, 23, 24, 50018}) inv.AgregaNuevoSlotClothInventory(id);
  for (int id : {30, 31, 32}) inv.AgregaNuevoSlotFoodInventory(id);
  stage.Open(InventoryKind::kCloset);
  stage.TapPath("Closet Inventory Panel/Bordes/ImageSup/Cat3");
  EXPECT_EQ(NamesOf(inv.listaClothesFiltro),
            (Names{"Blue Hoodie Top", "Pink Flower Dress", "I Love Tobble Dress"}));
  stage.TapPath("Closet Inventory Panel/Bordes/ImageSup/Cat5");
  EXPECT_EQ(NamesOf(inv.listaClothesFiltro), (Names{"Star Wand"}));
  // Cat5 left the accessories filter active. Neither 8 nor 0 is a closet category, so both calls
  // have to leave that filter as it is.
  inv.InicializaFiltroRopa(8);
  inv.InicializaFiltroRopa(0);
  EXPECT_EQ(inv.activeFilterClothes, Inventario::accessories);
  // Cat7 is the closet's tag for everything: all five slots return and no filter word is left,
  // unlike a search for empty text, which stores one empty word.
  stage.TapPath("Closet Inventory Panel/Bordes/ImageSup/Cat7");
  EXPECT_EQ(inv.listaClothesFiltro.size(), 5u);
  EXPECT_TRUE(inv.activeFilterClothes.empty());
  stage.Open(InventoryKind::kPantry);
  stage.TapPath("Food Inventory Panel/Bordes/ImageSup/Cat2");
  EXPECT_EQ(NamesOf(inv.listaFoodFiltro), (Names{"Clown Fish"}));
}

// Case is ignored beyond plain ASCII too: typing éLAN has to find Élan Armchair. The row with
// empty text lists no names because the loop puts all four in their place.
TEST_F(InventoryFilters, SearchIgnoresLetterCaseAndTheEmptyTextShowsAll) {
  struct Case {
    std::string typed;
    Names shown;
  } cases[] = {{"SOFA", {"Blue Sofa", "sofa stick lamp"}},
               {"tree", {"Oak Door Tree"}},
               {"éLAN", {"Élan Armchair"}},
               {"", {}},
               {"zzz", {}}};
  for (const Case& c : cases) {
    InventoryStage stage;
    for (int id : {1, 3, 6, 9}) stage.inventory().AgregaNuevoSlotItemInventory(id);
    stage.Open(InventoryKind::kBag);
    stage.inventory().BusquedaInventario(c.typed);
    const Names expected =
        c.typed.empty() ? Names{"Blue Sofa", "Oak Door Tree", "sofa stick lamp", "Élan Armchair"} : c.shown;
    EXPECT_EQ(NamesOf(stage.inventory().listaItemsFiltro), expected) << c.typed;
    EXPECT_EQ(stage.inventory().activeFilter, std::vector<std::string>{c.typed});
    stage.inventory().AddItemInventory(7);  // the re-run keeps the search
    const bool zebraShown = c.typed.empty();
    // Zebra Rug joins the full list in each case but passes the filter just for the empty text, so
    // that row grows from 4 to 5 while SOFA stays at 2.
    EXPECT_EQ(NamesOf(stage.inventory().listaItemsFiltro).size(), expected.size() + (zebraShown ? 1 : 0));
  }
}

TEST_F(InventoryFilters, AFilterKeepsItsPageThroughAnAddAndASearchGoesBackToPageOne) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  // Nine equal clothes that all pass filter 3 give pages of 7 and 2, so there is a second page to
  // stand on and filtered and full indexes coincide.
  for (int n = 0; n < 9; ++n) inv.AgregaNuevoSlotClothInventory(23);
  stage.Open(InventoryKind::kCloset);
  inv.InicializaFiltroRopa(3);
  stage.TapPath("Closet Inventory Panel/MovDer");
  ASSERT_EQ(inv.paginationClothes.actualPage, 2);
  inv.AddItemCustomShirt(38332, "|type:customShirt|t:Hi", "customShirt", true);
  EXPECT_EQ(inv.paginationClothes.actualPage, 2);
  EXPECT_EQ(inv.listaClothesFiltro.size(), 10u);
  EXPECT_EQ(Inventario::nuevaListaClothes()[7].id(), 38332);  // at the first index of page 2
  inv.BusquedaClothes("top");
  EXPECT_EQ(inv.paginationClothes.actualPage, 1);
  // Repeating the same text checks that a search resets the page even when the filter word does
  // not change.
  stage.TapPath("Closet Inventory Panel/MovDer");
  inv.BusquedaClothes("top");
  EXPECT_EQ(inv.paginationClothes.actualPage, 1);
}

TEST_F(InventoryFilters, OpeningTheBagShowsAllAndTheNextAddBringsTheFilterBack) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  for (int id : {1, 5, 7}) inv.AgregaNuevoSlotItemInventory(id);
  stage.Open(InventoryKind::kBag);
  inv.InicializaFiltroInventario(3);
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag), Names{"Teddy Bear"});
  // Opening again shows all three slots but keeps the filter's words, which is why the add that
  // follows narrows the view once more.
  stage.Open(InventoryKind::kBag);
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag).size(), 3u);
  inv.AddItemInventory(1);
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag), Names{"Teddy Bear"});
  // Category 1 does drop the words, so the next add shows everything: the first three slots, the
  // second Blue Sofa and the apple seed make 5.
  inv.InicializaFiltroInventario(1);
  inv.AddItemInventory(2);
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag).size(), 5u);
}

TEST_F(InventoryFilters, TheSortOrdersTheBagByNameAndKeepsTheFilter) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  // Two equal names apart: the custom one first, so a stable sort keeps it first.
  inv.AddItemCustomFishTank(13, "|type:fishTank|pez:1", "fishTank", false);
  for (int id : {7, 8, 1, 2, 13, 5}) inv.AgregaNuevoSlotItemInventory(id);
  stage.Open(InventoryKind::kBag);
  // Names compare without regard to case, so "apple crate" precedes "Apple Seed" because c comes
  // before s. By raw character codes it would come last, after "Zebra Rug".
  stage.TapPath("Inventory Panel/AZ");
  EXPECT_EQ(NamesOf(Inventario::nuevaListaItems()),
            (Names{"apple crate", "Apple Seed", "Blue Sofa", "Round FishTank Container",
                   "Round FishTank Container", "Teddy Bear", "Zebra Rug"}));
  // The names at 3 and 4 are equal, so the content text is what tells the custom tank from the
  // plain one.
  EXPECT_FALSE(Inventario::nuevaListaItems()[3].contained.empty());
  EXPECT_TRUE(Inventario::nuevaListaItems()[4].contained.empty());
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag)[0], "apple crate");
  inv.BusquedaInventario("r");
  inv.AddItemInventory(3);  // page 1: goes first
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag)[0], "Oak Door Tree");
  // Sorting during a search keeps the search word, and Oak Door Tree moves from first to second
  // among the matches.
  stage.TapPath("Inventory Panel/AZ");
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag),
            (Names{"apple crate", "Oak Door Tree", "Round FishTank Container", "Round FishTank Container",
                   "Teddy Bear", "Zebra Rug"}));
  EXPECT_EQ(inv.activeFilter, std::vector<std::string>{"r"});
}

TEST_F(InventoryFilters, SearchBarsSlideAndTagsFold) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  auto barX = [](engine::GameObject* bar) {
    return bar->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  };
  stage.Open(InventoryKind::kBag);
  EXPECT_EQ(barX(inv.inventarioBarraBusqueda.Get()), Inventario::kSearchBarClosedX);
  stage.TapPath("Inventory Panel/Lupa");
  EXPECT_TRUE(inv.estadoBarraInv);
  EXPECT_EQ(barX(inv.inventarioBarraBusqueda.Get()), Inventario::kSearchBarOpenX);
  stage.TapPath("Inventory Panel/Lupa");
  EXPECT_FALSE(inv.estadoBarraInv);
  EXPECT_EQ(barX(inv.inventarioBarraBusqueda.Get()), Inventario::kSearchBarClosedX);

  // The scene gives each fold button its two pictures, "tags shown" first.
  auto* hide = stage.canvas().GetComponent<HideTags>();
  // A fold button's state is the picture it carries, compared as an object, so "shown" and
  // "folded" need two distinct sprites. The bag and the closet share the pair here.
  hide->HideIXH = hide->HideCXH = std::make_shared<engine::Sprite>();
  hide->HideIX = hide->HideCX = std::make_shared<engine::Sprite>();
  hide->HideI.Get()->GetComponent<engine::Image>()->SetSprite(hide->HideIXH);
  hide->HideC.Get()->GetComponent<engine::Image>()->SetSprite(hide->HideCXH);
  engine::Transform& tags = *stage.canvas().transform().Find("Inventory Panel/Bordes/ImageSup");
  stage.TapPath("Inventory Panel/HideI");
  // Folding hides the category tags but leaves Cat1, which shows everything, within reach.
  EXPECT_FALSE(tags.Find("Cat2")->gameObject().activeSelf());
  EXPECT_FALSE(tags.Find("Cat6")->gameObject().activeSelf());
  EXPECT_TRUE(tags.Find("Cat1")->gameObject().activeSelf());
  stage.TapPath("Inventory Panel/HideI");
  EXPECT_TRUE(tags.Find("Cat2")->gameObject().activeSelf());
  // A fold button showing neither picture does nothing.
  hide->HideI.Get()->GetComponent<engine::Image>()->SetSprite(std::make_shared<engine::Sprite>());
  // The tags are showing at this point, so a button that took a foreign picture for "shown" would
  // fold them and fail the next check.
  hide->Hide();
  EXPECT_TRUE(tags.Find("Cat2")->gameObject().activeSelf());
  stage.Open(InventoryKind::kCloset);
  stage.TapPath("Closet Inventory Panel/HideC");
  EXPECT_FALSE(stage.canvas()
                   .transform()
                   .Find("Closet Inventory Panel/Bordes/ImageSup/Cat7")
                   ->gameObject()
                   .activeSelf());
}

TEST_F(InventoryFilters, APlayerPagesFiltersSearchesAndSortsTheBag) {
  InventoryStage stage;
  Inventario& inv = stage.inventory();
  // Twelve slots in the repeating order 7, 1, 5, 3 fill pages of 7 and 5. Page 2 starts at index
  // 7, the last id of the second round, hence Oak Door Tree first.
  for (int n = 0; n < 3; ++n) {
    for (int id : {7, 1, 5, 3}) inv.AgregaNuevoSlotItemInventory(id);
  }
  stage.Open(InventoryKind::kBag);
  EXPECT_EQ(stage.SlotObjects(InventoryKind::kBag).size(), 7u);
  stage.TapPath("Inventory Panel/MovDer");
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag),
            (Names{"Oak Door Tree", "Zebra Rug", "Blue Sofa", "Teddy Bear", "Oak Door Tree"}));
  stage.TapPath("Inventory Panel/Bordes/ImageSup/Cat3");  // toys, from page 1
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag), (Names{"Teddy Bear", "Teddy Bear", "Teddy Bear"}));
  stage.TapPath("Inventory Panel/Lupa");
  stage.TapPath("Inventory Panel/BarraBusqueda");
  // The search replaces the toy filter rather than narrowing it: the rugs that appear are not
  // toys.
  stage.Type("Ze");
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag), (Names{"Zebra Rug", "Zebra Rug", "Zebra Rug"}));
  stage.Type("x");
  EXPECT_TRUE(stage.NamesOnShow(InventoryKind::kBag).empty());
  stage.TapPath("Inventory Panel/Bordes/ImageSup/Cat1");  // the whole bag again
  // Sorted, the bag holds three each of Blue Sofa, Oak Door Tree, Teddy Bear and Zebra Rug. Page 1
  // takes indexes 0 to 6, including the first bear, which leaves two bears and three rugs for page
  // 2.
  stage.TapPath("Inventory Panel/AZ");
  stage.TapPath("Inventory Panel/MovDer");
  EXPECT_EQ(stage.NamesOnShow(InventoryKind::kBag),
            (Names{"Teddy Bear", "Teddy Bear", "Zebra Rug", "Zebra Rug", "Zebra Rug"}));
}

}  // namespace
}  // namespace game
