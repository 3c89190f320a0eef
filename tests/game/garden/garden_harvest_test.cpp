// Picking fruit and removing plants as the player does it: a tap on a fruit lays it in the garden, the
// plot panel's remove button asks and a confirmation empties the plot (a grown tree leaving its bonsai);
// the harvest counter's trophies, saved at once; and what odd content leaves.
#include "game/garden/garden_harvest.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/object_tags.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/slot_plot_info.h"
#include "game/items/catalogue/objeto_info.h"
#include "tests/game/garden/garden_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

class GardenHarvestTest : public GardenFixture {
 protected:
  engine::GameObject& Fruit(int plot, int slot) const {
    return Plot(plot)->Arbol()->transform().GetChild(slot)->gameObject();
  }
  std::vector<bool> ShownFruit(int plot) const {
    std::vector<bool> shown;
    engine::GameObject* tree = Plot(plot)->Arbol();
    for (int k = 0; tree && k < tree->transform().childCount(); ++k)
      shown.push_back(tree->transform().GetChild(k)->gameObject().activeSelf());
    return shown;
  }
  GardenHarvest& Harvest() const { return *runtime->FindObjectOfType<GardenHarvest>(); }
  std::string Text(std::string_view name) const { return TextOf(name)->text(); }
  static std::string Localised(std::string_view key) { return CurrentLanguage::Table().getString(key); }
  // The plot panel open, the remove button of the plot's slot pressed.
  void AskToRemove(int plot) {
    Tap("PlotPanelButton");
    TapUnder(SlotNameOf(PlotTag(plot)), "BotonEliminarArbol");
  }
  std::string SlotText(int plot, std::string_view child) const {
    return Under(SlotNameOf(PlotTag(plot)), child)->GetComponent<engine::Text>()->text();
  }
};

using HarvestRoad = GardenHarvestTest;

TEST_F(HarvestRoad, AFruitPickedLiesOnTheLawnAndARemovedTreeLeavesItsBonsaiAcrossARestart) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h, {false, true, false, true, false});
  StoreSave(save);
  OpenGarden("Room10");
  ASSERT_EQ(ShownFruit(1), (std::vector<bool>{false, true, false, true, false}));
  const int before = RoomItemCount();
  const engine::Vector3 hung = Fruit(1, 3).transform().position();
  TapWorld(hung);
  EXPECT_EQ(ShownFruit(1), (std::vector<bool>{false, true, false, false, false}));
  // The picked slot is empty, the other hanging fruit stays; a fruit this restore drew may wait hidden in
  // another slot for the next one, whatever the run's draws were.
  ASSERT_EQ(Plot(1)->frutasStatus.size(), 5u);
  EXPECT_FALSE(Plot(1)->frutasStatus[3]);
  EXPECT_TRUE(Plot(1)->frutasStatus[1]);
  EXPECT_EQ(Data().frutasCosechadas, 1);
  ASSERT_EQ(RoomItemCount(), before + 1);
  engine::GameObject* apple = RoomItem(kApple);
  ASSERT_NE(apple, nullptr);
  EXPECT_EQ(apple->tag(), kRoomItemTag);
  EXPECT_NEAR(apple->transform().position().x, hung.x, 1e-4);
  EXPECT_NEAR(apple->transform().position().y, hung.y, 1e-4);

  // Cancelling the question changes nothing.
  AskToRemove(1);
  EXPECT_TRUE(FindAny("PanelConfirmaTalaArbol")->activeSelf());
  EXPECT_TRUE(FindAny("ImgBloqueaTala")->activeSelf());
  EXPECT_EQ(Text("RemoveTreeDesc"), Localised("label_remove_tree") + " " + Localised("label_get_bonsai"));
  Tap("BotonCancelaTala");
  EXPECT_FALSE(FindAny("PanelConfirmaTalaArbol")->activeSelf());
  EXPECT_FALSE(FindAny("ImgBloqueaTala")->activeSelf());
  EXPECT_TRUE(Plot(1)->Arbol());
  EXPECT_EQ(SlotText(1, "NombreDelArbol"), "Apple Tree Plant");

  // Confirmed, the tree goes and its bonsai stands on the plot.
  TapUnder(SlotNameOf(PlotTag(1)), "BotonEliminarArbol");
  Tap("BotonConfirmaTala");
  EXPECT_FALSE(FindAny("PanelConfirmaTalaArbol")->activeSelf());
  EXPECT_FALSE(Plot(1)->Arbol());
  EXPECT_FALSE(Plot(1)->isActive);
  EXPECT_EQ(Plot(1)->treeID, 0);
  EXPECT_TRUE(Plot(1)->yacrecio) << "the next planting clears it";
  EXPECT_EQ(Plot(1)->frutasStatus, std::vector<bool>(5, false));
  engine::GameObject* bonsai = RoomItem(kAppleBonsai);
  ASSERT_NE(bonsai, nullptr);
  EXPECT_NEAR(bonsai->transform().position().x, Plot(1)->transform().position().x, 1e-4);
  EXPECT_EQ(SlotText(1, "NombreDelArbol"), "");
  EXPECT_FALSE(
      Under(SlotNameOf(PlotTag(1)), "BotonEliminarArbol")->GetComponent<engine::Button>()->interactable());

  ASSERT_TRUE(Data().GuardarJuego());
  Restart();
  OpenGarden("Room10");
  EXPECT_NE(RoomItem(kApple), nullptr);
  EXPECT_NE(RoomItem(kAppleBonsai), nullptr);
  EXPECT_FALSE(Plot(1)->isActive);
  EXPECT_FALSE(Plot(1)->Arbol());
  EXPECT_EQ(YoungLook(1), "");
  EXPECT_EQ(Data().frutasCosechadas, 1);
}

