// Selling at a bar's cash register as a player sells: a slot dragged onto the register opens the sell
// panel, the plus and minus controls pick how many, the sell control pays the coins at once (the header
// counts up to them), grants one point per unit and takes the units out of the slot and both lists.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/shop/selling.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

constexpr int kMintBed = 106;        // 100 coins
constexpr int kTobbleShirt = 38332;  // one word each
constexpr int kBubbleCupcake = 258;  // 40 coins, pantry

class SellingTest : public EditorFixture {
 protected:
  static SAVEDATA WithCoins(int coins) {
    SAVEDATA save = Furnished();
    save.Coins = coins;
    save.tutorialHecho = true;
    return save;
  }
  void Open(const SAVEDATA& save) {
    StoreSave(save);
    OpenRoom("Room1");
  }
  Selling& Sale() const { return *SceneRegistry()->selling.Get(); }
  // The slot carried along the bar onto its cash register and let go there.
  void DropOnRegister(std::string_view container, int id) {
    engine::GameObject* handle = SlotHandleOf(container, id);
    ASSERT_NE(handle, nullptr) << id;
    const engine::Vector2 slot = ScreenOfElement(*handle);
    Drag({slot, {slot.x - 20, slot.y}, {ScreenW() / 32, BarLine() / 2}});
    runtime->RunFrames(2);
  }
  // Taps the middle of the element at `path` under `root`.
  void TapChild(engine::GameObject& root, std::string_view path) {
    engine::Transform* child = root.transform().Find(path);
    ASSERT_NE(child, nullptr) << path;
    const engine::Vector2 at = ScreenOfElement(child->gameObject());
    Press(at);
    Release(at);
    runtime->RunFrames(1);
  }
  std::string HeaderCoins() const { return FindHeaderTexts(*Data().canvas.Get()).coinsText->text(); }
  bool Grey(const engine::Ref<engine::GameObject>& control, bool plus) const {
    const auto& shown = control->GetComponent<engine::Image>()->sprite();
    EXPECT_EQ(shown == (plus ? Sale().botonSumaGris : Sale().botonRestaGris),
              shown != (plus ? Sale().botonSumaAzul : Sale().botonRestaAzul));
    return shown == (plus ? Sale().botonSumaGris : Sale().botonRestaGris);
  }
  static int InFull(const SlotList& list, int id) {
    int units = 0;
    for (const NuevoSlotItem& slot : list)
      if (slot.id() == id) units += slot.quantity;
    return units;
  }
};

// The value per unit as the register offers it, a third of a coin price, from the bag and the pantry.
TEST_F(SellingTest, TheRegisterOffersEachItemAtItsRate) {
  SAVEDATA save = WithCoins(0);
  save.misItems = {kMintBed};
  save.miCantidadItems = {1};
  save.miComida = {kBubbleCupcake};
  save.miCantidadComida = {1};
  Open(save);
  struct Case {
    bool pantry;
    int id;
    int perUnit;
  };
  const Case cases[] = {{false, kMintBed, 33}, {true, kBubbleCupcake, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.pantry)
      OpenPantry();
    else
      OpenBag();
    DropOnRegister(c.pantry ? "Slot Food Panel" : "Slot Panel", c.id);
    ASSERT_TRUE(Sale().PanelVender->activeSelf());
    EXPECT_EQ(Sale().cantidadASumar, c.perUnit);
    EXPECT_EQ(Sale().tipoInventarioAExtraer, c.pantry ? "food" : "inventario");
    EXPECT_TRUE(Sale().iconoItemAVender->enabled());
    EXPECT_FALSE(Sale().topCamisa->enabled());
    TapChild(*Sale().PanelVender, "CloseButton");
    EXPECT_FALSE(Sale().PanelVender->activeSelf());
  }
}

