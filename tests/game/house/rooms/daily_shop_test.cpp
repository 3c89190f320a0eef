// The daily shop and news panels as a player meets them in a room: the button the version record
// switches on, the day's banners with their prices, the three daily offers bought through the purchase
// panel, the daily item, and the news with today's date; with a record or banner package that lacks a
// piece, the rest still works.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/package_cache.h"
#include "engine/platform/local_clock.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/version_record.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/gifting.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/rewards.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr int kLamp = 591038, kSofa = 590257, kChair = 590149, kCookieJar = 591199, kStrawberryCake = 301;
constexpr std::string_view kRecord =
    "data:1|dsi:591199|DailyShop:1|diprc:25|dsi0:591038|dsi2:590257|dsi3:590149|di0Enabled:True|"
    "di1Enabled:False|di2Enabled:False|di3Enabled:True";

class DailyShopTest : public engine::testing::OnSmallScreen<ChestFixture> {
 protected:
  void SetUp() override {
    OnSmallScreen::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    Start(std::move(backend));
    Lenguajes::lenguaje() = "English";
    ItemDB::bannerImg() = std::make_shared<engine::assets::Package>(
        "banner", 1,
        engine::assets::PackageArchive::FromFile(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" /
                                                 "Android33" / "banner"));
  }
  void TearDown() override {
    ItemDB::bannerImg().reset();
    ItemDB::version().clear();
    engine::LocalClock::Reset();
    CurrentLanguage::Change("English");
    Lenguajes::lenguaje() = "English";
    OnSmallScreen::TearDown();
  }
  // The record as the set-up stores it, then the first room with these cookie coins.
  void OpenWith(std::string_view record, int cookies) {
    ItemDB::version() = std::string(record);
    ReadVersionRecord(record, GameManager::Current());
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.cookieCoins = cookies;
    StoreSave(save);
    OpenRoom("Room1");
    ForgetSaves();
  }
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  bool Drawn(std::string_view banner) const {
    auto* image = FindAny(banner)->GetComponent<engine::Image>();
    return image->sprite() && image->sprite()->texture() && image->color() == engine::Color::White();
  }
  static int Units(InventoryKind kind, int id) {
    int units = 0;
    for (const NuevoSlotItem& slot : Inventario::FullList(kind))
      if (slot.id() == id) units += slot.quantity;
    return units;
  }
  static std::string Localised(std::string_view key) { return CurrentLanguage::Table().getString(key); }
  CoinPurchase& Shop() const { return *SceneRegistry()->coinPurchase.Get(); }

  engine::SdlRenderBackend* sdl_ = nullptr;
};

// The button, the banners and prices of the day; a switched-off offer keeps its banner and price but
// not its buy control; a daily offer is bought at its catalogue cost into the bag.
TEST_F(DailyShopTest, TheDaysOffersShowWithTheirPricesAndOneIsBought) {
  OpenWith(kRecord, 100);
  ASSERT_TRUE(Shown("DailyShopButton"));
  Tap("DailyShopButton");
  ASSERT_TRUE(Shown("PanelTiendaDiaria"));
  EXPECT_EQ(TextOf("DailyShopText")->text(), Localised("label_daily_shop"));
  EXPECT_EQ(TextOf("NotGiftableText")->text(), Localised("label_daily_item_not_giftable"));
  for (const char* banner :
       {"ImagenItemDiario", "ImagenItemDiario0", "ImagenItemDiario2", "ImagenItemDiario3"})
    EXPECT_TRUE(Drawn(banner)) << banner;
  for (const char* price : {"PrecioDaily0", "PrecioDaily2", "PrecioDaily3"})
    EXPECT_EQ(TextOf(price)->text(), "30") << price;
  EXPECT_TRUE(Shown("BotonDaily0"));
  EXPECT_FALSE(Shown("BotonDaily2")) << "di2Enabled is off";
  EXPECT_TRUE(Shown("BotonDaily3"));
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "daily_shop_panel"));

  Tap("BotonDaily3");
  ASSERT_TRUE(Shown("PanelCompraCookies"));
  EXPECT_EQ(TextOf("PreguntaText")->text(),
            "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>Daily Cupcake Chair</color> for "
            "<color=#e84a5f>30</color> cookie?");
  Tap("CompraButton");
  EXPECT_EQ(HouseData()->cookieCoins, 70);
  EXPECT_EQ(Units(InventoryKind::kBag, kChair), 1);
  EXPECT_EQ(Units(InventoryKind::kBag, kLamp) + Units(InventoryKind::kBag, kSofa), 0);
  EXPECT_FALSE(Shown("PanelTiendaDiaria")) << "closed by the purchase";
  EXPECT_TRUE(SceneRegistry()->rewards->rewardPanel->activeSelf());
  EXPECT_EQ(Saves(), 1);
}

// The day's item at the record's price, from its control on the panel, into the bag and the save.
TEST_F(DailyShopTest, TheDailyItemIsBoughtAtTheRecordsPrice) {
  OpenWith(kRecord, 25);
  Tap("DailyShopButton");
  Tap("BotonItemDiario");
  ASSERT_TRUE(Shown("PanelCompraCookies"));
  Tap("CompraButton");
  EXPECT_EQ(HouseData()->cookieCoins, 0);
  EXPECT_EQ(Units(InventoryKind::kBag, kCookieJar), 1);
  EXPECT_EQ(StoredRecord().cookieCoins, 0);
}

