// The home purchase panel as a player meets it: a locked room from the room list, a plush maker's figure
// and a machine's item, each priced, charged whole and granted, or the not-enough panel when the balance
// falls short.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/net/http_request.h"
#include "engine/platform/operating_system.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/gifting.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/rewards.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/scene_taps.h"
#include "tests/support/serve_in_background.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Drives the home purchase panel from offer to grant and checks balances, bag or pantry, popups
// and stored saves after each step. A test stores a save with chosen balances, opens the room,
// makes an offer through the controller or the room list, and confirms it by a tap or a direct
// call to Compra. Purchases of the VIP ticket also go through a local web server whose answers the
// test scripts. The last test checks the wording of the question by itself, with no scene.
constexpr int kRoom18Key = 590143, kCookieMachine = 30342, kStrawberryCake = 301, kIceCream = 303;

class HomePurchaseTest : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    Start();
    Lenguajes::lenguaje() = "English";
  }
  // Balances enter through the stored save, as a returning player's would. ForgetSaves comes last,
  // so Saves() counts only what is written after the room has opened.
  void OpenWith(int coins, int stars, int cookies) {
    SAVEDATA save = Furnished();
    save.Coins = coins;
    save.PremiumCoins = stars;
    save.cookieCoins = cookies;
    save.tutorialHecho = true;
    StoreSave(save);
    OpenRoom("Room1");
    ForgetSaves();
  }
  CookiePurchaseController& Offer() const { return *SceneRegistry()->cookiePurchaseController.Get(); }
  // An object that isn't found counts as not shown. Only its own active flag is read, so an
  // inactive parent doesn't make this false.
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeSelf();
  }
  std::string Question() const { return TextOf("PreguntaText")->text(); }
  std::string PopupText() const { return SceneRegistry()->rewards->descriptionRP->text(); }
  // Looks the key up in the table of the current language, so expected texts follow the locale
  // instead of being spelled out in the tests.
  static std::string Localised(std::string_view key) { return CurrentLanguage::Table().getString(key); }
  // Adds up the quantities of every slot holding the id, so an item spread over several slots is
  // counted whole. An item that is absent gives 0.
  static int Units(InventoryKind kind, int id) {
    int units = 0;
    for (const NuevoSlotItem& slot : Inventario::FullList(kind))
      if (slot.id() == id) units += slot.quantity;
    return units;
  }
  bool LockShown(std::string_view button) const {
    return Navigation().Button(button)->transform().Find("LockIcon")->gameObject().activeSelf();
  }
};