// Three of five beds at 100 coins: +99 at once, the header from balance + 79 over 20 steps to the balance,
// +3 points, and the slot keeps two units in both lists.
TEST_F(SellingTest, ThreeUnitsAtAHundredCoinsPayNinetyNineAndThreePoints) {
  SAVEDATA save = WithCoins(500);
  save.misItems = {kMintBed};
  save.miCantidadItems = {5};
  Open(save);
  OpenBag();
  const int pointsBefore = Data().puntos;
  DropOnRegister("Slot Panel", kMintBed);
  Tap("BotonSumaVender");
  Tap("BotonSumaVender");
  runtime->Step();
  EXPECT_EQ(Sale().cantidadAVenderText->text(), "3");
  EXPECT_EQ(Sale().monedasARecibir->text(),
            "Do you want to sell 3 <color=#00a0b0>Mint Bed</color> for <color=#e84a5f>99</color> coins? ");
  Tap("BotonVender");
  EXPECT_EQ(DataInicialization::coins(), 599) << "paid at once";
  EXPECT_FALSE(Sale().PanelVender->activeSelf());
  EXPECT_EQ(Sale().sumaCoinsText->text(), "+99");
  EXPECT_TRUE(Sale().sumaCoinsGO->activeSelf());
  EXPECT_EQ(Sale().sCTS->GetComponent<engine::Text>()->text(), "+99");
  EXPECT_EQ(Data().sumaPointsTextGO->GetComponent<engine::Text>()->text(), "+3");
  EXPECT_EQ(Data().puntos, pointsBefore + 3);
  // The header counts from balance + 79: the first figure twice, one step a frame, then the balance.
  for (const char* figure : {"579", "580", "581"}) {
    runtime->Step();
    EXPECT_EQ(HeaderCoins(), figure);
  }
  runtime->RunFrames(25);
  EXPECT_EQ(HeaderCoins(), "599");

  engine::GameObject* handle = SlotHandleOf("Slot Panel", kMintBed);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->transform().Find("Stack Amount")->gameObject().GetComponent<engine::Text>()->text(), "2");
  EXPECT_EQ(InFull(Inventario::nuevaListaItems(), kMintBed), 2);
  EXPECT_EQ(InFull(Bag().listaItemsFiltro, kMintBed), 2);
  runtime->RunFrames(120);
  EXPECT_FALSE(Sale().sumaCoinsGO->activeSelf()) << "the gain label goes by itself";
}

// Minus at one and plus at the slot's units change nothing but turn grey; the sale never takes more.
TEST_F(SellingTest, TheQuantityStaysWithinOneAndTheSlotsUnits) {
  Open(WithCoins(0));
  OpenBag();
  DropOnRegister("Slot Panel", kMintTable);  // two units
  runtime->Step();
  EXPECT_TRUE(Grey(Sale().botonResta, false));
  EXPECT_FALSE(Grey(Sale().botonSuma, true));
  Tap("BotonRestaVender");
  EXPECT_EQ(Sale().cantidadAVender, 1);
  Tap("BotonSumaVender");
  Tap("BotonSumaVender");
  Tap("BotonSumaVender");
  runtime->Step();
  EXPECT_EQ(Sale().cantidadAVender, 2);
  EXPECT_TRUE(Grey(Sale().botonSuma, true));
  EXPECT_FALSE(Grey(Sale().botonResta, false));
  Sale().cantidadAVender = 9;  // however it got there, no more than the slot holds go
  Tap("BotonVender");
  EXPECT_EQ(InFull(Inventario::nuevaListaItems(), kMintTable), 0);
  EXPECT_EQ(SlotHandleOf("Slot Panel", kMintTable), nullptr) << "the emptied slot goes";
  EXPECT_EQ(Data().sumaPointsTextGO->GetComponent<engine::Text>()->text(), "+2");
  EXPECT_EQ(InFull(Inventario::nuevaListaItems(), kLilacWindow), 1) << "the others stay";
}

