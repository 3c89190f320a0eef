// The treasure map and its dig areas as the player plays them from the city: the map's gates and night
// look, the forest and the volcano with their prices, the pet's walk and dig, the payments, the weekly
// set, the end of a visit and the way home, and the shovel areas with their shop; what the digs paid is
// still there after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/local_clock.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/date_time_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/version_record.h"
#include "game/items/inventory/inventario.h"
#include "game/minigames/digging/dig_lists.h"
#include "game/minigames/digging/dig_parts.h"
#include "game/minigames/digging/digging.h"
#include "game/minigames/digging/shovel_areas.h"
#include "game/minigames/digging/treasure_map.h"
#include "game/pet/life/pet_animations_manager.h"
#include "tests/game/minigames/package_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

constexpr int kFps = 60;

// Draws through the offscreen back end only on the frames a test asks for, so a long road stays quick.
class DrawWhenAsked : public engine::RenderBackend {
 public:
  explicit DrawWhenAsked(std::unique_ptr<engine::SdlRenderBackend> sdl) : sdl_(std::move(sdl)) {}
  bool drawsPixels() const override { return true; }
  void Submit(const engine::Frame& frame) override {
    if (draw) sdl_->Submit(frame);
  }
  engine::SdlRenderBackend& sdl() const { return *sdl_; }
  bool draw = false;

