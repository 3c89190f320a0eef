// The whole game as two players meet it, against one reference server: A's day from the sign-up to the
// log-out (a gift sent to B and a visit to B's home on the way), with every save the road writes read back
// and matched with the server's copy; then B on a second data folder takes A's gift from the mailbox and
// visits A's garden, and A on a third finds everything as it was; the
// road replayed from one seed stores the same saves; its screens against their references; a purchase
// outliving the game closed on the floor.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/screen.h"
#include "engine/text/json.h"
#include "game/core/house/data_inicializacion.h"
#include "game/items/inventory/inventario.h"
#include "tests/e2e/support/drawn_screens.h"
#include "tests/e2e/whole_game_road.h"
#include "tests/e2e/whole_game_screens.h"

namespace e2e {
namespace {

TEST_F(WholeGame, PlayerASignsUpPlaysThroughTheHouseAndLogsOut) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
}

// Each of the two legs after A's log-out replays A's road first (each test is a process of its own).
TEST_F(WholeGame, BTakesAsGiftFromTheMailboxAndVisitsAsGardenOnASecondDataFolder) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(BAcceptsTheGift());
  ASSERT_NO_FATAL_FAILURE(BVisitsAsGarden());
}

TEST_F(WholeGame, AFindsTheHouseAsItWasOnAThirdDataFolder) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(ALogsInAgain());
}

// The server's time and the device clock's start: Tuesday 2024-03-05 14:07:09 UTC.
constexpr std::int64_t kServerSeconds = 1709647629;
constexpr const char* kClock = "2024-03-05T14:07:09Z";

// One pass of A's road on a fresh server and fresh devices, repeatable from the seed.
class RepeatablePass : public WholeGame {
 public:
  explicit RepeatablePass(std::uint64_t seed) : WholeGame(kServerSeconds, seed, kClock) {}
  std::vector<std::string> Play() {
    PlayAsAUntilTheLogOut();
    return savesWritten_;
  }

 private:
  void TestBody() override {}
};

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

// The pass played in a process of its own, its saves written to `out` as a list; the process id, or -1.
pid_t PlayInAChild(std::uint64_t seed, const std::filesystem::path& out) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  bool whole = false;
  {
    RepeatablePass pass(seed);
    const std::vector<std::string> saves = pass.Play();
    std::ofstream(out) << engine::text::Json(saves).dump();
    whole = !::testing::Test::HasFailure();
  }
  std::fflush(nullptr);
  _exit(whole ? 0 : 1);
}

bool ChildPassed(pid_t pid) {
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two passes side by side, each a game process with its own server and data folders.
TEST(WholeGameReplay, TheSameSeedAndClockPlayTheRoadToTheSameSaveTexts) {
  TempFolder work("whole-game-replay");
  const pid_t first = PlayInAChild(7, work.path() / "first.json");
  const pid_t second = PlayInAChild(7, work.path() / "second.json");
  ASSERT_TRUE(ChildPassed(first));
  ASSERT_TRUE(ChildPassed(second));
  const auto read = [&](const char* name) {
    std::ifstream in(work.path() / name);
    return engine::text::Json::parse(in, nullptr, false);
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

// The road drawn on the small screen: each of its screens against its reference picture, and all of them
// side by side in one contact sheet in the test output.
class WholeGameScreens : public WholeGame {
 protected:
  WholeGameScreens()
      : WholeGame(kServerSeconds, 7, kClock), screens_("whole_game_", kScreenShotWidth, kScreenShotHeight) {
    engine::Screen::SetSize(kScreenShotWidth, kScreenShotHeight);
  }
  ~WholeGameScreens() override { engine::Screen::SetSize(540, 960); }
  void Shot(const std::string& screen) override { screens_.Shot(driver_.game().runtime(), screen); }

  DrawnScreens screens_;
};

TEST_F(WholeGameScreens, EachScreenOfTheRoadLooksAsItsReference) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(BAcceptsTheGift());
  ASSERT_NO_FATAL_FAILURE(BVisitsAsGarden());
  EXPECT_GE(screens_.size(), 20u);
  EXPECT_TRUE(screens_.SaveContactSheet(WholeGameScreenOrder()));
}

// The game closed on the floor right after a purchase: the next start delivers what the header showed as
// paid, once, at the balance it showed.
TEST_F(WholeGame, APurchaseShownAsPaidOutlivesTheGameClosedOnTheFloor) {
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("kit", 1000));
  ASSERT_NO_FATAL_FAILURE(WalkToFloor("GoToFurniture", "Furniture"));
  driver_.Tap("LiftButton");
  driver_.Tap("GoToFurniture3rd");
  ASSERT_TRUE(driver_.WaitForScene("Furniture3rd"));
  driver_.game().RunFor(0.3f);
  TapItem(kOceanLamp);
  driver_.Tap("ComprarButton");
  ExpectHeaderCoins(1000 - kOceanLampPrice);

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(2);  // the delivery waits a second
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kOceanLamp), 1);
  EXPECT_EQ(game::DataInicialization::coins(), 1000 - kOceanLampPrice);
  EXPECT_TRUE(StoredSave().itemsBought.empty()) << "delivered, and saved as delivered";
  EXPECT_EQ(StoredSave().Coins, 1000 - kOceanLampPrice);
}

}  // namespace
}  // namespace e2e
