// The daily wheel as a player meets it in the main room: the header's wheel button opens the panel, whose
// first showing checks the device clock and then the network time of the reference server's page (its
// offset and failure switches), or of the fixture's own page for a non-200 answer and a hanging page.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/platform/local_clock.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/network_time.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/shop/fortune_wheel.h"
#include "server/lib/pethouse_server.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/source_files.h"
#include "tests/support/time_page.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using namespace std::chrono;

constexpr int kWeeklyPrize = 30335, kExtraPrize = 30337;  // the version record's "dipz:" and "dwPE:"
// An index into kWheelSectors, not an angle; the table test below has it pay 6 stars and no coins.
constexpr int kSector54 = 1;

// Runs the reference server inside the test process on the same adjustable clock as the game.
// Device and network time therefore agree until a test sets an offset, a failure or another page.
class DailyWheel : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // A fixed device clock keeps day limits and countdown texts exact; it moves when a test or
    // RunTurn advances it.
    engine::LocalClock::Fix(sys_days{2024y / March / 5} + 14h + 7min + 9s);
    banner_ = std::make_shared<engine::assets::Package>(
        "banner", 1,
        engine::assets::PackageArchive::FromFile(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" /
                                                 "Android33" / "banner"));
    ItemDB::bannerImg() = banner_;
    GameManager::Current().dwPz = kWeeklyPrize;
    GameManager::Current().dwPE = kExtraPrize;
    // The process id and the test name keep test processes running side by side out of each
    // other's data. The directory is cleared first, since an aborted run may have left files under
    // the same name.
    serverData_ = std::filesystem::temp_directory_path() /
                  ("pethouse-wheel-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(serverData_);
    server::ServerOptions options;
    options.dataDir = serverData_;
    // The server reads the game's simulated clock, so advancing that clock by 25 hours moves the
    // network time too. With the real clock the two would drift apart and the wheel's check would
    // depend on the date of the run.
    options.clock = [] {
      return duration_cast<seconds>(engine::LocalClock::UtcNow().time_since_epoch()).count();
    };
    server_ = std::make_unique<server::PetHouseServer>(options);
    // Bind gives the port before the thread starts, and the time page address is built from it
    // below.
    port_ = server_->Bind();
    serving_ = std::thread([this] { server_->Run(); });
    UseTimePage("http://127.0.0.1:" + std::to_string(port_) + "/time");
  }
  void TearDown() override {
    // The game side is torn down while the server still answers. After that the order is stop,
    // join, destroy: the thread runs a method of the server object, so the object must outlive it.
    ShopFixture::TearDown();
    ItemDB::bannerImg().reset();
    server_->Stop();
    serving_.join();
    server_.reset();
    std::filesystem::remove_all(serverData_);
  }

  static void UseTimePage(const std::string& url) {
    // Starts from the config file on each call and replaces just the time page, so switching pages
    // back and forth leaves no trace of the earlier one.
    auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["networkTimePage"] = url;
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  }
  void NetworkAhead(seconds ahead) {
    // The offset is relative to the simulated clock: -47 hours puts the network almost two days
    // behind the device.
    server_->Context().operatorSettings.SetTimeOffsetSeconds(ahead.count());
  }
  void NetworkFailing(bool failing) { server_->Context().operatorSettings.SetTimeFailure(failing); }

  // The player's save with the wheel's two keys as given.
  void StoreWheel(const std::string& lastSpin, int counter) {
    SAVEDATA save = Player(100, 10);
    save.FechaUltimoGiroRuleta = lastSpin;
    save.DiaRuleta = counter;
    StoreSave(save);
  }
  static std::string DaysAgo(int days) {
    // Counts back from the current simulated time, so the same argument gives a later date once a
    // test has advanced the clock.
    return WheelDateText(engine::LocalClock::LocalNow() - std::chrono::days(days));
  }
  // The main room, then the header's wheel button.
  FortuneWheelManagerX& OpenWheel() {
    // Opening the room again reads the stored save, so a test stores its wheel keys before this
    // call and uses the returned reference from then on.
    Open("Room1");
    Tap("Lottery");
    auto* wheel = runtime->FindObjectOfType<FortuneWheelManagerX>();
    EXPECT_NE(wheel, nullptr);
    return *wheel;
  }
  bool Ready(const FortuneWheelManagerX& wheel) const {
    // Three signs must agree: the wheel's own flag, a button that can be pressed and an untinted
    // button image. A false result may come from any one of them.
    return wheel.puedeGirar && wheel.TurnButton->interactable() &&
           wheel.TurnButton->gameObject().GetComponent<engine::Image>()->color() == engine::Color::White();
  }
  // A tap on the spin button, then the frames of the whole turn and the second after it (the device
  // clock the test fixed moves on by as much).
  void Spin(FortuneWheelManagerX& wheel, int sector) {
    // The sector has to be chosen before the tap starts the turn.
    wheel.nextSector = sector;
    Tap("TurnButton");
    RunTurn(kWheelTurnSeconds + 1.2);
  }
  // Frames of a tenth of a second each (the longest frame the engine steps) for this long.
  void RunTurn(double turnSeconds) {
    // The device clock jumps once, before the frames run, and by whole seconds: 5.2 becomes 5 and
    // 3.4 becomes 3.
    engine::LocalClock::Advance(seconds(static_cast<int>(turnSeconds)));
    // The cast is to a reference, so it throws if the runtime has some other kind of clock.
    auto& clock = dynamic_cast<engine::ManualClock&>(runtime->clock());
    clock.SetDelta(0.1);
    // Rounding guards against a product that lands just under a whole number; 5.2 seconds gives 52
    // frames.
    runtime->RunFrames(static_cast<int>(std::lround(turnSeconds * 10)));
    // Restores the usual frame length, so that later taps and frame counts are not stretched
    // sixfold.
    clock.SetDelta(1.0 / 60);
  }
  std::string NextSpinText() const { return TextOf("NextSpin")->text(); }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  static int Count(const std::vector<NuevoSlotItem>& list, int id) {
    int n = 0;
    // Adds up quantities, not slots: two slots of the same id holding 1 and 3 count as 4.
    for (const auto& slot : list) n += slot.id() == id ? slot.quantity : 0;
    return n;
  }

  std::shared_ptr<engine::assets::Package> banner_;
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread serving_;
  std::filesystem::path serverData_;
  // Kept so that a test which switched to another page can return to the server's.
  int port_ = 0;
};

