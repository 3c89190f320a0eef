// The tree loaders as a restore runs them: the ages by the network time, the planting texts, the fruit
// draws, the stored fruit, the plant kinds, and saves of any form read without a throw.
#include "game/garden/tree_loader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/network_time.h"
#include "game/core/state/save_data_json.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_scene.h"
#include "game/garden/planting_time.h"
#include "game/online/social/visited_home.h"
#include "tests/game/garden/garden_fixture.h"
#include "tests/support/time_page.h"

namespace game {
namespace {

using namespace std::chrono;
using nlohmann::json;

class TreeLoaderTest : public GardenFixture {
 protected:
  // A bare scene of `count` plots from plot `first`, for calling a loader by hand.
  void OpenPlots(int first, int count) {
    Start();
    runtime->RegisterScene("Plots", [first, count](engine::Scene& scene) {
      BuildPlots(scene, {first, count});
    });
    runtime->LoadScene("Plots");
    runtime->RunFrames(2);
  }
  static json TreeOf(const SAVEDATA& save) { return json::parse(WriteSaveJson(save)); }
  std::vector<bool> Fruit(int plot) const { return Plot(plot)->frutasStatus; }
  // Which fruit of the plot's tree are shown.
  std::vector<bool> ShownFruit(int plot) const {
    std::vector<bool> shown;
    engine::GameObject* tree = Plot(plot)->Arbol();
    for (int k = 0; tree && k < tree->transform().childCount(); ++k)
      shown.push_back(tree->transform().GetChild(k)->gameObject().activeSelf());
    return shown;
  }
};

TEST_F(TreeLoaderTest, TheYoungPlantTakesTheLookOfItsAgeAndGrowsAfterTwelveHours) {
  struct Case {
    seconds age;
    const char* look;  // of the young plant; "" when grown
  };
  const Case cases[] = {
      {5h + 59min, "Sprout"}, {6h, "PlantPhase2"}, {8h, "PlantPhase2"}, {8h + 1s, "PlantPhase3"},
      {12h, "PlantPhase3"},   {12h + 1s, ""},      {-3h, "Sprout"},  // planted by a device clock ahead of the
                                                                     // network
  };
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now());
  StoreSave(save);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    NetworkAhead(c.age);
    OpenGarden("Room10");
    EXPECT_EQ(YoungLook(1), c.look);
    EXPECT_EQ(Plot(1)->yacrecio, *c.look == '\0');
    EXPECT_EQ(Plot(1)->Arbol() != nullptr, *c.look == '\0');
    EXPECT_EQ(YoungLook(2), "") << "an empty plot shows nothing";
  }
}

TEST_F(TreeLoaderTest, TimeTextsOfAnotherFormLoadGrownAndKeepTheFixedText) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 1h);
  Planted(save, 2, kAppleTree, Now());
  save.Plot(2)->Tiempo = "03/15/2019 10:00:00";
  Planted(save, 3, kAppleTree, Now());
  save.Plot(3)->Tiempo = "";               // planted, no time: grown
  save.Plot(4)->Tiempo = TimeText(Now());  // a time on an empty plot shows nothing
  StoreSave(save);
  OpenGarden("Room10");
  EXPECT_EQ(YoungLook(1), "Sprout");
  EXPECT_EQ(Plot(1)->tiempoPlantaje, TimeText(Now() - 1h));
  EXPECT_TRUE(Plot(2)->yacrecio);
  EXPECT_EQ(Plot(2)->tiempoPlantaje, kOlderSaveTimeText);
  EXPECT_EQ(Plot(2)->tiempo, OlderSaveTime());
  EXPECT_TRUE(Plot(3)->yacrecio);
  EXPECT_EQ(Plot(3)->tiempo, EarliestTime());
  for (int plot : {4, 5}) {
    EXPECT_FALSE(Plot(plot)->Arbol()) << plot;
    EXPECT_EQ(YoungLook(plot), "") << plot;
  }
  // The fixed text stays with the plot into the next save.
  ASSERT_TRUE(Data().GuardarJuego());
  EXPECT_EQ(StoredRecord().Plot(2)->Tiempo, kOlderSaveTimeText);
  EXPECT_EQ(StoredRecord().Plot(4)->Tiempo, TimeText(Now()));
}

TEST_F(TreeLoaderTest, TheFruitDrawMarksTheSlotsOfItsPositionsForTheNextRestoreOnly) {
  struct Case {
    int plots;
    FruitDraw draw;
    std::vector<int> positions;  // that get fruit
    std::vector<int> slots;
  };
  const Case cases[] = {
      {5, {3, 4}, {1, 4, 5}, {4}},
      {5, {7, 2}, {2, 3}, {2, 3}},
      {5, {12, 1}, {}, {}},
      {10, {3, 4}, {1, 4, 5, 6, 7, 8, 9, 10}, {4}},
      {10, {7, 2}, {2, 3}, {2, 3}},
      {10, {12, 3}, {}, {}},
      {10, {8, 1}, {5, 6, 7, 8, 9, 10}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plots << " plots, a = " << c.draw.a << ", s = " << c.draw.s);
    const int first = c.plots == 5 ? 1 : 31;
    SAVEDATA save = PetWith();
    for (int k = 0; k < c.plots; ++k) Planted(save, first + k, kAppleTree, Now() - 13h);
    OpenPlots(first, c.plots);
    const TreeLoaderRow& row = TreeLoaderFor(false, c.plots);
    ASSERT_EQ(LoadTrees(*runtime, row, TreeOf(save), KeysOfPlots(first, c.plots), c.draw), TreeLoad::kLoaded);
    for (int position = 1; position <= c.plots; ++position) {
      std::vector<bool> expected(5, false);
      if (std::find(c.positions.begin(), c.positions.end(), position) != c.positions.end())
        for (int slot : c.slots) expected[static_cast<std::size_t>(slot)] = true;
      EXPECT_EQ(Fruit(first + position - 1), expected) << "position " << position;
      EXPECT_EQ(ShownFruit(first + position - 1), std::vector<bool>(5, false)) << "shown at once";
    }
  }
}

