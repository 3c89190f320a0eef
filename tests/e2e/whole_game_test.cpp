// The whole game as two players meet it, against one reference server: A's day from the sign-up to the
// log-out (a gift sent to B and a visit to B's home on the way), with every save the road writes read back
// and matched with the server's copy; then B on a second data folder takes A's gift from the mailbox and
// visits A's garden, and A on a third finds everything as it was. The server is a process of its own that
// outlives the players, and each player's leg is a game process of its own on its own data folder. The
// road replayed from one seed stores the same saves; its screens against their references; a purchase
// outliving the game closed on the floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/screen.h"
#include "engine/text/json.h"
#include "tests/e2e/support/drawn_screens.h"
#include "tests/e2e/support/game_processes.h"
#include "tests/e2e/whole_game_road.h"
#include "tests/e2e/whole_game_screens.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Legs = std::function<void(WholeGameRoad&)>;

// The server's time and the device clock's start: Tuesday 2024-03-05 14:07:09 UTC.
constexpr std::int64_t kServerSeconds = 1709647629;
constexpr const char* kClock = "2024-03-05T14:07:09Z";

// One server process for the test, the players' data folders and the notes their processes leave beside
// it.
class WholeGame : public ::testing::Test {
 protected:
  explicit WholeGame(server::Clock clock = server::SystemSeconds, std::optional<RoadRepeat> repeat = {})
      : server_(work_.path() / "server", std::move(clock)), repeat_(std::move(repeat)) {}
  void SetUp() override { ASSERT_FALSE(server_.url().empty()) << "the reference server did not start"; }

  virtual std::unique_ptr<WholeGameRoad> Road(const fs::path& device) {
    return std::make_unique<WholeGameRoad>(server_.elsewhere(), device, repeat_);
  }
  // The legs played by a game process of its own on the named data folder, after the notes the earlier
  // processes left; the child's failures (shown as they happen) fail the test.
  void PlayInAProcess(const std::string& device, const Legs& legs) {
    const fs::path notes = work_.path() / "road-notes.json";
    const std::string end = ChildEnd(ForkChild([&] {
      const std::unique_ptr<WholeGameRoad> road = Road(work_.path() / device);
      if (fs::exists(notes)) road->ReadNotes(notes);
      if (::testing::Test::HasFatalFailure()) return false;
      legs(*road);
      road->WriteNotes(notes);
      return true;
    }));
    ASSERT_EQ(end, "") << "the game process on " << device << " failed (its messages are above)";
  }
  void PlayAsAUntilTheLogOut() {
    PlayInAProcess("device-a", [](WholeGameRoad& a) { a.PlayAsAUntilTheLogOut(); });
  }

  TempFolder work_{"whole-game"};
  ServerChild server_;
  std::optional<RoadRepeat> repeat_;
};

TEST_F(WholeGame, PlayerASignsUpPlaysThroughTheHouseAndLogsOut) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
}

// Each of the two legs after A's log-out plays A's road first (each test is a process of its own).
TEST_F(WholeGame, BTakesAsGiftFromTheMailboxAndVisitsAsGardenOnASecondDataFolder) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(PlayInAProcess("device-b", [](WholeGameRoad& b) {
    ASSERT_NO_FATAL_FAILURE(b.BAcceptsTheGift());
    ASSERT_NO_FATAL_FAILURE(b.BVisitsAsGarden());
  }));
}

TEST_F(WholeGame, AFindsTheHouseAsItWasOnAThirdDataFolder) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(PlayInAProcess("device-a-again", [](WholeGameRoad& a) { a.ALogsInAgain(); }));
}

// The game closed on the floor right after a purchase: the next start delivers what the header showed as
// paid, once, at the balance it showed.
TEST_F(WholeGame, APurchaseShownAsPaidOutlivesTheGameClosedOnTheFloor) {
  ASSERT_NO_FATAL_FAILURE(
      PlayInAProcess("device-kit", [](WholeGameRoad& kit) { kit.BuyTheLampAndCloseTheGameOnTheFloor(); }));
}

// The first key (depth first) whose values differ, with both values, for the failure message.
std::string FirstDifference(const engine::text::Json& a, const engine::text::Json& b,
                            const std::string& at = "") {
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key)) return at + "/" + key + " only in the first";
      if (std::string found = FirstDifference(value, b[key], at + "/" + key); !found.empty()) return found;
    }
    return a.size() == b.size() ? "" : at + ": the second has more keys";
  }
  return a == b ? "" : at + ": " + a.dump() + " vs " + b.dump();
}

