// The treasure map and its dig areas as the player plays them from the city: the map's gates and night
// look, the forest and the volcano with their prices, the pet's walk and dig, the payments, the weekly
// set, the end of a visit and the way home, and the shovel areas with their shop; what the digs paid is
// still there after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/date_time_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/minigames/digging/dig_lists.h"
#include "game/minigames/digging/dig_parts.h"
#include "game/minigames/digging/digging.h"
#include "game/minigames/digging/shovel_areas.h"
#include "game/pet/life/pet_animations_manager.h"
#include "tests/game/minigames/package_fixture.h"

namespace game {
namespace {

constexpr int kFps = 60;

class DigRoad : public testing::PackagedMinigameFixture {
 protected:
  // The city, its minigames panel and the map.
  void OpenTheMap(const SAVEDATA& save) {
    StoreSave(save);
    Start();
    ItemDB::cityPath() = std::string(scenes::kCity);
    Open(scenes::kCity);
    Tap("MinigamesButton");
    Tap("GoToTreasureMapPanel");
    ASSERT_TRUE(ReachScene(scenes::kTreasureMap, 240));
  }
  void OpenArea(std::string_view pin, std::string_view scene, const SAVEDATA& save) {
    ResetRunRandom(7);
    ASSERT_NO_FATAL_FAILURE(OpenTheMap(save));
    Tap(pin);
    ASSERT_TRUE(ReachScene(scene, 60));
    area_ = runtime->FindObjectOfType<DigArea>();
    ASSERT_NE(area_, nullptr);
    runtime->RunFrames(3);
  }
  DiggingPlot& PlotAt(std::size_t index) const {
    return *area_->plotsExcavacion[index]->GetComponent<DiggingPlot>();
  }
  void TapPlot(std::size_t index) { TapWorld(PlotAt(index).transform().position()); }
  bool Dug(std::size_t index) const {
    const auto* picture = PlotAt(index).gameObject().GetComponent<engine::SpriteRenderer>();
    return picture->sprite() == area_->spriteYaExcavado;
  }
  // Taps a plot, then steps until it shows dug; the frames from the tap to the dug look.
  int DigPlot(std::size_t index) {
    TapPlot(index);
    int frames = 0;
    runtime->RunUntil([&] { return ++frames, Dug(index); }, 20 * kFps);
    return frames;
  }
  // Closes the reward popup when a treasure opened it.
  void CloseRewardIfShown() {
    if (Shown("RewardPanel")) Tap("CloseRewards");
  }
  bool WaitForSave() {
    return runtime->RunUntil([&] { return !area_->DigRunning(); }, 8 * kFps);
  }
  static SAVEDATA Player(int coins, int starCoins = 0) {
    SAVEDATA save = PlayerSave(coins);
    save.PremiumCoins = starCoins;
    return save;
  }

