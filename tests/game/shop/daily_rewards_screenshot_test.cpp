// The daily wheel, its weekly prize, the watch-ad panel, the local clip and a floor's time-limited offer
// as the player sees them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include "engine/assets/package_archive.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/platform/local_clock.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/items/catalogue/item_db.h"
#include "game/shop/fortune_wheel.h"
#include "game/shop/local_ad_clip.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/serve_in_background.h"
#include "tests/support/small_screen.h"
#include "tests/support/source_files.h"
#include "tests/support/time_page.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using namespace std::chrono;

// Plays shop scenes on an offscreen SDL backend and compares the rendered frames with stored
// reference pictures. A local HTTP server answers the daily reward request, so the settings must
// carry its port before the game starts. Each test stores a save, opens a scene, drives it by taps
// and frames, then names a shot.
class DailyRewardsScreenshot : public engine::testing::OnSmallScreen<ShopFixture> {
 protected:
  void SetUp() override {
    OnSmallScreen::SetUp();
    // A fixed seed makes the random draws repeat from run to run; otherwise a picture could differ
    // from its reference by chance.
    ResetRunRandom(7);
    ItemDB::bannerImg() = std::make_shared<engine::assets::Package>(
        "banner", 1,
        engine::assets::PackageArchive::FromFile(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" /
                                                 "Android33" / "banner"));
    GameManager::Current().dwPz = 30335;
    GameManager::Current().dwPE = 30337;
    // The server offers the reward of the day.
    web_.Post("/pets/preconfadrew", [](const httplib::Request&, httplib::Response& response) {
      // The key is encrypted by itself, joined to the plain value, and the whole text is encrypted
      // again with the same phrase, so a reader has to decrypt twice to reach the key.
      const std::string& phrase = GameSettings::ReplyPassPhrase();
      response.set_content(
          engine::crypto::EncryptReply(phrase, "Valor:0|Llave:" + engine::crypto::EncryptReply(phrase, "k")),
          "text/plain");
    });
    // Binding comes before serving because it yields the free port that the settings below need.
    const int port = web_.bind_to_any_port("127.0.0.1");
    serving_ = test_support::ServeInBackground(web_);
    auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["webServer"] = "http://127.0.0.1:" + std::to_string(port);
    settings["networkTimePage"] = TimePage().url();
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    // The raw pointer is taken before the backend is moved into the runtime, since Expect still
    // has to read its pixels afterwards.
    sdl_ = backend.get();
    // A fatal failure here skips the test body, but TearDown still runs, so the server thread is
    // joined either way.
    ASSERT_NE(sdl_, nullptr);
    StartWithSound(std::move(backend));
  }
  void TearDown() override {
    // Stopping must precede the join: the serving thread ends when the server stops listening.
    web_.stop();
    serving_.join();
    ItemDB::bannerImg().reset();
    OnSmallScreen::TearDown();
  }
  void StoreWheel(engine::text::LocalTime lastSpin, int counter) {
    SAVEDATA save = Player(1200, 15);
    save.FechaUltimoGiroRuleta = WheelDateText(lastSpin);
    save.DiaRuleta = counter;
    StoreSave(save);
  }
  void Expect(const std::string& shot) {
    // Two frames let the effects of the last tap reach the screen before the pixels are read.
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, shot)) << shot;
  }

  engine::SdlRenderBackend* sdl_ = nullptr;
  httplib::Server web_;
  std::thread serving_;
};

TEST_F(DailyRewardsScreenshot, TheWheelLockedReadyTurnedAndItsWeeklyPrize) {
  // Two hours is within the day between spins, so the wheel shows locked; the 48 hours stored
  // further down are past it.
  StoreWheel(engine::LocalClock::LocalNow() - 2h, 3);
  Open("Room1");
  Tap("Lottery");
  Expect("wheel_locked");
  StoreWheel(engine::LocalClock::LocalNow() - 48h, 7);
  Open("Room1");
  Tap("Lottery");
  Expect("wheel_ready");
  // The sector is set before the tap, which starts the turn. Index 4 pays 600 coins, and the
  // stored counter of 7 adds the weekly prize.
  runtime->FindObjectOfType<FortuneWheelManagerX>()->nextSector = 4;
  Tap("TurnButton");
  // At 60 frames a second a four-second turn takes 240 frames; the 20 more let the prize panel
  // appear.
  runtime->RunFrames(static_cast<int>(kWheelTurnSeconds * 60) + 20);
  Expect("wheel_weekly_prize");
}

TEST_F(DailyRewardsScreenshot, TheWatchAdPanelAndTheLocalClip) {
  StoreSave(Player(1200, 15));
  GameManager::Current().username = "ann";
  Open("Room1");
  PassTime(3.1);
  // The server answers in real time on another thread, so frames alone could run out first. 600
  // sleeps of 2 ms give it about 1.2 seconds.
  ASSERT_TRUE(runtime->RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine::GameObject* button = FindAny("DailyRewardButton");
        return button && button->activeSelf();
      },
      600));
  Tap("DailyRewardButton");
  runtime->RunFrames(static_cast<int>(LocalAdClip::kLoadSeconds * 60) + 10);
  Expect("watch_ad_panel");
  Tap("BotonVerAnuncio");
  runtime->RunFrames(100);
  Expect("ad_clip");
}

TEST_F(DailyRewardsScreenshot, AFloorWithItsTimeLimitedOfferAndCountdown) {
  StoreSave(Player(1200, 15));
  OpenFloor("Furniture");
  PanTo(-3.6f);
  Expect("limited_offer_floor");
}

// On the offer's last day the sold-out tag stands alone: no item, no countdown and no price under it.
TEST_F(DailyRewardsScreenshot, ASoldOutOfferShowsItsSoldOutTagAlone) {
  StoreSave(Player(1200, 15));
  const auto lastDay = sys_days{2027y / December / 20} + 12h;
  // The offset is the target minus the present, so the time page reports noon of that day whenever
  // the test runs. It is set before the floor opens and asks for the time.
  TimePage().SetOffset(duration_cast<seconds>(lastDay - engine::LocalClock::UtcNow()));
  OpenFloor("Furniture");
  PanTo(-3.6f);
  Expect("limited_offer_sold_out");
}

}  // namespace
}  // namespace game