// Each mode tests its own currency: a balance equal to the price buys, one less opens the not-enough
// panel with the mode's message, closes the offer and takes nothing.
TEST_F(HomePurchaseTest, EachModeBuysWithABalanceEqualToThePriceAndNotWithOneLess) {
  struct Case {
    const char* mode;
    int coins, stars, cookies;  // the exact price in the mode's currency
    const char* message;
  };
  const Case cases[] = {
      {"cookie", 0, 0, 500, "label_comprar_galletas"},
      {"plush", 0, 15, 0, "label_insuf_coins_digging"},
      {"machine", 30, 0, 0, "label_insuf_coins_digging"},
  };
  for (const Case& c : cases) {
    // Each mode runs twice from a fresh save: the cookie offer with 500 and then 499, the plush
    // with 15 and then 14, the machine with 30 and then 29.
    for (int shortBy : {0, 1}) {
      SCOPED_TRACE(std::string(c.mode) + (shortBy ? " one short" : " exact"));
      const std::string mode = c.mode;
      // Only the mode's own currency is reduced. The other two stay at zero, so no other balance
      // could pay for the purchase.
      OpenWith(c.coins - (mode == "machine" ? shortBy : 0), c.stars - (mode == "plush" ? shortBy : 0),
               c.cookies - (mode == "cookie" ? shortBy : 0));
      const DataValues& values = *SceneRegistry()->dataValues.Get();
      Offer().randomRange = [](int, int high) { return high; };  // the ice cream, 30 coins
      if (mode == "cookie") Offer().CompraObjetoCookie(kRoom18Key);
      if (mode == "plush") {
        ASSERT_TRUE(Offer().AbrePanelCompra(values.stuffedPonyv1, true, false));
      }
      if (mode == "machine") {
        ASSERT_TRUE(Offer().AbrePanelCompra(kCookieMachine, false, true));
      }
      ASSERT_TRUE(Shown("PanelCompraCookies"));
      Tap("CompraButton");
      runtime->RunFrames(2);
      EXPECT_FALSE(Shown("PanelCompraCookies"));
      const DataInicialization& data = *HouseData();
      if (shortBy) {
        EXPECT_TRUE(Shown("PanelGalletasInsuficientes"));
        EXPECT_EQ(TextOf("NoGalletasText")->text(), Localised(c.message));
        EXPECT_TRUE(Shown("ImagenBloqueadora")) << "behind the not-enough panel";
        EXPECT_FALSE(SceneRegistry()->rewards->rewardPanel->activeSelf());
        // The other balances began at zero, so the sum of all three is the mode's own balance. For
        // the plush one short it must still be 0 + 15 + 0 - 1 = 14.
        EXPECT_EQ(DataInicialization::coins() + data.premiumCoins + data.cookieCoins,
                  c.coins + c.stars + c.cookies - 1);
        EXPECT_EQ(Saves(), 0);
        // This button closes the not-enough panel, the last step of the failed purchase.
        Tap("ComprarGalletas");
        EXPECT_FALSE(Shown("PanelGalletasInsuficientes"));
      } else {
        EXPECT_FALSE(Shown("PanelGalletasInsuficientes"));
        EXPECT_TRUE(SceneRegistry()->rewards->rewardPanel->activeSelf());
        EXPECT_EQ(DataInicialization::coins() + data.premiumCoins + data.cookieCoins, 0);
        // For the plush this single save is the one made with the charge. The figure comes about
        // half a second later with a save of its own, beyond the two frames run here.
        EXPECT_EQ(Saves(), 1);
      }
    }
  }
}