// A record that lacks a piece: the button of an offer without a whole item number stays hidden, the
// others work; "DailyShop:" other than "1" hides the shop's button; a missing banner is skipped.
TEST_F(DailyShopTest, ARecordOrPackageThatLacksAPieceLeavesTheRestWorking) {
  struct Case {
    const char* what;
    std::string record;
    bool shopButton, button0, button2, button3;
  };
  const std::string all = "di0Enabled:True|di1Enabled:True|di2Enabled:True|di3Enabled:True";
  const Case cases[] = {
      {"no dsi3", "data:1|dsi:591199|DailyShop:1|diprc:25|dsi0:591038|dsi2:590257|" + all, true, true, true,
       false},
      {"dsi2 not whole", "data:1|dsi:591199|DailyShop:1|diprc:25|dsi0:591038|dsi2:59x|dsi3:590149|" + all,
       true, true, false, true},
      {"shop switched off",
       "data:1|dsi:591199|DailyShop:0|diprc:25|dsi0:591038|dsi2:590257|dsi3:590149|" + all, false, true, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWith(c.record, 100);
    EXPECT_EQ(Shown("DailyShopButton"), c.shopButton);
    Shop().EstadoPanelDailyShop(true);
    ASSERT_TRUE(Shown("PanelTiendaDiaria"));
    EXPECT_EQ(Shown("BotonDaily0"), c.button0);
    EXPECT_EQ(Shown("BotonDaily2"), c.button2);
    EXPECT_EQ(Shown("BotonDaily3"), c.button3);
    Tap("BotonDaily0");
    EXPECT_TRUE(Shown("PanelCompraCookies")) << "the other offers still open";
  }
  ItemDB::bannerImg().reset();
  OpenWith(kRecord, 100);
  Shop().EstadoPanelDailyShop(true);
  EXPECT_TRUE(Shown("PanelTiendaDiaria"));
  EXPECT_EQ(TextOf("PrecioDaily0")->text(), "30");
  Shop().EstadoPanelNews(true);
  EXPECT_TRUE(Shown("PanelNews"));
}

// A daily item given for free: a food lands in the pantry, the game saves once, no balance moves.
TEST_F(DailyShopTest, ADailyItemGrantPutsAFoodInThePantryAndSavesOnce) {
  OpenWith(kRecord, 40);
  const int coins = DataInicialization::coins(), stars = HouseData()->premiumCoins;
  const int before = Units(InventoryKind::kPantry, kStrawberryCake);
  Shop().EstadoPanelDailyShop(true);
  Shop().DailyItemPurchase(kStrawberryCake);
  EXPECT_EQ(Units(InventoryKind::kPantry, kStrawberryCake), before + 1);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(HouseData()->cookieCoins, 40);
  EXPECT_EQ(DataInicialization::coins(), coins);
  EXPECT_EQ(HouseData()->premiumCoins, stars);
  EXPECT_FALSE(Shown("PanelTiendaDiaria"));
  EXPECT_TRUE(SceneRegistry()->rewards->rewardPanel->activeSelf());
  EXPECT_EQ(SceneRegistry()->rewards->descriptionRP->text(), Localised("label_thank_you_daily_item_food"));
}

// Either panel closes the gift flow's item-needed panel, on opening and on closing.
TEST_F(DailyShopTest, EitherPanelClosesTheItemNeededPanel) {
  OpenWith(kRecord, 0);
  Gifting& gifting = *SceneRegistry()->gifting.Get();
  for (bool opening : {true, false}) {
    gifting.EstadoPanelItemNeeded(true);
    Shop().EstadoPanelDailyShop(opening);
    EXPECT_FALSE(gifting.panelItemNeeded->activeSelf());
    gifting.EstadoPanelItemNeeded(true);
    Shop().EstadoPanelNews(opening);
    EXPECT_FALSE(gifting.panelItemNeeded->activeSelf());
  }
}

// The news: four banners and today's date, in Spanish title-cased, in English as the culture writes it.
TEST_F(DailyShopTest, TheNewsShowTodaysDateInTheLanguage) {
  struct Case {
    const char* language;
    const char* line;
  };
  const Case cases[] = {{"English", "Wednesday September 02 ,2026"},
                        {"Spanish", "Miércoles Septiembre 02 ,2026"}};
  engine::LocalClock::Fix(sys_days{2026y / September / 2} + 18h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    CurrentLanguage::Change(c.language);
    Lenguajes::lenguaje() = c.language;
    OpenWith(kRecord, 0);
    Tap("NewsButton");
    ASSERT_TRUE(Shown("PanelNews"));
    EXPECT_EQ(TextOf("NewsDate")->text(), c.line);
    for (const char* banner : {"ImagenNews", "ImagenNews0", "ImagenNews1", "ImagenNews2"})
      EXPECT_TRUE(Drawn(banner)) << banner;
    if (std::string(c.language) == "English") {
      runtime->RunFrames(2);
      EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "daily_news_panel"));
    }
  }
  EXPECT_EQ(NewsDateText(local_days{2026y / September / 2} + 9h, "Spanish"), "miércoles septiembre 02 ,2026");
  EXPECT_EQ(Shop().textn, "miércoles septiembre 02 ,2026");
  EXPECT_EQ(Shop().newsdate2, "Miércoles Septiembre 02 ,2026");
}

// The seasonal letter with its eighteen prizes, one chosen: the send button turns usable.
TEST_F(DailyShopTest, TheSeasonLetterAsThePlayerSeesIt) {
  DataTables::Current().regalos = "300,301,302,303,304,200,202,204,206,100,103,106,400,403,406,409,412,415";
  OpenWith(kRecord, 0);
  Tap("LetterButton");
  Tap("b3");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "season_letter"));
  DataTables::Current().regalos.clear();
}

}  // namespace
}  // namespace game