TEST_F(GardenHarvestTest, OnlyAShownFruitIsPickedNotTheTreeThePlotOrTheGround) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h, {true, false, false, false, false});
  StoreSave(save);
  OpenGarden("Room10");
  const int before = RoomItemCount();
  const engine::Vector3 plot = Plot(1)->transform().position();
  for (engine::Vector3 at : {plot, plot + engine::Vector3{0, 0.4f, 0}, plot + engine::Vector3{-0.4f, 1.8f, 0},
                             engine::Vector3{-2.2f, 2.4f, 0}, Fruit(1, 2).transform().position()}) {
    TapWorld(at);
    EXPECT_EQ(RoomItemCount(), before);
    EXPECT_EQ(Data().frutasCosechadas, 0);
  }
  EXPECT_EQ(ShownFruit(1), (std::vector<bool>{true, false, false, false, false}));
}

// The harvest trophies come at 20, 60 and 90 fruit exactly, and each is saved as it comes.
TEST_F(GardenHarvestTest, TheHarvestCounterGivesItsTrophiesAtTheirCountsAndSavesThem) {
  ExpectTrophyTiers(&SAVEDATA::frutasCosechadas, &DataInicialization::frutasCosechadas, CountPickedFruit,
                    {35, 36, 37}, {{19, 0}, {20, 35}, {21, 0}, {60, 36}, {90, 37}, {91, 0}});
}

TEST_F(GardenHarvestTest, RemovingAYoungPlantGivesNothingBackAndAsksOnlyTheFirstQuestion) {
  SAVEDATA save = PetWith();
  Planted(save, 2, kSunflower, Now() - 3h);
  StoreSave(save);
  OpenGarden("Room10");
  const int before = RoomItemCount();
  AskToRemove(2);
  EXPECT_EQ(Text("RemoveTreeDesc"), Localised("label_remove_tree"));
  Tap("BotonConfirmaTala");
  EXPECT_EQ(RoomItemCount(), before);
  EXPECT_FALSE(Plot(2)->isActive);
  EXPECT_EQ(YoungLook(2), "");
  EXPECT_EQ(Plot(2)->tiempoPlantaje, "");
}

// What the catalogue or a template lacks leaves the harvest and the removal going, with a log line.
TEST_F(GardenHarvestTest, AFruitWithoutItsItemIsPickedAndATreeWithoutItsBonsaiIsStillRemoved) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h, {true, false, false, false, false});
  Planted(save, 2, 32201, Now() - 20h);  // a tree-looking decoration: no bonsai on its template
  StoreSave(save);
  OpenGarden("Room10");
  engine::LogCapture log;
  Fruit(1, 0).GetComponent<ObjetoInfo>()->ID = 999999;
  const int before = RoomItemCount();
  TapWorld(Fruit(1, 0).transform().position());
  EXPECT_EQ(Data().frutasCosechadas, 1);
  EXPECT_FALSE(Plot(1)->frutasStatus[0]);
  EXPECT_EQ(RoomItemCount(), before);
  EXPECT_TRUE(log.Contains("the fruit 999999 is not in the catalogue"));
  ASSERT_TRUE(Plot(2)->Arbol());
  AskToRemove(2);
  Tap("BotonConfirmaTala");
  EXPECT_FALSE(Plot(2)->isActive);
  EXPECT_FALSE(Plot(2)->Arbol());
  EXPECT_EQ(RoomItemCount(), before);
  EXPECT_TRUE(log.Contains("the tree 32201 leaves no bonsai"));
}

TEST_F(GardenHarvestTest, AFriendsGardenHasNoHarvestNoPanelsAndItsFruitStays) {
  StoreSave(PetWith());
  SAVEDATA friendSave = PetWith();
  Planted(friendSave, 11, kAppleTree, Now() - 20h, {true, true, false, false, false});
  Visit(friendSave);
  OpenGarden("Garden3Visitor");
  EXPECT_EQ(runtime->FindObjectOfType<GardenHarvest>(), nullptr);
  for (const char* name : {"PanelPlantajeG3", "PlotPanelButton", "PanelConfirmaTalaArbol", "TreeInfoButton"})
    EXPECT_EQ(FindAny(name), nullptr) << name;
  const int before = RoomItemCount();
  TapWorld(Fruit(11, 0).transform().position());
  EXPECT_EQ(ShownFruit(11), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(RoomItemCount(), before);
  EXPECT_NE(FindAny("GardenClock"), nullptr) << "the clock and the clouds come to every garden";
}

}  // namespace
}  // namespace game
