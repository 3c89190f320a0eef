// The fishing spot as the player plays it from the city: the cast, the bite after whole seconds, the
// catch window, the catch into the inventory of its kind with the reward popup, the escape, the taps the
// spot ignores, and the way back to the city.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/world/motions.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "game/minigames/fishing/fishing.h"
#include "game/pet/life/pet_animations_manager.h"
#include "tests/game/minigames/package_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

constexpr int kFps = 60;

class FishingRoad : public testing::PackagedMinigameFixture {
 protected:
  void OpenFromTheCity(const char* catches = nullptr, std::uint64_t seed = 5,
                       std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    if (catches) DataTables::Current().peces = catches;
    ResetRunRandom(seed);
    StoreSave(PlayerSave(50));
    Start(std::move(backend));
    ItemDB::cityPath() = std::string(scenes::kCity);
    Open(scenes::kMinigamesRoom);  // the city's minigame lobby
    Tap("GoToFishing");
    ASSERT_TRUE(ReachScene(scenes::kFishing, 240));
    spot_ = runtime->FindObjectOfType<Fishing>();
    ASSERT_NE(spot_, nullptr);
    runtime->RunFrames(kFps + 5);  // the spot's set-up, 1 s in
  }
  void TapWater() { TapWorld({1.4f, -3.2f, 0}); }
  LanzarAnzuelo& Hook() const { return *spot_->lanzarAnzuelo.Get(); }
  bool HookInWater() const {
    return spot_->anzueloEnAgua && Hook().rb->bodyType() == engine::RigidbodyType2D::kStatic &&
           Hook().gameObject().GetComponent<Flotacion>()->enabled();
  }
  // Casts and steps until the splash; the frames the flight took.
  int CastAndSplash() {
    TapWater();
    int frames = 2;
    EXPECT_TRUE(runtime->RunUntil([&] { return ++frames, HookInWater(); }, 3 * kFps));
    return frames;
  }
  // Steps until the bite; the frames since the cast counted from `since`.
  int WaitForBite(int since) {
    int frames = since;
    EXPECT_TRUE(runtime->RunUntil([&] { return ++frames, Shown("TapAlert"); }, 16 * kFps));
    return frames;
  }
  // Lets the bite wait pass without frames, up to the opening of the catch window.
  bool PassToTheBite() {
    for (int step = 0; step < 60 && !spot_->permitidoSacarPez; ++step) PassTime(0.25);
    return spot_->permitidoSacarPez;
  }
  bool ReeledIn() const { return !Hook().sacandoAnzuelo; }
  static int Count(const SlotList& list, int item) {
    int n = 0;
    for (const NuevoSlotItem& slot : list)
      if (slot.item && slot.item->ID == item) n += slot.quantity;
    return n;
  }
  static const SlotList& ListOf(const std::string& kind) {
    const CatchDelivery delivery = DeliveryOfKind(kind);
    using I = CatchDelivery::Inventory;
    return delivery.inventory == I::kPantry   ? Inventario::nuevaListaFood()
           : delivery.inventory == I::kCloset ? Inventario::nuevaListaClothes()
                                              : Inventario::nuevaListaItems();
  }

  Fishing* spot_ = nullptr;
};

TEST_F(FishingRoad, EachKindGoesToItsInventoryWithItsText) {
  using I = CatchDelivery::Inventory;
  const std::tuple<const char*, I, std::string_view> cases[] = {
      {"decoration", I::kBag, "label_bad_luck_fishing"},
      {"decoration2", I::kBag, "label_bad_luck_fishing"},
      {"clothes", I::kCloset, "label_bad_luck_fishing"},
      {"clothes2", I::kCloset, "label_bad_luck_fishing"},
      {"food", I::kPantry, "label_fish_caught"},
      {"food2", I::kPantry, "label_fish_caught"},
      {"seed", I::kNone, ""}};
  for (const auto& [kind, inventory, text] : cases) {
    EXPECT_EQ(DeliveryOfKind(kind).inventory, inventory) << kind;
    EXPECT_EQ(DeliveryOfKind(kind).description, text) << kind;
  }
}

// From the city: cast, the splash, the bite a whole number of seconds after the cast, a tap within the
// window lands the catch into the inventory of its kind with the popup; the next cast works after the
// popup closes; the cancel button leads to the city.
TEST_F(FishingRoad, APlayerCastsWaitsForTheBiteAndLandsTheCatch) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheCity());
  EXPECT_TRUE(GameManager::Current().enMinijuego);
  EXPECT_TRUE(spot_->botonCancelar->interactable());
  EXPECT_EQ(TextOf("Instrucciones1")->text(), CurrentLanguage::Table().getString("label_tap_to_cast"));
  const int flight = CastAndSplash();
  EXPECT_TRUE(spot_->puedeLanzarAnzuelo) << "after the splash the player may pull out";
  EXPECT_GT(Hook().transform().position().x, 0) << "the hook flew out over the water";
  const int frames = WaitForBite(flight);
  const double seconds = frames / static_cast<double>(kFps);
  EXPECT_NEAR(seconds, std::round(seconds), 0.1) << "the wait is a whole number of seconds";
  EXPECT_GE(seconds, 4.9);
  EXPECT_LE(seconds, 14.1);
  EXPECT_FLOAT_EQ(Hook().gameObject().GetComponent<Flotacion>()->velocidad, Fishing::kBiteBobbing);
  EXPECT_EQ(spot_->HiloCanaR->color, spot_->HiloRojo);
  const int caught = spot_->pezElegido;
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(caught);
  ASSERT_NE(item, nullptr);
  const int before = Count(ListOf(item->Inventory), caught);
  runtime->RunFrames(kFps / 2);
  TapWater();
  EXPECT_EQ(Count(ListOf(item->Inventory), caught), before + 1) << item->Inventory;
  EXPECT_TRUE(Shown("RewardPanel"));
  EXPECT_EQ(TextOf("DescriptionRP")->text(),
            CurrentLanguage::Table().getString(DeliveryOfKind(item->Inventory).description));
  EXPECT_FALSE(Shown("TapAlert"));
  EXPECT_EQ(spot_->HiloCanaR->color, spot_->HiloCafe);
  ASSERT_TRUE(runtime->RunUntil([&] { return ReeledIn(); }, 3 * kFps));

  TapWater();  // under the popup: nothing
  EXPECT_FALSE(spot_->anzueloEnAgua);
  Tap("CloseRewards");
  CastAndSplash();
  EXPECT_TRUE(spot_->anzueloEnAgua) << "after the popup closes the next tap casts";
  Tap("BotonCancelar");
  ASSERT_TRUE(ReachScene(scenes::kCity, 240));
  EXPECT_FALSE(GameManager::Current().enMinijuego);
  EXPECT_GE(Count(ListOf(item->Inventory), caught), before + 1) << "the catch waits in the live inventory";
}

