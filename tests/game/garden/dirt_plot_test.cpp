// Planting as the player does it: a seed carried from the bag onto a plot, by the device clock or the
// network time, and what a failed read gives back; fertilisers of each kind on each plant; the seed
// counter and its trophies, saved at once.
#include "game/garden/dirt_plot.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/garden/garden_items.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "tests/game/garden/garden_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

// Adds two helpers to the garden fixture: one reads the error panel, the other lays an item
// straight onto a plot without going through the bag and the pointer.
class DirtPlotTest : public GardenFixture {
 protected:
  bool ErrorShown() const {
    GetGifts* gifts = SceneRegistry()->getGifts.Get();
    // Both the panel and the blocking image behind it must be on; one without the other does not
    // count as a shown error.
    return gifts->panelError->activeSelf() && gifts->imagenBloqueadora->activeSelf();
  }
  // An item's template placed in the room as the editor leaves it, over the plot.
  engine::Ref<engine::GameObject> DropOnPlot(int id, int plot) {
    Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    engine::GameObject& placed = runtime->Instantiate(
        *item->ObjetoRoot(), Plot(plot)->transform().position(), engine::Quaternion::Identity(),
        &runtime->FindWithTag("RoomItemContainer")->transform());
    // The item may be used up during the three frames. The Ref then tests false, where a plain
    // pointer would dangle, and that is how callers learn whether the plot took the item.
    engine::Ref<engine::GameObject> kept = &placed;
    runtime->RunFrames(3);
    return kept;
  }
};

// The same seed is carried by four roads. The device clock and a 200 answer plant it; a 500 answer
// and no answer leave the plot empty, return the seed to the bag and show the error.
TEST_F(DirtPlotTest, ASeedCarriedOntoAnEmptyPlotIsPlantedByTheDeviceClockOrTheNetworkTime) {
  enum class Road { kDevice, kNetwork200, kNetwork500, kNoNetwork };
  const std::pair<Road, const char*> cases[] = {{Road::kDevice, "device clock"},
                                                {Road::kNetwork200, "network, 200"},
                                                {Road::kNetwork500, "network, 500"},
                                                {Road::kNoNetwork, "network, no answer"}};
  for (const auto& [road, name] : cases) {
    SCOPED_TRACE(name);
    StoreSave(PetWith({kAppleSeed}));
    // The offset makes the two clocks tell themselves apart in the planting time: 14:07:09 from
    // the device, 17:07:09 from the network.
    NetworkAhead(3h);
    NetworkFailing(false);
    GameManager::Current().getTimeFromServer = road != Road::kDevice;
    OpenGarden("Room10");
    OpenBag();
    // The network breaks only after the garden and the bag are open, so the failure falls on the
    // planting and not on the opening.
    if (road == Road::kNetwork500) NetworkFailing(true);
    if (road == Road::kNoNetwork) NetworkGone();
    const int counted = Data().semillasPlantadas;
    CarryOntoPlot(kAppleSeed, 1);
    const bool planted = road == Road::kDevice || road == Road::kNetwork200;
    DirtPlot& plot = *Plot(1);
    EXPECT_EQ(plot.isActive, planted);
    EXPECT_EQ(plot.treeID, planted ? kAppleTree : 0);
    EXPECT_EQ(plot.tipoDePlanta, planted ? "arbol" : "");
    EXPECT_FALSE(plot.yacrecio);
    EXPECT_EQ(plot.tiempoPlantaje, !planted                ? ""
                                   : road == Road::kDevice ? TimeText(Now())
                                                           : TimeText(Now() + 3h));
    EXPECT_EQ(YoungLook(1), planted ? "Sprout" : "");
    EXPECT_EQ(Data().semillasPlantadas, counted + (planted ? 1 : 0));
    EXPECT_FALSE(RoomItem(kAppleSeed)) << "the seed left the room";
    // The seed is in one place at most: gone from bag and room once planted, back in the bag after
    // a failure.
    EXPECT_EQ(InBag(kAppleSeed), planted ? 0 : 1);
    EXPECT_EQ(ErrorShown(), !planted);
    EXPECT_EQ(runtime->Find("Light") != nullptr, road == Road::kNetwork200);
    if (!planted) {
      EXPECT_TRUE(plot.frutasStatus.empty());
    }
    // The last road points the time page at a dead port and the inventories outlive the scene, so
    // both are put right before the next case.
    UseServer();
    EmptyInventories();
  }
}

TEST_F(DirtPlotTest, ASeedIsPlantedOnlyOnAnEmptyPlotAndOnlyWhenItsTreeIsInTheCatalogue) {
  SAVEDATA save = PetWith({kAppleSeed});
  Planted(save, 1, kCarrot, Now() - 1h);
  StoreSave(save);
  OpenGarden("Room10");
  engine::Ref<engine::GameObject> seed = DropOnPlot(kAppleSeed, 1);
  ASSERT_TRUE(seed) << "a planted plot leaves the seed where it lies";
  EXPECT_EQ(Plot(1)->treeID, kCarrot);
  // The refused seed is removed so that it plays no part in the second half.
  runtime->Destroy(*seed);
  // A seed naming a tree the downloaded catalogue lacks stays a room item.
  engine::LogCapture log;
  Item* item = ItemDB::Catalogue().InitDatabaseItem(kAppleSeed);
  engine::GameObject& placed =
      runtime->Instantiate(*item->ObjetoRoot(), {-8, 0, 0}, engine::Quaternion::Identity(),
                           &runtime->FindWithTag("RoomItemContainer")->transform());
  // Only the placed copy is changed, not the catalogue's template. It starts away from the plots
  // and is moved onto plot 3 afterwards, so the plot meets it with the wrong tree already set.
  placed.GetComponent<TreeSeed>()->treeID = 999999;
  const engine::Ref<engine::GameObject> odd = &placed;
  runtime->RunFrames(1);
  placed.transform().SetPosition(Plot(3)->transform().position());
  runtime->RunFrames(3);
  EXPECT_TRUE(odd);
  EXPECT_FALSE(Plot(3)->isActive);
  EXPECT_TRUE(log.Contains("the seed's tree 999999 is not in the catalogue"));
}

