// The shop floors as the player sees them, in English and in Arabic: a floor with its price tags, the buy
// panel with a plain item, a top and wings, the not-enough panel and the lift panel.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/shop/rewards.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

constexpr int kHoodie = 16, kStarWings = 34863, kILoveShirt = 38332, kPinkDisplay = 50021;

class ShopScreenshotTest : public engine::testing::OnSmallScreen<ShopFixture>,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  // The language is set after the base set-up, which puts it back to English. The save is stored
  // before the game starts. sdl_ is taken before the backend is moved away and does not own it.
  void SetUp() override {
    OnSmallScreen::SetUp();
    CurrentLanguage::Change(GetParam());
    Lenguajes::lenguaje() = GetParam();
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    StoreSave(Player(500, 40));
    StartWithSound(std::move(backend));
  }
  void Expect(const std::string& shot) {
    runtime->RunFrames(2);
    // The language is part of the reference name: "shop_floor" is compared as "shop_floor_arabic"
    // or "shop_floor_english".
    const std::string name = shot + "_" + (std::string(GetParam()) == "Arabic" ? "arabic" : "english");
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, name)) << name;
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_P(ShopScreenshotTest, TheFurnitureFloorItsLampItsLiftAndTooFewCoins) {
  OpenFloor("Furniture3rd");
  PanTo(1.2f);
  Expect("shop_floor");
  TapItem(kOceanLamp);
  Expect("shop_buy_regular");
  // The balance is 500 and a lamp costs 320, so one could be bought; raising the count to two
  // makes 640 and brings up the not-enough panel.
  Tap("BotonSuma");
  Tap("ComprarButton");
  Expect("shop_not_enough");
  Tap("CerrarMonedas");
  Tap("LiftButton");
  Expect("shop_lift");
}

TEST_P(ShopScreenshotTest, ATopAndWingsAreDrawnFromTheirParts) {
  OpenFloor("Clothes");
  TapItem(kHoodie);
  Expect("shop_buy_top");
  Tap("CerrarCompra");
  TapItem(kStarWings);
  Expect("shop_buy_wings");
}

TEST_P(ShopScreenshotTest, TheShirtPanelWithATypedWordTheDisplayPanelAndAKeeperSpeaking) {
  OpenFloor("DIY");
  TapItem(kILoveShirt);
  Type("InputCustomShirt", "Mochi");
  Expect("shop_custom_shirt");
  // The Arabic run ends after the shirt panel; the display and keeper pictures are compared in
  // English only.
  if (std::string(GetParam()) == "Arabic") return;
  Tap("CerrarCustom");
  TapItem(kPinkDisplay);
  Expect("shop_custom_display");
  Tap("CerrarCustom");
  PanTo(-6);
  // Seeding comes after the pan and directly before the tap, so random draws made in earlier
  // frames cannot shift which line the keeper picks.
  ResetRunRandom(41);  // the same line on every run
  TapWorld(FindAny("Shopkeeper")->transform().position().xy());
  Expect("shop_keeper_speaking");
}

// At home the reward popup draws a top and wings from their parts, as a caller announces them.
TEST_P(ShopScreenshotTest, TheRewardPopupWithATopAndWithWings) {
  if (std::string(GetParam()) == "Arabic") return;
  Open("Room1");
  WaitForFade();
  Rewards& popup = *runtime->FindObjectOfType<ScriptManager>()->rewards.Get();
  const struct {
    int id;
    const char* text;
    const char* shot;
  } gains[] = {{kHoodie, "You got a Hoodie!", "reward_popup_top"},
               {kStarWings, "You got Star Wings!", "reward_popup_wings"}};
  // Both gains go through the same popup, which is not closed in between: the wings must fully
  // replace the top's parts. The text is set after the panel is filled from the item and before it
  // is shown.
  for (const auto& gain : gains) {
    popup.InicializaPanelRewards(*ItemDB::Catalogue().InitDatabaseItem(gain.id)->ObjetoRoot());
    popup.descriptionRP->SetText(gain.text);
    popup.EstadoPanelRewards(true);
    Expect(gain.shot);
  }
}

// Runs each test of the suite once per language; the value reaches the tests through GetParam().
INSTANTIATE_TEST_SUITE_P(Languages, ShopScreenshotTest, ::testing::Values("English", "Arabic"));

}  // namespace
}  // namespace game