// The taps around a bite: pulling out 0.2 s after the splash lands nothing and the next cast waits
// afresh; a tap 1.4 s into the window lands the catch; no tap shows the escape panel one frame after
// the window, and the late tap is ignored while it shows.
TEST_F(FishingRoad, TheCatchWindowTakesATapWithinOnePointFiveSeconds) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheCity());
  CastAndSplash();
  runtime->RunFrames(12);
  TapWater();
  EXPECT_FALSE(spot_->anzueloEnAgua);
  EXPECT_FALSE(Shown("RewardPanel"));
  EXPECT_TRUE(Hook().sacandoAnzuelo);
  ASSERT_TRUE(runtime->RunUntil([&] { return ReeledIn(); }, 3 * kFps));
  runtime->RunFrames(15 * kFps);
  EXPECT_FALSE(Shown("TapAlert")) << "the pulled-out hook never gets a bite";

  WaitForBite(CastAndSplash());
  runtime->RunFrames(static_cast<int>(1.4 * kFps) - 2);
  EXPECT_TRUE(spot_->permitidoSacarPez);
  TapWater();
  EXPECT_TRUE(Shown("RewardPanel")) << "1.4 s into the window";
  Tap("CloseRewards");
  ASSERT_TRUE(runtime->RunUntil([&] { return ReeledIn(); }, 3 * kFps));

  WaitForBite(CastAndSplash());
  int frames = 0;
  ASSERT_TRUE(runtime->RunUntil([&] { return ++frames, Shown("PanelPezEscapo"); }, 3 * kFps));
  EXPECT_NEAR(frames / static_cast<double>(kFps), 1.5, 0.04);
  EXPECT_EQ(TextOf("SeFuePezText")->text(), CurrentLanguage::Table().getString("label_fish_got_away"));
  EXPECT_FALSE(Shown("TapAlert"));
  EXPECT_FALSE(spot_->anzueloEnAgua);
  TapWater();
  EXPECT_FALSE(Shown("RewardPanel")) << "the late tap is ignored";
  Tap("CerrarPezEscapo");
  ASSERT_TRUE(runtime->RunUntil([&] { return ReeledIn(); }, 3 * kFps));
  CastAndSplash();
  EXPECT_TRUE(spot_->anzueloEnAgua);
}

// The first entry of the list is never drawn: of 0, 35 and 40 only 35 and 40 are caught.
TEST_F(FishingRoad, TheFirstEntryOfTheCatchListIsNeverDrawn) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheCity("0;35;40", 3));
  std::set<int> drawn;
  for (int cast = 0; cast < 8; ++cast) {
    TapWater();
    ASSERT_TRUE(PassToTheBite()) << cast;
    drawn.insert(spot_->pezElegido);
    TapWater();
    Tap("CloseRewards");
    ASSERT_TRUE(runtime->RunUntil([&] { return ReeledIn(); }, 3 * kFps));
  }
  EXPECT_EQ(drawn, (std::set<int>{35, 40}));
}

// A catch list too short for a draw closes the spot with a message; a catch the catalogue lacks is not
// delivered and the spot goes on.
TEST_F(FishingRoad, ABrokenCatchListClosesTheSpotAndAMissingItemIsSkipped) {
  engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(OpenFromTheCity("37563;x"));
  EXPECT_TRUE(spot_->closedByList);
  EXPECT_TRUE(Shown("PanelListaRota"));
  EXPECT_TRUE(log.Contains("catch list holds 1 entries"));
  EXPECT_TRUE(log.Contains("not a number"));
  TapWater();
  EXPECT_FALSE(spot_->anzueloEnAgua);

  runtime.reset();
  ASSERT_NO_FATAL_FAILURE(OpenFromTheCity("0;999999999"));
  TapWater();
  ASSERT_TRUE(PassToTheBite());
  TapWater();
  EXPECT_TRUE(log.Contains("999999999 is not in the catalogue"));
  EXPECT_FALSE(Shown("RewardPanel"));
  ASSERT_TRUE(runtime->RunUntil([&] { return ReeledIn(); }, 3 * kFps));
  CastAndSplash();
  EXPECT_TRUE(spot_->anzueloEnAgua);
}

TEST_F(FishingRoad, TheSpotAtABiteAsThePlayerSeesIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Screen::SetSize(270, 480);
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenFromTheCity(nullptr, 5, std::move(backend)));
  CastAndSplash();
  ASSERT_TRUE(PassToTheBite());
  runtime->RunFrames(3);
  EXPECT_TRUE(Shown("TapAlert"));
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "fishing_bite"));
  runtime.reset();
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace game