 private:
  std::unique_ptr<engine::SdlRenderBackend> sdl_;
};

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

  // The content version record as the storage endpoint serves it, read into the game manager; a
  // switch can be turned off in it first.
  static void ServeVersionRecord(std::string_view switchedOff = {}) {
    const auto path =
        std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33" / "bundleversionAndroid";
    std::ifstream file(path);
    const std::string hex((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string record = DecryptFromHexText(hex, GameSettings::DataKey());
    if (!switchedOff.empty()) {
      const std::string on = std::string(switchedOff) + "True";
      if (const std::size_t at = record.find(on); at != std::string::npos)
        record.replace(at, on.size(), std::string(switchedOff) + "False");
    }
    ASSERT_TRUE(ReadVersionRecord(record, GameManager::Current()).Ok()) << record;
  }
  engine::Image* SlotPicture(const char* slot) const {
    return FindAny(slot)->transform().Find("Tesoro")->gameObject().GetComponent<engine::Image>();
  }
  std::size_t FirstPlotWhere(bool (*wanted)(const DiggingPlot&)) const {
    for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
      if (wanted(PlotAt(i))) return i;
    return 0;
  }
  static bool PaysNothing(const DiggingPlot& plot) {
    return !plot.esDeCoin && !plot.esDeXP && !plot.esTesoro;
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
  EXPECT_EQ(TextOf("TextoLostForest")->text(),
            CurrentLanguage::Table().getString("label_lost_forest_digging"));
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
  for (std::int32_t treasure : found)
    EXPECT_NE(std::find(held.begin(), held.end(), treasure), held.end()) << treasure;
}

// The price is tested before the plot's state: 15 coins dig an undug plot and leave 0; 14 open the
// not-enough panel, also on a dug plot; a dug plot with coins enough does nothing and costs nothing.
TEST_F(DigRoad, TheForestTakesFifteenCoinsADigAndTestsThePriceFirst) {
  struct Case {
    int coins;
    bool tapADugPlot;  // dig a plot that pays nothing first, then tap it again
    int coinsAfter;
    bool panel;
  };
  const Case cases[] = {
      {15, false, 0, false}, {14, false, 14, true}, {29, true, 14, true}, {45, true, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + (c.tapADugPlot ? " on a dug plot" : " on an undug plot"));
    runtime.reset();
    ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostForest", scenes::kLostForest, Player(c.coins)));
    Tap("BotonDig");
    const std::size_t plot = FirstPlotWhere(PaysNothing);
    if (c.tapADugPlot) {
      ASSERT_GT(DigPlot(plot), 0);
      ASSERT_TRUE(WaitForSave());
    }
    TapPlot(plot);
    EXPECT_EQ(DataInicialization::coins(), c.coinsAfter);
    EXPECT_EQ(Shown("PanelMonedasInsuficientes"), c.panel);
    if (c.panel) {
      EXPECT_EQ(TextOf("MonedasInsuficientesExcavar")->text(),
                CurrentLanguage::Table().getString("label_insuf_coins_digging"));
      EXPECT_TRUE(Shown("ImagenBloqueadora")) << "the shared overlay comes with the panel";
    }
  }
}

// The volcano costs one star coin whatever the coins; its coin plots still pay coins.
TEST_F(DigRoad, TheVolcanoTakesOneStarCoinADig) {
  struct Case {
    int starCoins;
    int starCoinsAfter;
    bool panel;
  };
  for (const Case& c : {Case{1, 0, false}, Case{0, 0, true}}) {
    SCOPED_TRACE(c.starCoins);
    runtime.reset();
    ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostVolcano", scenes::kVolcano, Player(500, c.starCoins)));
    EXPECT_EQ(TextOf("TextoLostForest")->text(), CurrentLanguage::Table().getString("label_volcano_digging"));
    Tap("BotonDig");
    const std::size_t plot = FirstPlotWhere([](const DiggingPlot& p) { return p.esDeCoin && !p.esTesoro; });
    const int pays = PlotAt(plot).cantidadCoin;
    TapPlot(plot);
    EXPECT_EQ(HouseData()->premiumCoins, c.starCoinsAfter);
    EXPECT_EQ(Shown("PanelMonedasInsuficientes"), c.panel);
    if (c.panel) continue;
    ASSERT_GT(DigPlot(plot), 0);
    ASSERT_TRUE(WaitForSave());
    EXPECT_EQ(DataInicialization::coins(), 500 + pays);
    EXPECT_EQ(StoredRecord().PremiumCoins, 0);
  }
}

// A plot at exactly the pet's x sends the pet left; the plot shows dug 2.9 s after the pet arrives.
TEST_F(DigRoad, ThePetWalksToTheTappedPlotAndDigsItInTwoPointNineSeconds) {
  ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostForest", scenes::kLostForest, Player(100)));
  Tap("BotonDig");
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  std::size_t below = 0;
  for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
    if (PlotAt(i).transform().position().x == pet.transform().position().x) below = i;
  ASSERT_EQ(PlotAt(below).transform().position().x, pet.transform().position().x);
  TapPlot(below);
  auto* driver = runtime->FindObjectOfType<PetAnimationsManager>();
  EXPECT_TRUE(area_->caminandoIzq && driver->estaCaminandoIzquierda);
  EXPECT_FALSE(area_->caminandoDer || driver->estaCaminandoDerecha);
  EXPECT_FALSE(PlotAt(below).enabled);
  ASSERT_TRUE(runtime->RunUntil([&] { return area_->target == engine::Vector3{0, 0, 0}; }, 10 * kFps));
  EXPECT_FALSE(driver->estaCaminandoIzquierda);
  const engine::Vector3 expected = PlotAt(below).transform().position() + engine::Vector3{-0.601f, 0.918f, 0};
  EXPECT_LE(engine::Vector3::Distance(pet.transform().position(), expected), 0.8f);
  int frames = 0;
  bool clodFlew = false;
  ASSERT_TRUE(runtime->RunUntil(
      [&] {
        ++frames;
        if (frames == static_cast<int>(0.3 * kFps)) clodFlew = area_->tierrasExcavacion[0]->activeSelf();
        return Dug(below);
      },
      5 * kFps));
  EXPECT_NEAR(frames / static_cast<double>(kFps), 2.9, 0.05);
  EXPECT_TRUE(clodFlew) << "clods 0 and 2 fly 0.2 s into the dig";
  ASSERT_TRUE(WaitForSave());
  EXPECT_FALSE(area_->tierrasExcavacion[0]->activeSelf()) << "a clod hides 0.4 s after it shows";
  const auto hints = [&] {
    int shown = 0;
    for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
      shown += PlotAt(i).transform().GetChild(0)->gameObject().activeSelf() ? 1 : 0;
    return shown;
  };
  EXPECT_GE(hints(), 1) << "the dig shows hints over undug plots";
  EXPECT_FALSE(PlotAt(below).transform().GetChild(0)->gameObject().activeSelf());
  runtime->RunFrames(static_cast<int>(1.1 * kFps));
  EXPECT_EQ(hints(), 0) << "each hint hides itself at the end of its animation";
}

// The weekly set marks what the save holds in the bag, pantry, closet and rooms 1 to 10; room 11 and a
// worn item are not looked at. The forest marks a bag item only once it is built; the volcano builds it.
TEST_F(DigRoad, TheWeeklySetShowsOwnedTreasuresFromTheSavesListsOnly) {
  for (const bool volcano : {false, true}) {
    SCOPED_TRACE(volcano ? "volcano" : "forest");
    runtime.reset();
    const std::vector<std::int32_t> weekly = ParseItemList(
        volcano ? DataTables::Current().tesorosVolcanoToCheck : DataTables::Current().tesorosToCheck, "");
    ASSERT_GE(weekly.size(), 5u);
    SAVEDATA save = Player(100);
    save.misItems = {weekly[0]};
    save.miCantidadItems = {1};
    save.Room(3)->Items = {weekly[1]};
    save.Room(11)->Items = {weekly[2]};
    save.Top = weekly[3];
    ASSERT_NO_FATAL_FAILURE(OpenArea(volcano ? "GoToLostVolcano" : "GoToLostForest",
                                     volcano ? scenes::kVolcano : scenes::kLostForest, save));
    runtime->RunFrames(5);
    const std::string placeholder = volcano ? "LFIconV_1" : "LFIcon_1";
    const bool bagBuilt = ItemDB::Catalogue().ChecaSiExisteEnDatabase(weekly[0]);
    EXPECT_EQ(SlotPicture("TesoroSemanal0")->sprite()->name() != placeholder, volcano || bagBuilt);
    EXPECT_NE(SlotPicture("TesoroSemanal1")->sprite()->name(), placeholder) << "a room item is owned";
    EXPECT_EQ(SlotPicture("TesoroSemanal2")->sprite()->name(), placeholder) << "room 11 is not looked at";
    EXPECT_EQ(SlotPicture("TesoroSemanal3")->sprite()->name(), placeholder) << "worn items are not looked at";
    EXPECT_EQ(SlotPicture("TesoroSemanal4")->sprite()->name(), placeholder);
    EXPECT_EQ(SlotPicture("TesoroSemanal1")->gameObject().GetComponent<DiggingPrizeSlot>()->itemID,
              weekly[1]);
  }
}

// The gates come from the served version record; a switched-off area's button stays but does nothing.
// The forest and the volcano work in every case. The info window lays its text out for the language.
TEST_F(DigRoad, TheMapOpensTheAreasTheVersionRecordSwitchesOn) {
  ASSERT_NO_FATAL_FAILURE(ServeVersionRecord("desierto:"));
  Lenguajes::sonido() = false;
  ASSERT_NO_FATAL_FAILURE(OpenTheMap(Player(0)));
  EXPECT_FALSE(runtime->FindObjectOfType<TreasureMapController>()->sonidos->bocinaSonido->enabled())
      << "with the music off the map is silent";
  EXPECT_FALSE(FindAny("GoToEgypt")->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(FindAny("GoToOcean")->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(FindAny("GoToCloudLand")->GetComponent<engine::Button>()->interactable());
  Tap("GoToEgypt");
  runtime->RunFrames(5);
  EXPECT_EQ(runtime->ActiveScene().name(), scenes::kTreasureMap);
  for (const char* language : {"English", "Arabic"}) {
    CurrentLanguage::Change(language);
    Tap("InfoButton");
    EXPECT_TRUE(Shown("VentanaInfo"));
    engine::Text& text = *TextOf("TextoInfoDig");
    EXPECT_EQ(text.text(), CurrentLanguage::Table().getString("label_dig_info1"));
    EXPECT_EQ(text.alignment(), std::string_view(language) == "Arabic" ? engine::TextAnchor::kUpperRight
                                                                       : engine::TextAnchor::kMiddleCenter);
    Tap("CerrarInfo");
    EXPECT_FALSE(Shown("VentanaInfo"));
  }
  CurrentLanguage::Change("English");
  Tap("GoToLostVolcano");
  EXPECT_TRUE(ReachScene(scenes::kVolcano, 30));
}

// Without the three switches the gated buttons cannot be used.
TEST_F(DigRoad, ARecordWithoutTheSwitchesLeavesTheGatedAreasShut) {
  ASSERT_NO_FATAL_FAILURE(OpenTheMap(Player(0)));
  for (const char* gated : {"GoToEgypt", "GoToOcean", "GoToCloudLand"})
    EXPECT_FALSE(FindAny(gated)->GetComponent<engine::Button>()->interactable()) << gated;
  EXPECT_TRUE(FindAny("GoToLostForest")->GetComponent<engine::Button>()->interactable());
}

// Exit waits while a dig has not been saved, so its price and winnings are never lost; after the save
// it leads to the map with the minigame flag cleared.
TEST_F(DigRoad, ExitDoesNothingUntilTheRunningDigIsSaved) {
  ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostForest", scenes::kLostForest, Player(15)));
  Tap("BotonDig");
  const std::size_t plot = FirstPlotWhere([](const DiggingPlot& p) { return p.esDeXP && !p.esTesoro; });
  ASSERT_TRUE(PlotAt(plot).esDeXP);
  ASSERT_GT(DigPlot(plot), 0);
  EXPECT_TRUE(area_->DigRunning()) << "the experience plot's 3.3 s wait";
  TapPlot(FirstPlotWhere(PaysNothing));  // taps are taken again, and with 0 coins the panel opens
  ASSERT_TRUE(Shown("PanelMonedasInsuficientes"));
  Tap("BotonSalirMonedas");
  runtime->RunFrames(3);
  EXPECT_EQ(runtime->ActiveScene().name(), scenes::kLostForest);
  ASSERT_TRUE(WaitForSave());
  EXPECT_EQ(StoredRecord().Coins, 0) << "the dig's price is saved";
  EXPECT_GT(StoredRecord().Puntos, 0) << "and its experience";
  Tap("BotonSalirMonedas");
  EXPECT_TRUE(ReachScene(scenes::kTreasureMap, 30));
  EXPECT_FALSE(GameManager::Current().enMinijuego);
  EXPECT_TRUE(GameManager::Current().outDoor);
}

// Lists too short for their draws close the area with a message and a log line.
TEST_F(DigRoad, AnAreaWhoseListsAreTooShortClosesWithAMessage) {
  DataTables::Current().tesoros = "1;2;3";
  engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostForest", scenes::kLostForest, Player(100)));
  EXPECT_TRUE(area_->closedByLists);
  EXPECT_TRUE(Shown("PanelListasRotas"));
  EXPECT_EQ(TextOf("ListasRotasText")->text(), CurrentLanguage::Table().getString("label_dig_area_closed"));
  EXPECT_TRUE(log.Contains("treasure list holds 3 entries"));
  EXPECT_FALSE(Shown("PanelExcavacion"));
  Tap("BotonSalirListas");
  EXPECT_TRUE(ReachScene(scenes::kTreasureMap, 30));
}

// The desert with 5 normal shovels and no premium one: the premium choice opens the not-enough-shovels
// panel, the shop sells pack 6 for 20 star coins, and the premium dig takes a shovel, never pays coins,
// shrinks the dug plot and is saved with the shovel counts.
TEST_F(DigRoad, APremiumDigInTheDesertAfterBuyingPackSix) {
  ASSERT_NO_FATAL_FAILURE(ServeVersionRecord());
  SAVEDATA save = Player(600, 25);
  save.palas = 5;
  ASSERT_NO_FATAL_FAILURE(OpenArea("GoToEgypt", scenes::kAncientEgypt, save));
  auto& desert = static_cast<AncientEgypt&>(*area_);
  runtime->RunFrames(kFps + 5);  // the counts show again with the owned check, 1 s in
  EXPECT_TRUE(desert.desierto && !desert.oceano && !desert.nubes);
  EXPECT_TRUE(Shown("PanelExcavacion"));
  EXPECT_EQ(TextOf("CoinSh")->text(), "5");
  EXPECT_EQ(TextOf("CashSh")->text(), "0");
  Tap("SelectionPremiumButton");
  EXPECT_FALSE(Shown("PanelExcavacion"));
  EXPECT_TRUE(desert.tipoDePala);
  EXPECT_TRUE(Shown("PalaPremiumSelected"));
  EXPECT_EQ(FindAny("ShovelSelection")->GetComponent<engine::Image>()->sprite()->name(), "ShovelPremium");
  TapPlot(3);
  EXPECT_TRUE(Shown("PanelPalasInsuf"));
  EXPECT_EQ(TextOf("DescripcionPalasInsuf")->text(),
            CurrentLanguage::Table().getString("label_insuf_shovel_digging"));
  EXPECT_TRUE(PlotAt(3).enabled);
  EXPECT_EQ(HouseData()->palas, 5);
  Tap("BotonComprarPalas");
  EXPECT_FALSE(Shown("PanelPalasInsuf"));
  ASSERT_TRUE(Shown("PanelComprarPalas"));
  Tap("Pack6");
  EXPECT_FALSE(Shown("PanelComprarPalas"));
  EXPECT_EQ(HouseData()->premiumCoins, 5);
  EXPECT_EQ(HouseData()->palasPremium, 10);
  EXPECT_EQ(TextOf("CashSh")->text(), "10");
  EXPECT_EQ(StoredRecord().palasPremium, 0) << "a purchase waits for the next save";

  ASSERT_GT(DigPlot(3), 0);
  ASSERT_TRUE(WaitForSave());
  CloseRewardIfShown();
  EXPECT_EQ(DataInicialization::coins(), 600) << "a premium dig never pays coins";
  EXPECT_EQ(PlotAt(3).transform().localScale().x, 0.6447406f);
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.palasPremium, 9);
  EXPECT_EQ(stored.palas, 5);
  EXPECT_EQ(stored.PremiumCoins, 5);
  RestartWithPackages();
  Open(scenes::kRoom1);
  EXPECT_EQ(StoredRecord().palasPremium, 9) << "after a restart";
}

// A pack is bought with exactly its price and refused one below it, star-coin packs too; any other id
// does nothing. In cloud land a dug plot keeps its scale.
TEST_F(DigRoad, ShovelPacksCostExactlyTheirPrice) {
  ASSERT_NO_FATAL_FAILURE(ServeVersionRecord());
  struct Case {
    int coins, starCoins;
    const char* pack;
    bool bought;
    int normalAfter, premiumAfter;
  };
  const Case cases[] = {{500, 0, "Pack1", true, 21, 0},
                        {499, 0, "Pack1", false, 1, 0},
                        {0, 38, "Pack7", true, 1, 20},
                        {0, 37, "Pack7", false, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + " with " + std::to_string(c.coins) + " coins, " +
                 std::to_string(c.starCoins) + " star coins");
    runtime.reset();
    SAVEDATA save = Player(c.coins, c.starCoins);
    save.palas = 1;
    ASSERT_NO_FATAL_FAILURE(OpenArea("GoToCloudLand", scenes::kCloudLand, save));
    Tap("SelectionNormalButtonBuy");
    ASSERT_TRUE(Shown("PanelComprarPalas"));
    Tap(c.pack);
    EXPECT_EQ(HouseData()->palas, c.normalAfter);
    EXPECT_EQ(HouseData()->palasPremium, c.premiumAfter);
    EXPECT_EQ(Shown("PanelMonedasInsuficientes"), !c.bought);
    EXPECT_EQ(DataInicialization::coins() + HouseData()->premiumCoins, c.bought ? 0 : c.coins + c.starCoins);
  }
  auto& cloud = static_cast<AncientEgypt&>(*area_);
  for (int id : {0, 11}) cloud.CompraShovels(id);
  EXPECT_EQ(HouseData()->palas, 1);
  Tap("BotonSalirMonedas");
  ASSERT_TRUE(ReachScene(scenes::kTreasureMap, 30));
  Tap("GoToCloudLand");
  ASSERT_TRUE(ReachScene(scenes::kCloudLand, 30));
  area_ = runtime->FindObjectOfType<DigArea>();
  Tap("SelectionNormalButton");
  const engine::Vector3 scale = PlotAt(0).transform().localScale();
  ASSERT_GT(DigPlot(0), 0);
  EXPECT_EQ(PlotAt(0).transform().localScale(), scale) << "cloud land keeps the dug plot's scale";
  EXPECT_EQ(HouseData()->palas, 0);
}

// A treasure the catalogue lacks pays nothing, with a log line; the dig is saved and the visit goes on.
TEST_F(DigRoad, ATreasureTheCatalogueLacksPaysNothingAndTheDigGoesOn) {
  std::string list;
  for (int i = 0; i < 51; ++i) list += (i ? ";" : "") + std::string("999999999");
  DataTables::Current().tesoros = list;
  engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(OpenArea("GoToLostForest", scenes::kLostForest, Player(100)));
  Tap("BotonDig");
  const std::size_t plot = FirstPlotWhere([](const DiggingPlot& p) { return p.esTesoro && !p.esDeXP; });
  ASSERT_TRUE(PlotAt(plot).esTesoro);
  ASSERT_GT(DigPlot(plot), 0);
  ASSERT_TRUE(WaitForSave());
  EXPECT_TRUE(log.Contains("999999999 is not in the catalogue"));
  EXPECT_FALSE(Shown("RewardPanel"));
  EXPECT_EQ(area_->tesorosEncontrados, 0);
  EXPECT_EQ(StoredRecord().Coins, DataInicialization::coins());
  ASSERT_GT(DigPlot(FirstPlotWhere([](const DiggingPlot& p) { return p.enabled; })), 0)
      << "the visit goes on";
}

// The map by day and by night, the forest's area panel, a dig in progress, the end panel and the desert's
// shovel shop, as the player sees them.
TEST_F(DigRoad, TheMapAndTheAreasAsThePlayerSeesThem) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Screen::SetSize(270, 480);
  ASSERT_NO_FATAL_FAILURE(ServeVersionRecord());
  DrawWhenAsked* backend = nullptr;
  const auto drawn = [&](int hour) {
    using namespace std::chrono;
    engine::LocalClock::Fix(sys_days{2026y / 6 / 20} + hours{hour});
    runtime.reset();
    auto owned = std::make_unique<DrawWhenAsked>(engine::SdlRenderBackend::Offscreen(270, 480));
    backend = owned.get();
    StoreSave(Player(200));
    Start(std::move(owned));
    return &backend->sdl();
  };
  // The next frame drawn, compared.
  const auto looks = [&](const char* reference) {
    backend->draw = true;
    runtime->RunFrames(1);
    backend->draw = false;
    return engine::testing::MatchesReference(backend->sdl(), reference);
  };
  ASSERT_NE(drawn(12), nullptr);
  Open(scenes::kTreasureMap);
  EXPECT_TRUE(looks("treasure_map_day"));
  drawn(21);
  Open(scenes::kTreasureMap);
  EXPECT_TRUE(looks("treasure_map_night"));

  drawn(12);
  ResetRunRandom(7);
  Open(scenes::kTreasureMap);
  Tap("GoToLostForest");
  ASSERT_TRUE(ReachScene(scenes::kLostForest, 30));
  area_ = runtime->FindObjectOfType<DigArea>();
  runtime->RunFrames(40);
  EXPECT_TRUE(looks("dig_forest_panel"));
  Tap("BotonDig");
  std::vector<std::size_t> treasures;
  for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
    if (PlotAt(i).esTesoro) treasures.push_back(i);
  ASSERT_FALSE(treasures.empty());
  TapPlot(treasures[0]);
  ASSERT_TRUE(runtime->RunUntil([&] { return area_->target == engine::Vector3{0, 0, 0}; }, 10 * kFps));
  runtime->RunFrames(kFps + 5);
  EXPECT_TRUE(looks("dig_in_progress"));
  for (std::size_t i = 0; i < area_->plotsExcavacion.size(); ++i)
    if (!PlotAt(i).esTesoro) treasures.push_back(i);  // the treasures first: four end the visit soonest
  for (std::size_t i : treasures) {
    if (Shown("ImagenBloqueoFinal")) break;
    WaitForSave();
    if (!PlotAt(i).enabled) continue;
    CloseRewardIfShown();
    TapPlot(i);
    ASSERT_EQ(runtime->ActiveScene().name(), scenes::kLostForest);
    runtime->RunUntil([&] { return Dug(i); }, 20 * kFps);
    WaitForSave();
  }
  CloseRewardIfShown();
  ASSERT_TRUE(runtime->RunUntil([&] { return Shown("ImagenBloqueoFinal"); }, 4 * kFps));
  EXPECT_TRUE(looks("dig_end_panel"));

  drawn(12);
  Open(scenes::kAncientEgypt);
  Tap("SelectionNormalButtonBuy");
  EXPECT_TRUE(looks("dig_shovel_shop"));
  runtime.reset();
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace game
