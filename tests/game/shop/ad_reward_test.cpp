// The daily ad reward in the main room: the poll's replies from a scripted web server on loopback, and
// what each end of the video does, driven through the daily reward button, the watch-ad panel and the
// local clip as a player would.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>

#include "engine/base/log.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/shop/daily_ad_reward.h"
#include "game/shop/local_ad_clip.h"
#include "game/shop/rewards.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/serve_in_background.h"
#include "tests/support/source_files.h"
#include "tests/support/time_page.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Plays the ad reward in a running room against a web server on a thread of its own. One route
// hands out the reply set with Answer and counts the polls, the other records the user name of
// each report. A test sets the reply, lets game time pass until a poll falls due, then opens the
// panel and runs the local clip by frames. The reply and the reports are shared with the server's
// thread, so both sides take the mutex.
class AdReward : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    web_.Post("/pets/preconfadrew", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // Counted under the lock that also covers reading the reply, so once the count has risen,
      // that poll has taken its answer.
      ++polls_;
      response.set_content(pollReply_, "text/plain");
    });
    web_.Post("/pets/upddarew", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      reported_.push_back(request.get_param_value("usernamePost"));
      response.set_content("OK", "text/plain");
    });
    // Binding before serving lets the system pick a free port, and makes it known in time for the
    // address written into the settings.
    const int port = web_.bind_to_any_port("127.0.0.1");
    serving_ = test_support::ServeInBackground(web_);
    auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["webServer"] = "http://127.0.0.1:" + std::to_string(port);
    settings["networkTimePage"] = TimePage().url();
    // Must follow the base SetUp and come before a room opens, so that the polls go to the local
    // server.
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
    GameManager::Current().username = "ann";
    StoreSave(Player(100, 10));
  }
  // stop() makes the serving thread return, so the join can finish. Both must happen before the
  // members go, since the handlers use this object's mutex and strings.
  void TearDown() override {
    web_.stop();
    serving_.join();
    ShopFixture::TearDown();
  }

  // Uses the pass phrase of the current settings, so it can be called only after SetUp has put
  // them in place.
  static std::string Encrypted(const std::string& plain) {
    return engine::crypto::EncryptReply(GameSettings::ReplyPassPhrase(), plain);
  }
  // Two layers, as the game expects: the key is encrypted by itself, then the whole line around
  // it. A valor of "0" means the reward is open and "1" that it was taken today.
  static std::string Availability(const std::string& valor) {
    return Encrypted("Valor:" + valor + "|Llave:" + Encrypted("k3y"));
  }
  // Changes what later polls receive; a reply already sent is not affected.
  void Answer(std::string body) {
    std::lock_guard lock(mutex_);
    pollReply_ = std::move(body);
  }
  // Returns a copy made under the lock, so a test can look through it while the server adds
  // another report.
  std::vector<std::string> Reported() {
    std::lock_guard lock(mutex_);
    return reported_;
  }
  // Steps frames until the poll's answer has been read (a reply needs real time to come).
  void WaitForPoll(int before) {
    // The short sleep gives the server's thread real time between frames, which game time alone
    // would not. As with any assertion in a helper, a failure leaves only this helper and the test
    // runs on.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          std::lock_guard lock(mutex_);
          return polls_ > before;
        },
        600));
    // The count rises inside the handler, before the reply has travelled back. These 20 steps of 5
    // ms leave about 100 ms for the game to receive and act on it.
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      runtime->Step();
    }
  }
  // The main room and its first poll, 3 s after the scene starts.
  void OpenWithFirstPoll() {
    Open("Room1");
    // Read before time passes, or a quick poll could be counted already and the wait would look
    // for one more.
    const int before = polls_;
    PassTime(3.1);
    WaitForPoll(before);
  }
  void NextPoll() {
    const int before = polls_;
    // Enough game time for the next poll to fall due.
    PassTime(300);
    WaitForPoll(before);
  }
  engine::GameObject& DailyButton() { return *FindAny("DailyRewardButton"); }
  AdRewardButton& WatchControl() { return *FindAny("BotonVerAnuncio")->GetComponent<AdRewardButton>(); }
  // The cast to a reference throws std::bad_cast if the installed video service is not the local
  // clip.
  LocalAdClip& Clip() { return dynamic_cast<LocalAdClip&>(engine::RewardedVideos()); }
  Rewards& Popup() { return *runtime->FindObjectOfType<Rewards>(); }
  DataInicialization& Data() { return *runtime->FindObjectOfType<DataInicialization>(); }
  // The daily reward button; the watch control starts with the panel's first showing.
  void OpenWatchPanel() {
    Tap("DailyRewardButton");
    ASSERT_TRUE(Popup().panelVerAnuncio->activeSelf());
  }
  // The watch control once the clip has loaded.
  void WatchTheClip() {
    // Works from either state: it opens the panel if needed and otherwise keeps it, and with it a
    // premio the test has set.
    if (!Popup().panelVerAnuncio->activeSelf()) OpenWatchPanel();
    // Load time in frames at 60 a second, with ten to spare.
    runtime->RunFrames(static_cast<int>(LocalAdClip::kLoadSeconds * 60) + 10);
    ASSERT_TRUE(WatchControl().m_Button->interactable());
    Tap("BotonVerAnuncio");
  }

  httplib::Server web_;
  std::thread serving_;
  std::mutex mutex_;
  std::string pollReply_;
  std::vector<std::string> reported_;
  // Atomic because the tests read it without taking the mutex.
  std::atomic<int> polls_{0};
};