// Every unlock item opens its room or garden flag; the popup tells a room or a garden was opened.
TEST_F(HomePurchaseTest, TheUnlockTable) {
  // The balance has to cover every row in turn, because the save isn't reloaded between purchases.
  OpenWith(0, 0, 100000);
  const DataValues& v = *SceneRegistry()->dataValues.Get();
  // The table holds pointers to this object's flags, so the loop can clear each one before the
  // purchase and read it afterwards.
  GameManager& gm = GameManager::Current();
  struct Case {
    int item;
    bool* flag;
    const char* label;
  };
  const Case cases[] = {
      {v.room18, &gm.isRoom18Unlocked, "label_room_unlocked"},
      {v.room19, &gm.isRoom19Unlocked, "label_room_unlocked"},
      {v.room20, &gm.isRoom20Unlocked, "label_room_unlocked"},
      {v.room21, &gm.isRoom21Unlocked, "label_room_unlocked"},
      {v.room29, &gm.isRoom29Unlocked, "label_room_unlocked"},
      {v.room30, &gm.isRoom30Unlocked, "label_room_unlocked"},
      {v.room31, &gm.isRoom31Unlocked, "label_room_unlocked"},
      {v.garden3, &gm.isGarden3Unlocked, "label_garden_unlocked"},
      {v.garden4, &gm.isGarden4Unlocked, "label_garden_unlocked"},
      {v.garden5, &gm.isGarden5Unlocked, "label_garden_unlocked"},
      {v.garden6, &gm.isGarden6Unlocked, "label_garden_unlocked"},
      {v.treeHouse, &gm.isTreeHouseUnlocked, "label_room_unlocked"},
      {v.rainbowHeaven, &gm.isRainbowUnlocked, "label_room_unlocked"},
      {v.volcanoRoom, &gm.isLavaRoomUnlocked, "label_room_unlocked"},
      {v.secretLake, &gm.isRainbowGardenUnlocked, "label_garden_unlocked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // An id of zero would mean the scene's values were not filled in, and the row would then test
    // no real item.
    ASSERT_NE(c.item, 0);
    *c.flag = false;
    const int bagBefore = Units(InventoryKind::kBag, c.item);
    // The offer must come first, since Compra takes no argument and buys whatever was offered
    // last.
    Offer().CompraObjetoCookie(c.item);
    Offer().Compra();
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(PopupText(), Localised(c.label));
    EXPECT_EQ(Units(InventoryKind::kBag, c.item), bagBefore + 1) << "the key goes into the bag as well";
  }
  // The ticket counts only once the server has it: nothing is charged or kept before its answer.
  const int cookies = HouseData()->cookieCoins;
  // No frame runs between the confirmation and the two checks, so they see the state while the
  // ticket's request is still unanswered.
  Offer().CompraObjetoCookie(v.vipAccessTicket);
  Offer().Compra();
  EXPECT_FALSE(gm.canSendCustomizableItems);
  EXPECT_EQ(HouseData()->cookieCoins, cookies);
}

// With 600 cookie coins the locked room 18 bought from the room list opens: 100 remain, the lock goes,
// and the save keeps both.
TEST_F(HomePurchaseTest, ALockedRoomBoughtFromTheRoomListOpens) {
  OpenWith(0, 0, 600);
  Navigation().ActivaPanelRoom();
  // The buttons are not numbered by area: this one leads to area 18, which is why the lock is
  // looked for on Room16 while the flag checked is room 18's.
  Navigation().GoTo("GoToRoom16");  // area 18
  ASSERT_TRUE(Shown("PanelCompraCookies"));
  EXPECT_EQ(Question(),
            "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>Room 18 Golden Key</color> for "
            "<color=#e84a5f>500</color> cookie?");
  EXPECT_TRUE(LockShown("Room16"));
  Tap("CompraButton");
  EXPECT_EQ(HouseData()->cookieCoins, 100);
  EXPECT_FALSE(LockShown("Room16"));
  // Read back from the stored record, so the test fails if the purchase changed only the live
  // state.
  const SAVEDATA saved = StoredRecord();
  EXPECT_EQ(saved.cookieCoins, 100);
  EXPECT_TRUE(saved.isRoom18Unlocked);
}

// A machine's offer draws once: the price asked is the one charged, for the item granted.
TEST_F(HomePurchaseTest, AMachineChargesAndGrantsTheItemItsQuestionPriced) {
  OpenWith(100, 0, 0);
  int draws = 0;
  // The second of the machine's three items, the sandwich at 25 coins.
  Offer().randomRange = [&draws](int low, int) { return low + (draws++ == 0 ? 1 : 0); };
  ASSERT_TRUE(Offer().AbrePanelCompra(kCookieMachine, false, true));
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(Question(),
            "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>Cookie Machine</color> for "
            "<color=#e84a5f>25</color> coins?");
  // 302 is the sandwich, between the cake at 301 and the ice cream at 303.
  const int before = Units(InventoryKind::kPantry, 302);
  Tap("CompraButton");
  EXPECT_EQ(draws, 1) << "no second draw";
  // 100 coins less the 25 asked in the question.
  EXPECT_EQ(DataInicialization::coins(), 75);
  EXPECT_EQ(Units(InventoryKind::kPantry, 302), before + 1);
  // The other two items must stay at zero, which rules out a grant that differs from the item
  // priced.
  EXPECT_EQ(Units(InventoryKind::kPantry, kIceCream), 0);
  EXPECT_EQ(Units(InventoryKind::kPantry, kStrawberryCake), 0);
  EXPECT_EQ(PopupText(), Localised("label_thank_you_daily_item_food"));
}

// A plush figure: the whole price goes at once, the header counts down to it, and half a second later
// the figure with a fresh look is in the bag and saved.
TEST_F(HomePurchaseTest, APlushTakesItsWholePriceAtOnceAndArrivesHalfASecondLater) {
  // 40 star coins pay for both figures at 15 each: 40, then 25, then the 10 checked at the end.
  OpenWith(0, 40, 0);
  const DataValues& values = *SceneRegistry()->dataValues.Get();
  for (const auto& [maker, plush] : {std::pair{values.stuffedPonyv1, values.typeOfPony},
                                     std::pair{values.stuffedBunnyv1, values.typeOfBunny}}) {
    SCOPED_TRACE(plush);
    // Cleared for each figure, so the counts of 1 and 2 below belong to one purchase and don't add
    // up over the loop.
    ForgetSaves();
    const int stars = HouseData()->premiumCoins;
    ASSERT_TRUE(Offer().AbrePanelCompra(maker, true, false));
    EXPECT_EQ(Question(),
              "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>" +
                  std::string(plush == "pony" ? "Stuffed Pony Plushie" : "Stuffed Bunny Plushie") +
                  "</color> for <color=#e84a5f>15</color> star coins?");
    const int before = Units(InventoryKind::kBag, maker);
    Tap("CompraButton");
    // Checked before any further frame is run, so the balance can't be following the header's
    // count-down.
    EXPECT_EQ(HouseData()->premiumCoins, stars - 15) << "at once";
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(StoredRecord().PremiumCoins, stars - 15);
    EXPECT_TRUE(FindAny("RestaBCText")->activeSelf());
    EXPECT_EQ(TextOf("RestaBCText")->text(), "-15");
    // Paid for but not yet delivered: the bag still has the old count while the count-down shows.
    EXPECT_EQ(Units(InventoryKind::kBag, maker), before);
    // Enough frames to carry the game past the half second, after which the count-down is hidden
    // and the figure delivered.
    runtime->RunFrames(36);
    EXPECT_FALSE(FindAny("RestaBCText")->activeSelf()) << "the count-down has ended";
    EXPECT_EQ(Units(InventoryKind::kBag, maker), before + 1);
    // The second save is the one that stores the figure, after the first stored the charge.
    EXPECT_EQ(Saves(), 2);
    std::string text;
    for (const NuevoSlotItem& slot : Inventario::FullList(InventoryKind::kBag))
      if (slot.id() == maker) text = slot.contained;
    // rfind with position 0 matches only at the start of the text. Just the type is compared,
    // because the rest describes a look that is new with each figure.
    EXPECT_EQ(text.rfind("|type:" + plush + "|", 0), 0u) << text;
    // The popup is closed before the next figure is offered, so the next tap doesn't meet it.
    Tap("CloseRewards");
  }
  EXPECT_EQ(HouseData()->premiumCoins, 10);
}

// The VIP ticket against a scripted game server: the handshake and the confirmation answer as each case
// says, and the ticket is kept, charged and saved only when the server took it.
// A player without the VIP ticket who tries to gift a custom item is told the ticket is needed: its buy
// button offers the ticket for cookie coins on the purchase panel.
TEST_F(HomePurchaseTest, TheItemNeededPanelsBuyButtonOffersTheTicket) {
  OpenWith(0, 0, 5000);
  Gifting& gifting = *SceneRegistry()->gifting.Get();
  gifting.EstadoPanelItemNeeded(true);
  ASSERT_TRUE(Shown("PanelItemNeeded"));
  // Looked up under the panel itself, so the tap goes to this panel's button even if another
  // object has the same name.
  engine::Transform* buy = FindAny("PanelItemNeeded")->transform().Find("BuyButton");
  ASSERT_NE(buy, nullptr);
  WaitForFade();
  engine::testing::TapObject(*runtime, *input, buy->gameObject());
  EXPECT_FALSE(Shown("PanelItemNeeded"));
  EXPECT_TRUE(Offer().panelCompra->activeSelf());
  EXPECT_EQ(Offer().purchasingItem, SceneRegistry()->dataValues->vipAccessTicket);
}

// Puts a web server on a thread of its own between the game and its two ticket requests. The
// scripted replies and the recorded form are shared by that thread and the test, so each access
// takes mutex_.
class HomePurchaseTicket : public HomePurchaseTest {
 protected:
  void SetUp() override {
    HomePurchaseTest::SetUp();
    web_.Post("/pets/preconfg", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      Reply(handshake_, response);
    });
    web_.Post("/pets/vipticket", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // Kept so the test can compare what the game sent, field by field, with what it should send.
      ticketForm_ = request.body;
      Reply(confirmation_, response);
    });
    // The system picks a free port. Binding comes before the thread starts and before the settings
    // are written, because the address needs the port number.
    const int port = web_.bind_to_any_port("127.0.0.1");
    serving_ = test_support::ServeInBackground(web_);
    auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    // The settings are replaced as a whole below, so the time page now in force is carried over;
    // otherwise the value in the file would take its place.
    settings["networkTimePage"] = GameSettings::NetworkTimePage();
    settings["webServer"] = "http://127.0.0.1:" + std::to_string(port);
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
    GameManager::Current().username = "ann";
  }
  // The server is stopped first, which lets its thread end and join return. The join must happen
  // before the members are destroyed, as destroying a thread that is still joinable ends the
  // program.
  void TearDown() override {
    web_.stop();
    serving_.join();
    HomePurchaseTest::TearDown();
  }
  // A reply body, or a failed status for "500".
  static void Reply(const std::string& body, httplib::Response& response) {
    if (body == "500") {
      response.status = 500;
      return;
    }
    response.set_content(body, "text/plain");
  }
  // Both replies change under one lock, so no request sees half of a new script. Clearing the form
  // keeps an earlier case's request from passing for this one's.
  void Answer(std::string handshake, std::string confirmation) {
    std::lock_guard lock(mutex_);
    handshake_ = std::move(handshake);
    confirmation_ = std::move(confirmation);
    ticketForm_.clear();
  }
  std::string TicketForm() {
    std::lock_guard lock(mutex_);
    return ticketForm_;
  }
  // Offered, confirmed, then frames until the exchange has ended.
  void BuyTheTicket() {
    ASSERT_TRUE(Offer().CompraObjetoCookie(SceneRegistry()->dataValues->vipAccessTicket));
    Tap("CompraButton");
    // The exchange may already have ended by the time the tap returns, so the dark screen is
    // checked only while the ticket is pending.
    if (Offer().TicketPending()) {
      EXPECT_TRUE(Shown("ImagenBloqueoCompra")) << "the dark screen waits with the player";
    }
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
          // The server answers in real time while frames can run much faster. The short sleep at
          // each check gives its thread time to reply before the limit of 600 is reached.
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return !Offer().TicketPending();
        },
        600));
    // Two more frames let the panels settle after the answer before the caller inspects them.
    runtime->RunFrames(2);
  }

  httplib::Server web_;
  std::thread serving_;
  std::mutex mutex_;
  std::string handshake_, confirmation_, ticketForm_;
};

