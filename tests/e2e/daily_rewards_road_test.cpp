// The daily wheel and the daily ad reward against the reference server over real HTTP: a logged-in player
// spins once a day by the server's network time, and watches the local clip for the server's reward of
// the day.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/button.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/shop/daily_ad_reward.h"
#include "game/shop/fortune_wheel.h"
#include "game/shop/local_ad_clip.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

using namespace std::chrono;

// Drives the daily wheel and the daily ad reward through taps on the running game. A shared
// fixture logs ann in and leaves her in Room1, and each test then compares live values with the
// save decoded from the preferences. The wheel test moves the local clock and the server's time
// apart, since only the server's time may open a new spin. The ad test goes from poll to button,
// clip, payment and server record. Starting balances are read before the tap that changes them. A
// spin is given half a second more than the wheel's turn.
constexpr float kTurn = game::kWheelTurnSeconds + 0.5f;

class DailyRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is pinned before the launch, so the game starts on it, at the current time cut to
    // whole seconds.
    engine::LocalClock::Fix(time_point_cast<seconds>(system_clock::now()));
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ann", "secret", "Biscuit");
    driver_.Press("ContinueButton");
    driver_.Type(*driver_.title().LoginPanel, "UsernameField", "ann");
    driver_.Type(*driver_.title().LoginPanel, "PasswordField", "secret");
    driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
    ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  }
  // The pinned clock is global and would otherwise carry over into the next test.
  void TearDown() override { engine::LocalClock::Reset(); }

  engine::Runtime& Runtime() { return driver_.game().runtime(); }
  game::DataInicialization& Data() { return *Runtime().FindObjectOfType<game::DataInicialization>(); }
  // Decodes the text held in the preferences, so a check on it shows that the game saved, not just
  // that a live object changed.
  game::SAVEDATA Stored() {
    return game::ReadSaveJson(game::DecryptFromHexText(game::GameServices::Prefs().GetString("SaveData"),
                                                       game::GameSettings::DataKey()));
  }
  // Through the room list to the first garden or back to the main room: the wheel runs anew there.
  void GoTo(const char* button, const char* scene) {
    driver_.Press("RoomListButton");
    driver_.Press(button, Runtime().Find("Canvas/PanelRoom"));
    ASSERT_TRUE(driver_.WaitForScene(scene, 30));
    driver_.game().RunFor(0.6f);  // the opening fade
  }

  TitleDriver driver_{"daily"};
};

using DailyWheelRoad = DailyRoad;
using AdRewardRoad = DailyRoad;

TEST_F(DailyWheelRoad, OneSpinADayByTheNetworkTime) {
  // Looks the wheel up again on each call, because every change of room brings another one.
  const auto openWheel = [&]() -> game::FortuneWheelManagerX& {
    driver_.Press("Lottery");
    auto* wheel = Runtime().FindObjectOfType<game::FortuneWheelManagerX>();
    EXPECT_NE(wheel, nullptr);
    return *wheel;
  };
  game::FortuneWheelManagerX& wheel = openWheel();
  ASSERT_TRUE(wheel.TurnButton->IsInteractable()) << "a new save's last spin is long ago";
  const int coins = game::DataInicialization::coins(), stars = Data().premiumCoins;
  driver_.Tap("TurnButton");
  driver_.game().RunFor(kTurn);
  ASSERT_FALSE(wheel.isStarted);
  // The spin's outcome is not fixed, so the expected prize is worked out from the angle at which
  // the wheel stopped, cut to a whole number.
  const auto prize = game::WheelPrizeAt(static_cast<int>(wheel.startAngle));
  ASSERT_TRUE(prize);
  EXPECT_EQ(game::DataInicialization::coins(), coins + prize->coins);
  EXPECT_EQ(Data().premiumCoins, stars + prize->premiumCoins);
  const game::SAVEDATA saved = Stored();
  EXPECT_EQ(saved.DiaRuleta, 1);
  EXPECT_EQ(saved.PremiumCoins, stars + prize->premiumCoins);
  EXPECT_EQ(saved.FechaUltimoGiroRuleta, game::WheelDateText(wheel.FechaPrimerGiro));

  // The same day in another room: refused.
  GoTo("Garden1", "Room10");
  game::FortuneWheelManagerX& sameDay = openWheel();
  EXPECT_FALSE(sameDay.TurnButton->IsInteractable());
  // A disabled button must also ignore the tap, so the wheel may not start.
  driver_.Tap("TurnButton");
  EXPECT_FALSE(sameDay.isStarted);

  // Only the device clock a day on: the network time still says no.
  engine::LocalClock::Advance(25h);
  GoTo("Room1", "Room1");
  EXPECT_FALSE(openWheel().TurnButton->IsInteractable());

  // The server's time a day on too: a spin.
  driver_.context().operatorSettings.SetTimeOffsetSeconds(duration_cast<seconds>(25h).count());
  GoTo("Garden1", "Room10");
  game::FortuneWheelManagerX& nextDay = openWheel();
  ASSERT_TRUE(nextDay.TurnButton->IsInteractable());
  driver_.Tap("TurnButton");
  driver_.game().RunFor(kTurn);
  // The count rises from 1 to 2, so the refused tap in between added nothing.
  EXPECT_EQ(Stored().DiaRuleta, 2);
}