// Two passes of A's road side by side, each a game process against a server process of its own on fresh
// data folders, repeatable from one seed.
TEST(WholeGameReplay, TheSameSeedAndClockPlayTheRoadToTheSameSaveTexts) {
  TempFolder work("whole-game-replay");
  const server::Clock clock = [] { return kServerSeconds; };
  ServerChild firstServer(work.path() / "server-first", clock),
      secondServer(work.path() / "server-second", clock);
  ASSERT_FALSE(firstServer.url().empty() || secondServer.url().empty()) << "a reference server did not start";
  const auto pass = [&](const ServerChild& server, const std::string& name) {
    return ForkChild([&server, &work, name] {
      WholeGameRoad road(server.elsewhere(), work.path() / name, RoadRepeat{7, kClock});
      road.PlayAsAUntilTheLogOut();
      road.WriteNotes(work.path() / (name + ".json"));
      return true;
    });
  };
  const pid_t first = pass(firstServer, "first"), second = pass(secondServer, "second");
  ASSERT_EQ(ChildEnd(first), "") << "the first pass (its messages are above)";
  ASSERT_EQ(ChildEnd(second), "") << "the second pass (its messages are above)";
  const auto read = [&](const char* name) {
    std::ifstream in(work.path() / name);
    const engine::text::Json notes = engine::text::Json::parse(in, nullptr, false);
    return notes.is_object() ? notes.value("savesWritten", engine::text::Json::array())
                             : engine::text::Json();
  };
  const engine::text::Json a = read("first.json"), b = read("second.json");
  ASSERT_TRUE(a.is_array() && b.is_array());
  ASSERT_GE(a.size(), 8u) << "a save after nearly every leg";
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("save " + std::to_string(i));
    const std::string x = a[i].get<std::string>(), y = b[i].get<std::string>();
    EXPECT_TRUE(x == y) << FirstDifference(engine::text::Json::parse(x, nullptr, false),
                                           engine::text::Json::parse(y, nullptr, false));
  }
}

// A player whose screens are drawn on the small screen as they show, each against its reference picture;
// at the end of its process its pictures join the road's contact sheet, and their number is added to
// `counts`.
class DrawnRoad : public WholeGameRoad {
 public:
  DrawnRoad(const ServerElsewhere& server, const fs::path& device, const RoadRepeat& repeat, fs::path counts)
      : WholeGameRoad(server, device, repeat),
        screens_("whole_game_", kScreenShotWidth, kScreenShotHeight),
        counts_(std::move(counts)) {
    engine::Screen::SetSize(kScreenShotWidth, kScreenShotHeight);
  }
  ~DrawnRoad() override {
    EXPECT_TRUE(screens_.SaveContactSheet(WholeGameScreenOrder()));
    std::ofstream(counts_, std::ios::app) << screens_.size() << "\n";
    engine::Screen::SetSize(540, 960);
  }

 protected:
  void Shot(const std::string& screen) override { screens_.Shot(driver_.game().runtime(), screen); }

 private:
  DrawnScreens screens_;
  fs::path counts_;
};

// The road drawn on the small screen: each of its screens against its reference picture, and all of them
// side by side in one contact sheet in the test output.
class WholeGameScreens : public WholeGame {
 protected:
  WholeGameScreens() : WholeGame([] { return kServerSeconds; }, RoadRepeat{7, kClock}) {}
  std::unique_ptr<WholeGameRoad> Road(const fs::path& device) override {
    return std::make_unique<DrawnRoad>(server_.elsewhere(), device, *repeat_, counts());
  }
  fs::path counts() const { return work_.path() / "screens-drawn"; }
  // The pictures the players' processes drew.
  std::size_t Drawn() const {
    std::ifstream in(counts());
    std::size_t all = 0;
    for (std::size_t n = 0; in >> n;) all += n;
    return all;
  }
};

TEST_F(WholeGameScreens, EachScreenOfTheRoadLooksAsItsReference) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(PlayInAProcess("device-b", [](WholeGameRoad& b) {
    ASSERT_NO_FATAL_FAILURE(b.BAcceptsTheGift());
    ASSERT_NO_FATAL_FAILURE(b.BVisitsAsGarden());
  }));
  EXPECT_GE(Drawn(), 20u);
}

}  // namespace
}  // namespace e2e