TEST_F(HomePurchaseTicket, TheTicketIsKeptOnlyWhenTheServerTookIt) {
  // Encrypted with the pass phrase from the settings, so the game can decrypt the handshake. The
  // plain text comes back as the hash field of the confirmation form.
  const std::string token = engine::crypto::EncryptReply(GameSettings::ReplyPassPhrase(), "t0k3n");
  struct Case {
    const char* what;
    std::string handshake, confirmation;
    bool kept;
  };
  // The handshake has to decrypt, but the confirmation is refused only on a failed status or one
  // of the two error texts. An empty confirmation therefore still keeps the ticket.
  const Case cases[] = {
      {"handshake transport error", "500", "OK", false},
      {"handshake that does not decrypt", "not a reply", "OK", false},
      {"handshake error", "error", "OK", false},
      {"handshake Ocurrio un error", "Ocurrio un error", "OK", false},
      {"confirmation transport error", token, "500", false},
      {"confirmation error", token, "error", false},
      {"confirmation Ocurrio un error", token, "Ocurrio un error", false},
      {"confirmation OK", token, "OK", true},
      {"any other confirmation", token, "", true},
  };
  constexpr int kPrice = 340;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The balance equals the price, so a kept ticket leaves 0 and a refused one leaves 340.
    OpenWith(0, 0, kPrice);
    // Cleared for every case, so a ticket kept in the case before can't make this one pass.
    GameManager::Current().canSendCustomizableItems = false;
    Answer(c.handshake, c.confirmation);
    const int bag = Units(InventoryKind::kBag, SceneRegistry()->dataValues->vipAccessTicket);
    BuyTheTicket();
    EXPECT_FALSE(Shown("ImagenBloqueoCompra"));
    EXPECT_EQ(GameManager::Current().canSendCustomizableItems, c.kept);
    EXPECT_EQ(HouseData()->cookieCoins, c.kept ? 0 : kPrice);
    EXPECT_EQ(Units(InventoryKind::kBag, SceneRegistry()->dataValues->vipAccessTicket),
              bag + (c.kept ? 1 : 0));
    // Exactly one of the two panels may show: the connection error on refusal, the reward when the
    // ticket is kept.
    EXPECT_EQ(Shown("PanelErrorConexion"), !c.kept);
    EXPECT_EQ(SceneRegistry()->rewards->rewardPanel->activeSelf(), c.kept);
    EXPECT_EQ(Saves(), c.kept ? 1 : 0) << "no save keeps a ticket the server never took";
    if (c.kept) {
      EXPECT_TRUE(StoredRecord().csendCI);
    }
    // The form is compared only where the handshake succeeded, including the cases whose
    // confirmation then fails.
    if (c.handshake == token) {
      // Compared as one encoded string, so the order of the fields matters as well as their
      // values.
      EXPECT_EQ(TicketForm(),
                engine::EncodeForm(
                    {{"hash", "t0k3n"}, {"username", "ann"}, {"os", engine::OperatingSystemDescription()}}));
    }
  }
}