  DigArea* area_ = nullptr;
};

TEST_F(DigRoad, TheLayoutDrawAndTheShovelDrawPayByTheirTables) {
  const std::pair<int, PlotPrize> layout[] = {{1, PlotPrize::kCoin},         {59, PlotPrize::kCoin},
                                              {60, PlotPrize::kNothing},     {149, PlotPrize::kNothing},
                                              {150, PlotPrize::kExperience}, {199, PlotPrize::kExperience}};
  for (const auto& [r, prize] : layout) EXPECT_EQ(PrizeOfLayoutDraw(r), prize) << r;
  int normal[4] = {}, premium[4] = {};
  for (int r = 0; r < 30; ++r) {
    ++normal[static_cast<int>(PrizeOfShovelDraw(r, false))];
    ++premium[static_cast<int>(PrizeOfShovelDraw(r, true))];
  }
  // Nothing, coins, experience, treasure: 1, 20, 5, 4 of 30 by a normal shovel; 2, 0, 14, 14 by a premium.
  EXPECT_EQ(std::vector<int>(normal, normal + 4), (std::vector<int>{1, 20, 5, 4}));
  EXPECT_EQ(std::vector<int>(premium, premium + 4), (std::vector<int>{2, 0, 14, 14}));
  EXPECT_EQ(PrizeOfShovelDraw(20, false), ShovelPrize::kNothing);
  EXPECT_EQ(PrizeOfShovelDraw(15, true), ShovelPrize::kNothing);
  EXPECT_EQ(PrizeOfShovelDraw(26, false), ShovelPrize::kTreasure);
  EXPECT_EQ(PrizeOfShovelDraw(1, true), ShovelPrize::kTreasure);
  EXPECT_EQ(FindShovelPack(0), nullptr);
  EXPECT_EQ(FindShovelPack(11), nullptr);
}

// Downloaded lists: pieces that are not numbers are left out with a log line; lists too short for their
// draws are named.
TEST_F(DigRoad, DownloadedListsAreReadAndCheckedBeforeAnyDraw) {
  engine::LogCapture log;
  EXPECT_EQ(ParseItemList("35;x;40;;7", "fishing"), (std::vector<std::int32_t>{35, 40, 7}));
  EXPECT_TRUE(log.Contains("fishing"));
  EXPECT_EQ(ParseItemList("", "fishing"), std::vector<std::int32_t>{});
  const std::vector<std::int32_t> fifty(50, 1), fiftyOne(51, 1), weekly(11, 2);
  EXPECT_FALSE(CheckDigLists(fifty, weekly, 11).usable);
  EXPECT_FALSE(CheckDigLists(fiftyOne, std::vector<std::int32_t>(10, 2), 11).usable);
  EXPECT_TRUE(CheckDigLists(fiftyOne, weekly, 11).usable);
  EXPECT_FALSE(CheckCatchList({35}).usable);
  EXPECT_TRUE(CheckCatchList({0, 35}).usable);
}


// From the city to the map and the forest: the panel, the Dig button, 15 coins a dig taken at the tap,
// the payments, the side column, the save after every dig, the end panel with only Exit, and the way
// home; after a restart the coins and treasures are as the digs left them.
TEST_F(DigRoad, APlayerDigsTheForestToItsEndAndKeepsWhatItPaidAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostForest", scenes::kLostForest, Player(600)));
  EXPECT_TRUE(GameManager::Current().enMinijuego);
  EXPECT_TRUE(Shown("PanelExcavacion"));
  EXPECT_EQ(TextOf("TextoLostForest")->text(), CurrentLanguage::Table().getString("label_lost_forest_digging"));
  EXPECT_EQ(FindAny("BotonDig")->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
            CurrentLanguage::Table().getString("label_dig"));
  TapPlot(0);
  EXPECT_EQ(DataInicialization::coins(), 600) << "the panel blocks the plots until Dig closes it";
  Tap("BotonDig");
  EXPECT_FALSE(Shown("PanelExcavacion"));

  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
    if (PlotAt(i).esTesoro) order.push_back(i);
  const std::size_t treasurePlots = order.size();
  for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
    if (!PlotAt(i).esTesoro) order.push_back(i);
  int expected = 600, digs = 0;
  for (std::size_t index : order) {
    if (Shown("ImagenBloqueoFinal")) break;
    const DiggingPlot& plot = PlotAt(index);
    const int paid = plot.esDeCoin ? plot.cantidadCoin : 0;
    const int before = Saves();
    TapPlot(index);
    EXPECT_EQ(DataInicialization::coins(), expected - 15) << "the price is taken at the tap";
    ASSERT_TRUE(runtime->RunUntil([&] { return Dug(index); }, 20 * kFps)) << index;
    ASSERT_TRUE(WaitForSave());
    expected += paid - 15;
    ++digs;
    EXPECT_EQ(DataInicialization::coins(), expected);
    EXPECT_GT(Saves(), before) << "every dig saves";
    EXPECT_EQ(StoredRecord().Coins, expected);
    CloseRewardIfShown();
  }
  ASSERT_TRUE(runtime->RunUntil([&] { return Shown("ImagenBloqueoFinal"); }, 4 * kFps));
  EXPECT_TRUE(digs == 23 || area_->tesorosEncontrados == 4) << digs;
  EXPECT_GE(area_->tesorosEncontrados, 1);
  EXPECT_LE(static_cast<std::size_t>(digs), std::max<std::size_t>(treasurePlots, 23));
  EXPECT_TRUE(Shown("PanelExcavacion"));
  EXPECT_TRUE(Shown("BotonSalir"));
  EXPECT_FALSE(Shown("BotonDig"));
  EXPECT_TRUE(FindAny("TesoroLateral0")->transform().Find("Tesoro")->gameObject().activeSelf())
      << "the first treasure shows in the side column";

  std::vector<std::int32_t> found;
  for (std::size_t i = 0; i < treasurePlots; ++i)
    if (Dug(order[i])) found.push_back(PlotAt(order[i]).tesoroID);
  EXPECT_EQ(StoredRecord().Coins, expected);
  Tap("BotonSalir");
  ASSERT_TRUE(ReachScene(scenes::kTreasureMap, 60));
  EXPECT_FALSE(GameManager::Current().enMinijuego);
  Tap("GoToCity");
  ASSERT_TRUE(ReachScene(scenes::kCity, 60));
  Open(scenes::kRoom1);
  EXPECT_EQ(TextOf("TMPTextGC")->text(), std::to_string(expected));

  RestartWithPackages();
  Open(scenes::kRoom1);
  EXPECT_EQ(TextOf("TMPTextGC")->text(), std::to_string(expected)) << "after a restart";
  const SAVEDATA after = StoredRecord();
  std::vector<std::int32_t> held = after.misItems;
  held.insert(held.end(), after.miRopa.begin(), after.miRopa.end());
  held.insert(held.end(), after.miComida.begin(), after.miComida.end());
  for (std::int32_t treasure : found) EXPECT_NE(std::find(held.begin(), held.end(), treasure), held.end()) << treasure;
}

}  // namespace
}  // namespace game