// The cases share one room and run in order. Those before "open" must leave the button hidden;
// those after it must leave it showing, whatever they answer.
TEST_F(AdReward, OnlyAnOpenRewardOfTheDayShowsTheButtonAndNoPollHidesIt) {
  engine::LogCapture log;
  struct Case {
    const char* name;
    std::string reply;
    bool shown;
    const char* logged;
  };
  const Case cases[] = {
      {"taken today", Availability("1"), false, nullptr},
      {"Error", "Error", false, nullptr},
      {"empty", "", false, nullptr},
      {"not Base64", "%%%not base64%%%", false, "does not decrypt"},
      {"no Valor", Encrypted("Llave:" + Encrypted("k")), false, "lacks"},
      {"a key that does not decrypt", Encrypted("Valor:0|Llave:garbled!"), false, "key does not decrypt"},
      {"open", Availability("0"), true, nullptr},
      // Once shown, a later "taken" or garbled answer keeps it.
      {"taken after it showed", Availability("1"), true, nullptr},
      {"garbled after it showed", "garbled", true, "does not decrypt"},
  };
  // Opening the room already makes a poll, so the first case's reply has to be set by then; the
  // loop polls it once more.
  Answer(cases[0].reply);
  OpenWithFirstPoll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a count of 1 below belongs to this poll alone.
    log.Clear();
    Answer(c.reply);
    NextPoll();
    EXPECT_EQ(DailyButton().activeSelf(), c.shown);
    // A null entry makes no claim about the log.
    if (c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1);
    }
  }
}

// Runs once for each kind of payment. The second round reopens the room with the first round's
// winnings, so each figure is compared with one read at the start of its round.
TEST_F(AdReward, AClipWatchedToItsEndPaysSavesAndReports) {
  for (const bool starCoin : {true, false}) {
    SCOPED_TRACE(starCoin);
    Answer(Availability("0"));
    OpenWithFirstPoll();
    ASSERT_TRUE(DailyButton().activeSelf());
    OpenWatchPanel();
    // Set after the panel opens, since the control starts with that showing and its own draw would
    // replace an earlier value.
    WatchControl().premio = starCoin;  // the button's draw
    const int coins = DataInicialization::coins(), stars = Data().premiumCoins;
    const std::size_t reports = Reported().size();
    WatchTheClip();
    ASSERT_TRUE(Clip().Playing());
    // Half the clip, rounded down; the second half adds ten frames, which cover the rounding and
    // the end itself.
    runtime->RunFrames(static_cast<int>(LocalAdClip::kClipSeconds * 60) / 2);
    EXPECT_EQ(Data().premiumCoins, stars) << "nothing before the end";
    runtime->RunFrames(static_cast<int>(LocalAdClip::kClipSeconds * 60) / 2 + 10);
    EXPECT_FALSE(Clip().Playing());
    EXPECT_EQ(Data().premiumCoins, stars + (starCoin ? 1 : 0));
    EXPECT_EQ(DataInicialization::coins(), coins + (starCoin ? 0 : 150));
    // Reads the saved record, while the lines above read the live balance.
    EXPECT_EQ(StoredRecord().PremiumCoins, stars + (starCoin ? 1 : 0)) << "saved at once";
    EXPECT_TRUE(Popup().rewardPanel->activeSelf());
    EXPECT_EQ(Popup().descriptionRP->text(), starCoin ? "Thanks for watching! You earned 1 star coin."
                                                      : "Thanks for watching! You earned 150 coins.");
    EXPECT_EQ(Popup().imgiconoRP->sprite(), starCoin ? WatchControl().cashBag : WatchControl().coinBag);
    EXPECT_FALSE(Popup().panelVerAnuncio->activeSelf());
    EXPECT_FALSE(DailyButton().activeSelf());
    // The report reaches the server in real time, so it is waited for; one more than before is
    // expected, as the list keeps the earlier round's report.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return Reported().size() == reports + 1;
        },
        300));
    EXPECT_EQ(Reported().back(), "ann");
  }
}