// Calls the function directly with names and prices of its own, so it needs no scene, save or
// language setting. Spacing counts too, such as the double space after the Indonesian "seharga".
TEST(HomePurchaseQuestion, EachLanguageAsksForItsMode) {
  EXPECT_EQ(
      HomePurchaseQuestion("Spanish", "Pony", 15, PurchaseMode::kPlush),
      "¿Quieres comprar <color=#e84a5f>1 </color><color=#00a0b0>Pony</color> por <color=#e84a5f>15</color> "
      "monedas estrella?");
  EXPECT_EQ(HomePurchaseQuestion("TraditionalChinese", "Key", 500, PurchaseMode::kCookie),
            "你想購買 <color=#e84a5f>1 個  </color><color=#00a0b0>Key</color> 並花費 "
            "<color=#e84a5f>500</color> cookie");
  EXPECT_EQ(HomePurchaseQuestion("Indonesian", "Mesin", 25, PurchaseMode::kMachine),
            "Apakah kamu ingin membeli <color=#e84a5f>1 </color><color=#00a0b0>Mesin</color> seharga  "
            "<color=#e84a5f>25</color> coins?");
  // The Arabic question carries no colour tags and is shaped as a whole, so the expected text goes
  // through the same shaper.
  const std::optional<std::string> arabic = HomePurchaseQuestion("Arabic", "Key", 500, PurchaseMode::kCookie);
  ASSERT_TRUE(arabic);
  EXPECT_EQ(arabic->find("<color"), std::string::npos);
  EXPECT_EQ(*arabic, engine::text::ShapeArabic("اتريد ان تشتري  1 Key مقابل  500 cookie ؟"));
  // A language without a question gives an empty optional, not a question in some default
  // language.
  EXPECT_FALSE(HomePurchaseQuestion("Klingon", "Key", 500, PurchaseMode::kCookie));
}

}  // namespace
}  // namespace game