// A shirt with its own word is one unit: sold, its slot goes at once.
TEST_F(SellingTest, ACustomShirtSoldFromTheClosetGoesAtOnce) {
  SAVEDATA save = WithCoins(0);
  save.miRopa = {kTobbleShirt, 16};
  save.miCantidadRopa = {1, 1};
  save.containedClothes = {"|type:customShirt|t:Mochi", ""};
  Open(save);
  Tap("ClosetButton");
  runtime->RunFrames(3);
  DropOnRegister("Slot Clothes Panel", kTobbleShirt);
  ASSERT_TRUE(Sale().PanelVender->activeSelf());
  EXPECT_EQ(Sale().cantidadMaxima, 1);
  Tap("BotonVender");
  EXPECT_EQ(InFull(Inventario::nuevaListaClothes(), kTobbleShirt), 0);
  EXPECT_EQ(SlotHandleOf("Slot Clothes Panel", kTobbleShirt), nullptr);
  EXPECT_EQ(InFull(Inventario::nuevaListaClothes(), 16), 1);
  EXPECT_EQ(Data().sumaPointsTextGO->GetComponent<engine::Text>()->text(), "+1");
}

// An item that cannot be sold shows the not-sellable panel with its picture; its close control takes it
// and the dimming away.
TEST_F(SellingTest, TheNotSellablePanelShowsAndCloses) {
  Open(WithCoins(0));
  OpenBag();
  DropOnRegister("Slot Panel", kBronzeTrophy);
  EXPECT_FALSE(Sale().PanelVender->activeSelf());
  ASSERT_TRUE(Sale().PanelNoPuedeVender->activeSelf());
  EXPECT_EQ(Sale().ProhibidoVenderText->text(), CurrentLanguage::Table().getString("label_cant_sell_item"));
  EXPECT_NE(Sale().IconoItemProhibido->sprite(), nullptr);
  EXPECT_TRUE(SceneRegistry()->getGifts->imagenBloqueadora->activeSelf());
  TapChild(*Sale().PanelNoPuedeVender, "CloseButton");
  runtime->RunFrames(1);
  EXPECT_FALSE(Sale().PanelNoPuedeVender->activeSelf());
  EXPECT_FALSE(SceneRegistry()->getGifts->imagenBloqueadora->activeSelf());
  EXPECT_EQ(InFull(Inventario::nuevaListaItems(), kBronzeTrophy), 1);
}

// On the pantry's second page the sale takes the slot the finger touched, not the one at that place on
// the first page.
TEST_F(SellingTest, ASaleFromThePantrysSecondPageTakesTheTouchedSlot) {
  SAVEDATA save = WithCoins(0);
  save.miComida = {15, 258, 259, 261, 32002, 32005, 32008};
  save.miCantidadComida = {3, 3, 3, 3, 3, 3, 3};
  Open(save);
  OpenPantry();
  TapChild(*Data().canvas, "Food Inventory Panel/MovDer");
  runtime->RunFrames(2);
  ASSERT_NE(SlotHandleOf("Slot Food Panel", 32008), nullptr) << "the second page shows";
  DropOnRegister("Slot Food Panel", 32008);
  ASSERT_TRUE(Sale().PanelVender->activeSelf());
  EXPECT_EQ(Sale().indexDelItem, 6);
  Tap("BotonVender");
  EXPECT_EQ(InFull(Inventario::nuevaListaFood(), 32008), 2);
  EXPECT_EQ(InFull(Bag().listaFoodFiltro, 32008), 2);
  for (int other : {15, 258, 259, 261, 32002, 32005})
    EXPECT_EQ(InFull(Inventario::nuevaListaFood(), other), 3) << other;
}

// No control opens the recycling box; its sale, as a recycling opener would leave the panel, takes the
// units and grants the points but pays and shows no coins.
TEST_F(SellingTest, ARecyclingSalePaysPointsOnly) {
  Open(WithCoins(40));
  OpenBag();
  const int pointsBefore = Data().puntos;
  DropOnRegister("Slot Panel", kMintTable);
  Sale().vendiendo = false;
  Tap("BotonSumaVender");
  Tap("BotonVender");
  runtime->RunFrames(30);
  EXPECT_EQ(DataInicialization::coins(), 40);
  EXPECT_EQ(HeaderCoins(), "40");
  EXPECT_FALSE(Sale().sumaCoinsGO->activeSelf());
  EXPECT_EQ(Data().puntos, pointsBefore + 2);
  EXPECT_EQ(InFull(Inventario::nuevaListaItems(), kMintTable), 0);
}

}  // namespace
}  // namespace game