// Takes a clip through three unpaid ends in one session: closed by the player, failed, and cut off
// by a room change. The balances read at the start must hold through all three.
TEST_F(AdReward, ASkippedOrFailedClipPaysNothingAndReportsNothing) {
  engine::LogCapture log;
  Answer(Availability("0"));
  OpenWithFirstPoll();
  const int coins = DataInicialization::coins(), stars = Data().premiumCoins;
  // Closed early: the watch-ad panel closes.
  WatchTheClip();
  runtime->RunFrames(60);
  Tap("CloseAdClip");
  EXPECT_FALSE(Clip().Playing());
  EXPECT_FALSE(Popup().panelVerAnuncio->activeSelf());
  // Scripted to fail: only the log says so.
  Clip().SetScript(LocalAdClip::Script::kFail);
  // The closed clip shut the panel, so this opens it again through the daily button, which is
  // still there because nothing was paid.
  WatchTheClip();
  EXPECT_TRUE(Popup().panelVerAnuncio->activeSelf());
  EXPECT_EQ(log.Count("the video failed"), 1);
  // Leaves time for a late payment or report to show itself before the checks.
  runtime->RunFrames(30);
  EXPECT_EQ(DataInicialization::coins(), coins);
  EXPECT_EQ(Data().premiumCoins, stars);
  EXPECT_TRUE(Reported().empty());
  EXPECT_TRUE(DailyButton().activeSelf());
  // A room change mid-clip ends it unpaid, and the service is free for the next clip.
  Clip().SetScript(LocalAdClip::Script::kPlay);
  WatchTheClip();
  ASSERT_TRUE(Clip().Playing());
  Open("Room10");
  EXPECT_FALSE(Clip().Playing());
  EXPECT_EQ(DataInicialization::coins(), coins);
  EXPECT_EQ(StoredRecord().PremiumCoins, stars);
  EXPECT_TRUE(Reported().empty());
}

// Start comes first so that the clip can be scripted as not ready before the room and its panel
// open.
TEST_F(AdReward, TheWatchControlWaitsForAReadyClipAndStartsTheServiceWithTheGamesIdentifier) {
  Start();
  Clip().SetScript(LocalAdClip::Script::kNotReady);
  Answer(Availability("0"));
  OpenWithFirstPoll();
  OpenWatchPanel();
  EXPECT_EQ(Clip().gameId(), GameSettings::Get().Get("adGameId"));
  EXPECT_FALSE(Clip().testMode());
  runtime->RunFrames(200);
  EXPECT_FALSE(WatchControl().m_Button->interactable());
  // A press on the disabled control must not start a clip.
  Tap("BotonVerAnuncio");
  EXPECT_FALSE(Clip().Playing());
  Clip().SetScript(LocalAdClip::Script::kPlay);
  // The panel stays open: the control has to notice by itself, within two frames, that the clip
  // has become ready.
  runtime->RunFrames(2);
  EXPECT_TRUE(WatchControl().m_Button->interactable());
}

}  // namespace
}  // namespace game
