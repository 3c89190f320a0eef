// The floors' time-limited offers against the reference server's network time: the toy shop's offer and
// the furniture shop's countdown on their first and last days and after, the shared countdown clock, and
// the day tag.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/text.h"
#include "game/core/state/game_settings.h"
#include "game/shop/limited_items.h"
#include "server/lib/pethouse_server.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr int kToyOffer = 39880, kFurnitureOffer = 100;
// The price tags under the two offers and under the items beside them.
constexpr std::string_view kToyPrice = "150", kToyNeighbourPrice = "800";
constexpr std::string_view kFurniturePrice = "60", kFurnitureNeighbourPrice = "75";
// The offer runs from the first day up to, but not including, the last: on 20 December 2027 itself
// it is already sold out.
const local_days kFirst = local_days{2026y / December / 20}, kLast = local_days{2027y / December / 20};

class LimitedItems : public ShopFixture {
 protected:
  // The order matters: the clock is fixed before the server that reads it is made, and the server
  // is bound before the settings are written, because they need its port.
  void SetUp() override {
    ShopFixture::SetUp();
    engine::LocalClock::Fix(sys_days{2027y / March / 1} + 12h);
    // The process id and the test's name keep tests that run side by side out of each other's
    // data.
    serverData_ = std::filesystem::temp_directory_path() /
                  ("pethouse-limited-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(serverData_);
    server::ServerOptions options;
    options.dataDir = serverData_;
    // The server tells time from the same fixed clock as the test, so the offset set in NetworkOn
    // is the whole difference between the two.
    options.clock = [] {
      return duration_cast<seconds>(engine::LocalClock::UtcNow().time_since_epoch()).count();
    };
    server_ = std::make_unique<server::PetHouseServer>(options);
    // Binding happens here and not on the thread, so the port is known before the settings name
    // it.
    const int port = server_->Bind();
    serving_ = std::thread([this] { server_->Run(); });
    // The project's own settings are kept, with the time page alone pointed at the local server.
    auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["networkTimePage"] = "http://127.0.0.1:" + std::to_string(port) + "/time";
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  }
  // Stop lets Run return, which the join waits for; the server is destroyed after that, because
  // the thread works on it until then, and its directory goes last.
  void TearDown() override {
    ShopFixture::TearDown();
    server_->Stop();
    serving_.join();
    server_.reset();
    std::filesystem::remove_all(serverData_);
  }
  // The network time at noon of that day.
  void NetworkOn(local_days day) {
    // Both times are local, so their difference is a plain offset. With the clock at local noon on
    // 1 March 2027, kLast gives 294 days, or 25401600 seconds, and kFirst gives minus 71 days.
    const auto target = day + 12h;
    const auto now = engine::LocalClock::LocalNow();
    server_->Context().operatorSettings.SetTimeOffsetSeconds(duration_cast<seconds>(target - now).count());
  }
  void NetworkFailing(bool failing) { server_->Context().operatorSettings.SetTimeFailure(failing); }
  // False both for an object that is switched off and for one that does not exist.
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeSelf();
  }
  bool ItemShown(int id) const {
    engine::GameObject* item = FloorItem(id);
    return item && item->activeSelf();
  }
  // The floor's price tag that reads `price` (each floor's offer and its neighbour have their own).
  engine::GameObject* TagReading(std::string_view price) const {
    // Tags are told apart by the text on their second child, so a price must be unique on its
    // floor. A missing canvas ends the loop at once and gives null, as does a price that no tag
    // reads.
    engine::GameObject* canvas = FindAny("CanvasPrices");
    for (int i = 0; canvas && i < canvas->transform().childCount(); ++i) {
      engine::GameObject& tag = canvas->transform().GetChild(i)->gameObject();
      const engine::Transform* label =
          tag.transform().childCount() > 1 ? tag.transform().GetChild(1) : nullptr;
      const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
      if (tag.CompareTag("Purchaser") && text && text->text() == price) return &tag;
    }
    return nullptr;
  }
  bool PriceShown(std::string_view price) const {
    engine::GameObject* tag = TagReading(price);
    return tag && tag->activeSelf();
  }
  // As a scene whose offer starts hidden.
  void HideOffer(int id, std::string_view price) {
    // With all three hidden beforehand, the first-day case proves that the check shows them, and
    // the case inside the period that it does not. Each object must exist, since none is tested
    // for null.
    FindAny("Etiqueta")->SetActive(false);
    FloorItem(id)->SetActive(false);
    TagReading(price)->SetActive(false);
  }
  // Just over one second goes by, then two frames, after which the tests expect the floor's first
  // check to have taken effect.
  void FirstCheck() {
    PassTime(1.05);
    runtime->RunFrames(2);
  }
  // The cast is to a reference, so a runtime with another kind of clock throws here instead of
  // running on at the wrong speed.
  void FrameSeconds(double seconds) {
    dynamic_cast<engine::ManualClock&>(runtime->clock()).SetDelta(seconds);
  }