// Three plants, three fertilisers and three plots give 27 drops, of which 3 make a plant grow: the
// matching kind on the young plant in plot 1. The grown plant and the empty plot must leave even
// the right fertiliser unused.
TEST_F(DirtPlotTest, AFertiliserOfThePlantsKindGrowsAYoungPlantAtOnceAndIsUsedUp) {
  const std::pair<int, const char*> plants[] = {
      {kAppleTree, "arbol"}, {kSunflower, "flor"}, {kCarrot, "vegetal"}};
  const std::pair<int, const char*> fertilisers[] = {
      {kTreeFertiliser, "arbol"}, {kFlowerFertiliser, "flor"}, {kVegetableFertiliser, "vegetal"}};
  for (const auto& [plant, plantKind] : plants) {
    for (const auto& [fertiliser, fertiliserKind] : fertilisers) {
      SCOPED_TRACE(std::string(fertiliserKind) + " fertiliser on " + plantKind);
      SAVEDATA save = PetWith();
      Planted(save, 1, plant, Now() - 2h);   // young
      Planted(save, 2, plant, Now() - 20h);  // grown; plot 3 empty
      StoreSave(save);
      OpenGarden("Room10");
      // One side is made a std::string so that the texts are compared; two char pointers would
      // compare addresses.
      const bool grows = std::string(plantKind) == fertiliserKind;
      for (int plot : {1, 2, 3}) {
        SCOPED_TRACE(plot);
        // Read before the drop, since a drop that works changes it.
        const bool wasGrown = Plot(plot)->yacrecio;
        engine::Ref<engine::GameObject> used = DropOnPlot(fertiliser, plot);
        const bool grew = grows && plot == 1;
        EXPECT_EQ(static_cast<bool>(used), !grew);
        EXPECT_EQ(Plot(plot)->yacrecio, grew || wasGrown);
        EXPECT_EQ(Plot(plot)->Arbol() != nullptr, grew || wasGrown);
        if (grew) {
          EXPECT_EQ(YoungLook(plot), "");
          // Growing by fertiliser replaces the planting time, here two hours old, with one fixed
          // text far in the past.
          EXPECT_EQ(Plot(plot)->tiempoPlantaje, "30 Apr 2010 00:00:00");
          EXPECT_EQ(Plot(plot)->ArbolContenido.Get(), Plot(plot)->Arbol());
        }
        // A fertiliser that was not used is still lying there and must not be around for the next
        // plot.
        if (used) runtime->Destroy(*used);
        runtime->RunFrames(1);
      }
    }
  }
}

// Both items are carried in one visit, so the fertiliser has to find the plant's kind as the
// planting set it, without a save and a reload between them.
TEST_F(DirtPlotTest, AFertiliserRightAfterAPlantingByTheDeviceClockGrowsIt) {
  StoreSave(PetWith({kSunflowerSeed, kFlowerFertiliser}));
  OpenGarden("Room10");
  OpenBag();
  CarryOntoPlot(kSunflowerSeed, 2);
  ASSERT_EQ(Plot(2)->tipoDePlanta, "flor");
  CarryOntoPlot(kFlowerFertiliser, 2);
  EXPECT_TRUE(Plot(2)->yacrecio);
  EXPECT_EQ(InBag(kFlowerFertiliser), 0);
  EXPECT_FALSE(RoomItem(kFlowerFertiliser));
}

// The planting trophies come at 10, 50 and 100 seeds exactly, and each is saved as it comes.
TEST_F(DirtPlotTest, TheSeedCounterGivesItsTrophiesAtTheirCountsAndSavesThem) {
  // A pair is a count and the trophy item due at it, with 0 for none. The counts 9, 11 and 101 lie
  // beside the tiers, so a test for "at least 10" in place of "exactly 10" would fail at 11.
  ExpectTrophyTiers(&SAVEDATA::semillasPlantadas, &DataInicialization::semillasPlantadas, CountPlantedSeed,
                    {38, 39, 40}, {{9, 0}, {10, 38}, {11, 0}, {50, 39}, {100, 40}, {101, 0}});
}

// Leaving the garden without a save after the tenth seed cannot give its trophy twice.
TEST_F(DirtPlotTest, TheTenthSeedsTrophyStaysGivenAfterLeavingWithoutASave) {
  SAVEDATA save = PetWith({kAppleSeed, kCherrySeed});
  save.semillasPlantadas = 9;
  StoreSave(save);
  OpenGarden("Room10");
  OpenBag();
  CarryOntoPlot(kAppleSeed, 1);
  ASSERT_EQ(InBag(38), 1);
  // The garden is opened again with no save asked for by the test. The count of 10 can come back
  // only from the save made along with the trophy; without that the stored 9 would return and the
  // next seed would be the tenth again.
  OpenGarden("Room10");
  EXPECT_EQ(Data().semillasPlantadas, 10);
  OpenBag();
  CarryOntoPlot(kCherrySeed, 2);
  EXPECT_EQ(Data().semillasPlantadas, 11);
  EXPECT_EQ(InBag(38), 1);
}

}  // namespace
}  // namespace game