TEST_F(DailyWheel, AllowsASpinOnlyWhenTheDeviceClockAndTheNetworkTimeArePastADay) {
  test_support::TimePage own;
  struct Case {
    const char* name;
    int lastSpinDaysAgo;
    hours networkAhead;
    bool failing;
    int status;  // of the fixture's own page; 0 reads the reference server's
    bool ready;
  };
  // Each refusal isolates one cause. In the first case the network is 48 hours ahead and would
  // allow the spin, but the device clock refuses. In the third the device counts 48 hours since
  // the last spin, while the network, 47 hours behind, counts just 1.
  const Case cases[] = {
      {"device within the day", 0, 48h, false, 0, false},
      {"both past", 2, 0h, false, 0, true},
      {"device set forward, network not past", 2, -47h, false, 0, false},
      {"network time page failing", 2, 0h, true, 0, false},
      {"an answer that is not 200", 2, 0h, false, 503, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreWheel(DaysAgo(c.lastSpinDaysAgo), 0);
    NetworkAhead(c.networkAhead);
    NetworkFailing(c.failing);
    own.SetStatus(c.status);
    // Status 0 leaves the server's page in use; the end of the loop restores it after the 503
    // case.
    if (c.status) UseTimePage(own.url());
    FortuneWheelManagerX& wheel = OpenWheel();
    EXPECT_EQ(Ready(wheel), c.ready);
    // The text must promise a spin exactly when the button allows one, so both directions are
    // checked.
    EXPECT_EQ(NextSpinText().starts_with("Next Spin: Now!"), c.ready);
    if (!c.ready) {
      EXPECT_EQ(wheel.TurnButton->gameObject().GetComponent<engine::Image>()->color(),
                engine::Color::FromBytes(133, 133, 133));
    }
    UseTimePage("http://127.0.0.1:" + std::to_string(port_) + "/time");
  }
}

TEST_F(DailyWheel, AHangingTimePageLeavesTheWheelLockedWithinTheBound) {
  test_support::TimePage hanging;
  hanging.SetSilence(milliseconds(6000));
  UseTimePage(hanging.url());
  StoreWheel(DaysAgo(3), 0);
  Open("Room1");
  // The fade is waited out first so that its time does not count towards the measured wait.
  WaitForFade();
  // The panel's first showing waits for the page at most the bound, then goes on locked.
  const auto began = steady_clock::now();
  Tap("Lottery");
  // Measured with the steady clock because the game's clock is fixed. The two extra seconds leave
  // room for the tap itself.
  EXPECT_LT(steady_clock::now() - began, kNetworkTimeWait + 2s);
  auto* wheel = runtime->FindObjectOfType<FortuneWheelManagerX>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_FALSE(Ready(*wheel));
}

TEST_F(DailyWheel, AnUnreadableLastSpinCountsAsTheDefaultDate) {
  // The capture has to exist before the room opens, as it counts what is logged during its life.
  engine::LogCapture log;
  // Neither 31 February nor hour 25 exists. The wheel still comes up ready, so the default date
  // lies more than a day back.
  StoreWheel("31/02/2021 25:00", 0);
  EXPECT_TRUE(Ready(OpenWheel()));
  EXPECT_EQ(log.Count("is not a date"), 1);
}

TEST_F(DailyWheel, TheSectorTableAndTheTurnsEase) {
  EXPECT_EQ(Smootherstep(0), 0);
  EXPECT_EQ(Smootherstep(1), 1);
  EXPECT_FLOAT_EQ(Smootherstep(0.5f), 0.5f);
  // Both arrays run parallel to kWheelSectors, and each sector pays in one currency: index 0 gives
  // 1000 coins, index 1 gives 6 stars.
  const int coins[] = {1000, 0, 200, 0, 600, 0, 3000, 1500, 350, 0};
  const int stars[] = {0, 6, 0, 3, 0, 5, 0, 0, 0, 1};
  for (std::size_t i = 0; i < kWheelSectors.size(); ++i) {
    // Prizes are looked up by the negated angle because the wheel comes to rest at a negative one.
    const auto prize = WheelPrizeAt(-static_cast<int>(kWheelSectors[i]));
    ASSERT_TRUE(prize) << i;
    EXPECT_EQ(prize->coins, coins[i]) << i;
    EXPECT_EQ(prize->premiumCoins, stars[i]) << i;
  }
  // An angle that belongs to no sector yields an empty result, so a caller has to test it before
  // reading a prize.
  EXPECT_FALSE(WheelPrizeAt(-20));
}

TEST_F(DailyWheel, EachSectorRestsAtItsAngleAndPaysAndSaves) {
  for (std::size_t i = 0; i < kWheelSectors.size(); ++i) {
    SCOPED_TRACE(i);
    // Storing the counter as 0 in each round is what makes the saved value 1 after the spin, and
    // it keeps the weekly prize out of the sums.
    StoreWheel(DaysAgo(2), 0);
    FortuneWheelManagerX& wheel = OpenWheel();
    ASSERT_TRUE(Ready(wheel));
    // Balances are read after the room has loaded the save, so the checks below measure this spin
    // alone.
    const int coinsBefore = DataInicialization::coins(), starsBefore = Data().premiumCoins;
    wheel.nextSector = static_cast<int>(i);
    Tap("TurnButton");
    EXPECT_EQ(NextSpinText(), "Next Spin: Calculating...");
    // Two seconds is halfway through the turn; the next 3.4 bring the total to 5.4, past its end.
    RunTurn(2);
    EXPECT_TRUE(wheel.isStarted) << "the turn takes four seconds";
    RunTurn(3.4);
    EXPECT_FALSE(wheel.isStarted);
    EXPECT_EQ(static_cast<int>(wheel.startAngle), -static_cast<int>(kWheelSectors[i]));
    // The wheel makes five full turns (1800 degrees) plus the sector's angle, backwards. Adding
    // 3600 keeps the fmod argument positive, to match angles reported from 0 to 360: for a sector
    // at 54, 1746 leaves 306.
    EXPECT_NEAR(wheel.Circle->transform().localEulerAngles().z,
                std::fmod(-(kWheelSectors[i] + 1800) + 3600, 360.0f), 1e-3);
    const auto prize = *WheelPrizeAt(-static_cast<int>(kWheelSectors[i]));
    EXPECT_EQ(DataInicialization::coins(), coinsBefore + prize.coins);
    EXPECT_EQ(Data().premiumCoins, starsBefore + prize.premiumCoins);
    const SAVEDATA saved = StoredRecord();
    EXPECT_EQ(saved.DiaRuleta, 1);
    EXPECT_EQ(saved.FechaUltimoGiroRuleta, WheelDateText(wheel.FechaPrimerGiro));
    EXPECT_EQ(saved.PremiumCoins, starsBefore + prize.premiumCoins);
    // Less than a minute has passed since the recorded spin, so what is left of the 24 hours shows
    // as 23 whole hours and 59 whole minutes.
    EXPECT_EQ(NextSpinText(), "Next Spin: 23 hrs, 59 min");
    EXPECT_FALSE(Ready(wheel));
    // The inventory is shared static state, so it is emptied before the next sector's round.
    EmptyInventories();
  }
}

TEST_F(DailyWheel, TheCounterBringsTheExtraPictureThenTheWeeklyPrize) {
  StoreWheel(DaysAgo(2), 6);
  FortuneWheelManagerX& wheel = OpenWheel();
  // The bar's steps are fixed amounts, not sevenths: 6 shows 0.79 and 7 shows it full.
  EXPECT_FLOAT_EQ(wheel.imgFillDays->fillAmount(), 0.79f);
  EXPECT_FALSE(wheel.premioCambiable->activeSelf());
  Spin(wheel, 0);
  // Reaching 7 just swaps the coin pictures for the prize picture; the weekly prize itself comes
  // with the following spin.
  EXPECT_EQ(Data().DiaRuleta, 7);
  EXPECT_FLOAT_EQ(wheel.imgFillDays->fillAmount(), 1);
  EXPECT_TRUE(wheel.premioCambiable->activeSelf());
  EXPECT_FALSE(wheel.coinCambiable->activeSelf());
  EXPECT_FALSE(wheel.coinsCambiables->activeSelf());
  EXPECT_FALSE(wheel.panelReward->activeSelf());

  // The next day, a spin on another sector: its coins and the weekly prize, no extra, the counter reset.
  engine::LocalClock::Advance(25h);
  EmptyInventories();
  // Clears the count of saves, so that the 2 expected below belong to the second spin.
  ForgetSaves();
  // No new save is stored here: the room loads the one the first spin left, with the counter at 7.
  FortuneWheelManagerX& next = OpenWheel();
  ASSERT_TRUE(Ready(next));
  Spin(next, 2);
  EXPECT_TRUE(next.panelReward->activeSelf());
  EXPECT_TRUE(next.imagenBloqueoReward->activeSelf());
  EXPECT_EQ(next.rewardDescription->text(), "You got the weekly prize!");
  EXPECT_NE(next.rewardPanelImg->sprite(), nullptr);
  EXPECT_FALSE(next.panelRewardExtra->activeSelf());
  EXPECT_EQ(Count(Inventario::nuevaListaItems(), kWeeklyPrize), 1);
  // The live counter is back at 0 while the stored one is 8. The two meet again on the next load,
  // where a stored 8 becomes 0.
  EXPECT_EQ(Data().DiaRuleta, 0);
  EXPECT_FLOAT_EQ(next.imgFillDays->fillAmount(), 0);
  EXPECT_EQ(Saves(), 2) << "the weekly prize's save and the spin's";
  EXPECT_EQ(StoredRecord().DiaRuleta, 8) << "the save that follows a weekly prize keeps 8";
  Tap("ClosePanelRewardWeekly");
  EXPECT_FALSE(next.panelReward->activeSelf());
}

TEST_F(DailyWheel, SevenOnTheFiftyFourSectorGivesTheWeeklyAndTheExtraPrize) {
  StoreWheel(DaysAgo(2), 7);
  FortuneWheelManagerX& wheel = OpenWheel();
  const int stars = Data().premiumCoins;
  // The extra prize needs both conditions, a counter of 7 and this sector; the test above spins at
  // 7 on another sector and gets the weekly prize alone.
  Spin(wheel, kSector54);
  EXPECT_EQ(Data().premiumCoins, stars + 6);
  EXPECT_TRUE(wheel.panelReward->activeSelf());
  EXPECT_TRUE(wheel.panelRewardExtra->activeSelf());
  EXPECT_NE(wheel.rewardExtraPanelImg->sprite(), nullptr);
  EXPECT_EQ(Count(Inventario::nuevaListaItems(), kWeeklyPrize), 1);
  EXPECT_EQ(Count(Inventario::nuevaListaItems(), kExtraPrize), 1);
  EXPECT_EQ(Saves(), 3) << "the weekly prize's, the spin's and the extra prize's";
  const SAVEDATA saved = StoredRecord();
  EXPECT_EQ(saved.PremiumCoins, stars + 6);
  // The save lists item ids one by one, so exactly one entry shows that the three saves did not
  // write a prize twice.
  EXPECT_EQ(std::count(saved.misItems.begin(), saved.misItems.end(), kExtraPrize), 1);
  EXPECT_EQ(std::count(saved.misItems.begin(), saved.misItems.end(), kWeeklyPrize), 1);
}

TEST_F(DailyWheel, AWeeklyPrizeOfTheLavaCaveDoorOpensTheLavaRoom) {
  constexpr int kLavaCaveDoor = 30314;  // the scene constants' volcanoRoom
  GameManager::Current().dwPz = kLavaCaveDoor;
  StoreWheel(DaysAgo(2), 7);
  FortuneWheelManagerX& wheel = OpenWheel();
  // Checked beforehand so that the unlocked room can be put down to the spin.
  ASSERT_FALSE(GameManager::Current().isLavaRoomUnlocked);
  Spin(wheel, 0);
  EXPECT_TRUE(GameManager::Current().isLavaRoomUnlocked);
  EXPECT_EQ(Count(Inventario::nuevaListaItems(), kLavaCaveDoor), 1);
  // The unlocking must also reach the save, or the room would be shut again after a reload.
  EXPECT_TRUE(StoredRecord().lscu);
}

TEST_F(DailyWheel, AStoredEightResetsAndAPrizeTheCatalogueLacksIsNotDelivered) {
  StoreWheel(DaysAgo(2), 8);
  FortuneWheelManagerX& wheel = OpenWheel();
  EXPECT_EQ(Data().DiaRuleta, 0);
  EXPECT_FLOAT_EQ(wheel.imgFillDays->fillAmount(), 0);

  engine::LocalClock::Advance(25h);
  // Stored after the clock has moved, so the last spin is two days before the new time.
  StoreWheel(DaysAgo(2), 7);
  GameManager::Current().dwPz = 999999;
  FortuneWheelManagerX& other = OpenWheel();
  Spin(other, 0);
  // For an id without a catalogue entry the panel still opens, but it has no picture and nothing
  // enters the inventory.
  EXPECT_TRUE(other.panelReward->activeSelf());
  EXPECT_EQ(other.rewardPanelImg->sprite(), nullptr);
  EXPECT_EQ(Count(Inventario::nuevaListaItems(), 999999), 0);
}

}  // namespace
}  // namespace game