TEST_F(AdRewardRoad, TheServersRewardOfTheDayPaidForAWatchedClip) {
  driver_.game().RunFor(0.2f);  // the scene's managers start
  auto* poll = Runtime().FindObjectOfType<game::DailyAdReward>();
  ASSERT_NE(poll, nullptr);
  engine::GameObject* daily = poll->dailyRewardButton.Get();
  ASSERT_NE(daily, nullptr);
  EXPECT_FALSE(daily->activeSelf());
  driver_.game().PassTime(3.1f);
  // Passing game time is not enough, as the answer still has to arrive over HTTP.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return daily->activeSelf(); }, 10)) << "the poll shows it";

  driver_.Tap("DailyRewardButton");
  auto* watch = FindChild(*Runtime().Find("Canvas"), "BotonVerAnuncio");
  ASSERT_NE(watch, nullptr);
  ASSERT_TRUE(
      driver_.game().RunUntil([&] { return watch->GetComponent<engine::Button>()->interactable(); }, 5));
  // The server picks the reward, so the test reads which kind it is: true pays one star coin and
  // no coins, false pays 150 coins and no star coin. With 40 coins and false, the expected total
  // is 190.
  const bool starCoin = watch->GetComponent<game::AdRewardButton>()->premio;
  const int coins = game::DataInicialization::coins(), stars = Data().premiumCoins;
  driver_.Tap("BotonVerAnuncio");
  // The cast to a reference throws if another video service is installed, which ends the test
  // here.
  auto& clip = dynamic_cast<game::LocalAdClip&>(engine::RewardedVideos());
  ASSERT_TRUE(clip.Playing());
  ASSERT_TRUE(driver_.game().RunUntil([&] { return !clip.Playing(); }, game::LocalAdClip::kClipSeconds + 1));
  EXPECT_EQ(Data().premiumCoins, stars + (starCoin ? 1 : 0));
  EXPECT_EQ(game::DataInicialization::coins(), coins + (starCoin ? 0 : 150));
  EXPECT_EQ(Stored().PremiumCoins, stars + (starCoin ? 1 : 0));
  EXPECT_FALSE(daily->activeSelf());

  // The payment is local and comes first; the server's row follows by its own request and has to
  // be waited for.
  ASSERT_TRUE(driver_.game().RunUntil(
      [&] {
        return driver_.context().db.QueryOne("SELECT 1 FROM ad_rewards WHERE account = 'ann'").has_value();
      },
      10))
      << "the server records the reward taken";
  driver_.game().PassTime(300);
  // The button is already hidden by now, so the wait is on the polled value, which tells that the
  // server's answer has come.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return poll->valor == "1"; }, 10)) << "the next poll: taken";
  EXPECT_FALSE(daily->activeSelf());
}

}  // namespace
}  // namespace e2e
