// The home purchase panel against the reference server: a locked room bought from the room list stays
// open after a restart; the VIP ticket is kept once the server has recorded it, through a log-out and
// log-in; with the server down the ticket is not kept and the cookie coins stay.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/online/social/get_gifts.h"
#include "game/shop/cookie_purchase_controller.h"
#include "server/lib/database.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

constexpr int kVipPrice = 340;

class HomePurchaseRoad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver_.Launch()); }
  // An account whose stored save holds these cookie coins, logged in and standing in the first room.
  void PlayerWithCookies(const std::string& name, int cookies) {
    driver_.AddAccount(name, "pw");
    game::SAVEDATA save = TitleDriver::ReturningPlayerSave(name);
    save.Nivel = 12;
    save.cookieCoins = cookies;
    driver_.StoreSave(name, save);
    driver_.LogInToTheHouse(name, "pw");
  }
  engine::Runtime& World() { return driver_.game().runtime(); }
  game::DataInicialization& Data() { return *World().FindObjectOfType<game::DataInicialization>(); }
  game::CookiePurchaseController& Offer() {
    return *World().FindObjectOfType<game::CookiePurchaseController>();
  }
  bool Shown(std::string_view name) {
    engine::GameObject* canvas = World().Find("Canvas");
    engine::GameObject* object = canvas ? FindChild(*canvas, name) : nullptr;
    return object && object->activeInHierarchy();
  }
  bool LockShown(std::string_view button) {
    engine::GameObject* canvas = World().Find("Canvas");
    engine::GameObject* object = canvas ? FindChild(*canvas, button) : nullptr;
    engine::Transform* lock = object ? object->transform().Find("LockIcon") : nullptr;
    return lock && lock->gameObject().activeSelf();
  }
  // The ticket offered and confirmed, then until the server's answer has been read.
  void BuyTheTicket() {
    const game::DataValues* values = World().FindObjectOfType<game::DataValues>();
    ASSERT_NE(values, nullptr);
    ASSERT_TRUE(Offer().CompraObjetoCookie(values->vipAccessTicket));
    driver_.Tap("CompraButton");
    ASSERT_TRUE(driver_.game().RunUntil([&] { return !Offer().TicketPending(); }, 10));
    driver_.game().RunFor(0.2f);
  }
  std::optional<std::string> TicketRow(const std::string& name) {
    const auto row = driver_.context().db.QueryOne("SELECT os FROM vip_tickets WHERE account = ?", {name});
    if (!row) return std::nullopt;
    return std::get<std::string>(row->at(0));
  }

  TitleDriver driver_{"home-purchase"};
};

TEST_F(HomePurchaseRoad, ALockedRoomBoughtFromTheRoomListStaysOpenAfterARestart) {
  PlayerWithCookies("dora", 600);
  driver_.Tap("RoomListButton");
  EXPECT_TRUE(LockShown("Room16"));
  driver_.Tap("Room16");  // area 18, locked
  ASSERT_TRUE(Shown("PanelCompraCookies"));
  driver_.Tap("CompraButton");
  EXPECT_EQ(Data().cookieCoins, 100);
  EXPECT_FALSE(LockShown("Room16"));
  driver_.game().RunFor(0.5f);

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(Data().cookieCoins, 100);
  EXPECT_TRUE(game::GameManager::Current().isRoom18Unlocked);
  driver_.Tap("RoomListButton");
  EXPECT_FALSE(LockShown("Room16"));
}

TEST_F(HomePurchaseRoad, TheVipTicketIsRecordedAndSurvivesALogOutAndLogIn) {
  PlayerWithCookies("eli", 1000);
  ASSERT_FALSE(game::GameManager::Current().canSendCustomizableItems);
  BuyTheTicket();
  EXPECT_TRUE(game::GameManager::Current().canSendCustomizableItems);
  EXPECT_EQ(Data().cookieCoins, 1000 - kVipPrice);
  EXPECT_FALSE(Shown("PanelErrorConexion"));
  const std::optional<std::string> os = TicketRow("eli");
  ASSERT_TRUE(os) << "on the server";
  EXPECT_FALSE(os->empty());

  // Out to the title (the save goes to the server and the device is wiped), then back in.
  game::GameManager::Current().canLogOut = true;  // the content's version record allows it
  driver_.Press("SettingsButton");
  driver_.Press("CerrarSesionButton");
  engine::GameObject* panel = World().Find("Canvas/PanelLogOut");
  ASSERT_NE(panel, nullptr);
  driver_.Type(*panel, "PasswordField", "pw");
  driver_.Press("BotonLogOut", panel);
  ASSERT_TRUE(driver_.WaitForScene("MainTitle", 30));
  driver_.OpenOnNewDevice();  // a new run: nothing of the last one lingers in memory
  driver_.LogInToTheHouse("eli", "pw");
  EXPECT_TRUE(game::GameManager::Current().canSendCustomizableItems);
  EXPECT_EQ(Data().cookieCoins, 1000 - kVipPrice);
}

TEST_F(HomePurchaseRoad, WithTheServerDownTheTicketIsNotKeptAndTheCookieCoinsStay) {
  PlayerWithCookies("fay", 1000);
  driver_.server().Stop();
  BuyTheTicket();
  EXPECT_TRUE(Shown("PanelErrorConexion"));
  EXPECT_EQ(Data().cookieCoins, 1000);
  EXPECT_FALSE(game::GameManager::Current().canSendCustomizableItems);
  driver_.server().Restart();
  EXPECT_FALSE(TicketRow("fay"));
  // The next save keeps no ticket either.
  Data().GuardarJuego();
  const game::SAVEDATA saved = game::ReadSaveRecord(game::ReadSaveTree(game::DecryptFromHexText(
      game::GameServices::Prefs().GetString("SaveData"), game::GameSettings::DataKey())));
  EXPECT_FALSE(saved.csendCI);
  EXPECT_EQ(saved.cookieCoins, 1000);
}

}  // namespace
}  // namespace e2e