TEST_F(TreeLoaderTest, StoredFruitShowsOnItsChildrenAndAVisitedGardenDrawsNothing) {
  SAVEDATA save = PetWith();
  Planted(save, 11, kAppleTree, Now() - 20h, {false, true, true, false, false});
  Planted(save, 12, kSunflower, Now() - 1h);
  for (bool visited : {false, true}) {
    SCOPED_TRACE(visited ? "visited" : "own");
    OpenPlots(11, 5);
    const TreeLoaderRow& row = TreeLoaderFor(visited, 5);
    EXPECT_EQ(row.operation, visited ? "CargaArbolesJardinVisitado" : "CargaArbolesJardin");
    ASSERT_EQ(LoadTrees(*runtime, row, TreeOf(save), KeysOfPlots(11, 5), {1, 3}), TreeLoad::kLoaded);
    EXPECT_EQ(ShownFruit(11), (std::vector<bool>{false, true, true, false, false}));
    // a = 1, s = 3 gives the first position slots 3 and 4, in an own garden only.
    EXPECT_EQ(Fruit(11), (std::vector<bool>{false, true, true, !visited, !visited}));
    EXPECT_EQ(Plot(11)->ArbolContenido.Get(), Plot(11)->Arbol());
    // The plant kind comes from the tree's seed, in an own garden only.
    EXPECT_EQ(Plot(11)->tipoDePlanta, visited ? "" : "arbol");
    EXPECT_EQ(Plot(12)->tipoDePlanta, visited ? "" : "flor");
  }
}

// Another player's save, or an old one, may hold anything; each plot loads as far as it reads.
TEST_F(TreeLoaderTest, RecordsOfAnyFormLoadAsFarAsTheyReadAndNeverThrow) {
  json save = TreeOf(PetWith());
  for (int k = 1; k <= 5; ++k) {
    save["DirtPlot" + std::to_string(k) + "TreeID"] = kAppleTree;
    save["DirtPlot" + std::to_string(k) + "Status"] = true;
    save["TiempoDirtPlot" + std::to_string(k)] = TimeText(Now() - 13h);
    save["frutasPlot" + std::to_string(k)] = json::array({true, false, false, false, false});
  }
  save["DirtPlot1TreeID"] = "32001";                      // a tree id of another type: no tree
  save["DirtPlot2Status"] = "yes";                        // not a boolean: not planted
  save["TiempoDirtPlot3"] = 12345;                        // not a text: planted without time
  save["frutasPlot3"] = json::array({true, 1, nullptr});  // short, mixed entries
  save["frutasPlot4"] = json::array({false, false, false, true, false, true, true, true, true, true});
  save.erase("DirtPlot5TreeID");  // a missing key: no tree
  save["DirtPlot5Status"] = true;
  engine::LogCapture log;
  OpenPlots(1, 5);
  EXPECT_NO_THROW(LoadTrees(*runtime, TreeLoaderFor(false, 5), save, KeysOfPlots(1, 5), {0, 1}));
  EXPECT_TRUE(Plot(1)->isActive);
  EXPECT_EQ(Plot(1)->treeID, 0);
  EXPECT_FALSE(Plot(1)->Arbol()) << "a plot whose tree the catalogue lacks stays young";
  EXPECT_EQ(YoungLook(1), "PlantPhase3");
  EXPECT_FALSE(Plot(2)->isActive);
  EXPECT_EQ(YoungLook(2), "");
  EXPECT_TRUE(Plot(3)->yacrecio);
  EXPECT_EQ(ShownFruit(3), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(ShownFruit(4), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(Plot(4)->frutasStatus.size(), 5u);
  EXPECT_FALSE(Plot(5)->Arbol());
  EXPECT_TRUE(log.Contains("is not in the catalogue; it stays a young plant"));
}

TEST_F(TreeLoaderTest, OneRestoreReadsTheNetworkTimeOnce) {
  UseTimePage();
  const int before = TimePage().Reads();
  SAVEDATA save = PetWith();
  save.Jardin5 = true;
  for (int k = 31; k <= 40; ++k) Planted(save, k, kAppleTree, Now() - 13h);
  StoreSave(save);
  OpenGarden("Room32");
  EXPECT_EQ(TimePage().Reads() - before, 1);
  for (int k = 31; k <= 40; ++k) EXPECT_TRUE(Plot(k)->yacrecio) << k;
}

// A page that answers only after the read's bound counts as no answer: the frame is not held for it,
// and the player is on the way to the main room.
TEST_F(TreeLoaderTest, APageThatAnswersAfterTheBoundIsAFailedRead) {
  UseTimePage();
  TimePage().SetSilence(kNetworkTimeWait + 1500ms);
  OpenPlots(1, 5);
  EXPECT_EQ(LoadTrees(*runtime, TreeLoaderFor(false, 5), TreeOf(PetWith()), KeysOfPlots(1, 5), {0, 1}),
            TreeLoad::kNoNetworkTime);
}

}  // namespace
}  // namespace game