  std::unique_ptr<server::PetHouseServer> server_;
  std::thread serving_;
  std::filesystem::path serverData_;
};

// Each case reopens the floor under a new network day, hides the offer and lets one check decide
// what is on show.
TEST_F(LimitedItems, TheOfferShowsOnItsFirstDayAndIsSoldOutFromItsLastDayOn) {
  struct Case {
    const char* name;
    local_days day;
    const char* lastDay;  // the scene's, when it differs
    // The item flag also stands for its price tag. The last flag says whether the checking
    // component can still be found, which ends once the offer is sold out.
    bool item, tag, sold, checksOn;
  };
  // The last case moves the closing day back to the opening one: the network day then matches
  // both, and sold out wins.
  const Case cases[] = {
      {"first day", kFirst, nullptr, true, true, false, true},
      {"inside the period", kFirst + days(30), nullptr, false, false, false, true},
      {"last day", kLast, nullptr, false, false, true, false},
      {"after the last day", kLast + days(5), nullptr, false, false, true, false},
      {"first day equal to the last", kFirst, "12/20/2026", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkOn(c.day);
    OpenFloor("Toys");
    HideOffer(kToyOffer, kToyPrice);
    auto* offer = runtime->FindObjectOfType<LimitedItemsShop>();
    ASSERT_NE(offer, nullptr);
    // Written before FirstCheck, so the first check already works with the changed day.
    if (c.lastDay) offer->diaFinal = c.lastDay;
    FirstCheck();
    EXPECT_EQ(ItemShown(kToyOffer), c.item);
    EXPECT_EQ(PriceShown(kToyPrice), c.item) << "the price goes with its item";
    EXPECT_TRUE(PriceShown(kToyNeighbourPrice));
    EXPECT_EQ(Shown("Etiqueta"), c.tag);
    EXPECT_EQ(Shown("EtiquetaSold"), c.sold);
    EXPECT_EQ(runtime->FindObjectOfType<LimitedItemsShop>() != nullptr, c.checksOn);
  }
}

TEST_F(LimitedItems, AFailingTimePageOrUnreadableDaysKeepTheOfferAndTheNextCheckComesAMinuteLater) {
  engine::LogCapture log;
  // On this day a check that got the time would sell the offer out, so an offer still on show
  // proves that the failure changed nothing.
  NetworkOn(kLast);
  NetworkFailing(true);
  OpenFloor("Toys");
  FirstCheck();
  EXPECT_TRUE(ItemShown(kToyOffer));
  EXPECT_FALSE(Shown("EtiquetaSold"));
  EXPECT_EQ(log.Count("limited offer: no network time"), 1);
  NetworkFailing(false);
  // The network answers again, so what keeps the offer now is the day's form: year first, where
  // the scene's days read month/day/year.
  runtime->FindObjectOfType<LimitedItemsShop>()->diaFinal = "2027-12-20";
  // Sixty seconds bring exactly one more check, as the single log entry shows.
  PassTime(60);
  runtime->RunFrames(2);
  EXPECT_EQ(log.Count("do not read"), 1);
  EXPECT_TRUE(ItemShown(kToyOffer));
  // With a readable day and a working time page, the following check sells the offer out, so the
  // earlier failures did not stop the checks.
  runtime->FindObjectOfType<LimitedItemsShop>()->diaFinal = "12/20/2027";
  PassTime(60);
  runtime->RunFrames(2);
  EXPECT_FALSE(ItemShown(kToyOffer));
  EXPECT_TRUE(Shown("EtiquetaSold"));
}

TEST_F(LimitedItems, TheCountdownIsSoldOutOnAndAfterItsLastDay) {
  const std::pair<local_days, bool> cases[] = {
      {kFirst + days(30), false}, {kLast, true}, {kLast + days(40), true}};
  for (const auto& [day, soldOut] : cases) {
    SCOPED_TRACE(soldOut);
    NetworkOn(day);
    OpenFloor("Furniture");
    runtime->RunFrames(2);
    EXPECT_EQ(Shown("EtiquetaSold"), soldOut);
    EXPECT_EQ(Shown("Countdown"), !soldOut);
    EXPECT_EQ(ItemShown(kFurnitureOffer), !soldOut);
    EXPECT_EQ(PriceShown(kFurniturePrice), !soldOut) << "a sold-out offer shows no price";
    EXPECT_TRUE(PriceShown(kFurnitureNeighbourPrice));
    // The countdown component is gone once the offer is sold out, and stays while it runs.
    EXPECT_EQ(runtime->FindObjectOfType<LimitedItemsCountdown>() != nullptr, !soldOut);
  }
}

TEST_F(LimitedItems, TheSharedCountdownStartsAtLaunchAndRunsOnAcrossFloors) {
  NetworkOn(kFirst + days(30));
  OpenFloor("Furniture");
  const std::string first = TextOf("TiempoRestante")->text();
  // Opening the floor takes some frames, so one second may already have run off.
  EXPECT_TRUE(first == "23:59:59" || first == "23:59:58") << first;
  // 600 frames of 0.1 seconds make one minute without drawing 3600 frames at the usual rate.
  FrameSeconds(0.1);
  runtime->RunFrames(600);
  // The short frame is put back before the floors change, so that opening two of them uses up
  // hardly any of the countdown.
  FrameSeconds(1.0 / 60);
  // A minute on, give or take the frame the minute rolls over in.
  const std::string minute = TextOf("TiempoRestante")->text();
  EXPECT_TRUE(minute == "23:58:59" || minute == "23:58:58") << minute;
  OpenFloor("Toys");
  OpenFloor("Furniture");
  const std::string again = TextOf("TiempoRestante")->text();
  EXPECT_TRUE(again == "23:58:59" || again == "23:58:58")
      << again << ": the clock runs on, not from the start";
}

TEST_F(LimitedItems, TheCountdownClockAndTheDayTagRead) {
  // Hours are written without padding, minutes and seconds with two digits, and 7.4 seconds read
  // as 07.
  CountdownClock spent{0, 0, 0};
  EXPECT_EQ(CountdownText(spent), "0:00:00");
  CountdownClock early{9, 5, 7.4f};
  EXPECT_EQ(CountdownText(early), "9:05:07");
  const local_days day = local_days{2027y / March / 1};
  // The time left runs to midnight: 14:00 leaves ten hours, the half second after 23:59:59.5 reads
  // as nothing, and midnight itself reads as zero, not as 24 hours.
  EXPECT_EQ(DayLeftText(day + 14h), "10h 0m 0s");
  EXPECT_EQ(DayLeftText(day + 23h + 59min + 59s + 500ms), "0h 0m 0s");
  EXPECT_EQ(DayLeftText(day), "0h 0m 0s");

  // The clock is fixed again before NetworkOn, which measures its offset from the clock as it
  // stands.
  engine::LocalClock::Fix(sys_days{2027y / March / 1} + 14h);
  NetworkOn(kFirst + days(30));
  OpenFloor("Toys");
  EXPECT_EQ(TextOf("TiempoDia")->text(), "10h 0m 0s");
  // 14:00 plus 5:30:15 is 19:30:15, which leaves 4:29:45 to midnight; one frame is enough for the
  // tag to follow.
  engine::LocalClock::Advance(5h + 30min + 15s);
  runtime->RunFrames(1);
  EXPECT_EQ(TextOf("TiempoDia")->text(), "4h 29m 45s");
}

}  // namespace
}  // namespace game
