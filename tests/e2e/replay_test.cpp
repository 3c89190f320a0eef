// Repeatable runs: the game executable plays one input script on one stored save twice, with the same
// seed and clock, against the reference server on loopback, and stores the same save and state both times.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/device_id.h"
#include "engine/store/preference_store.h"
#include "engine/text/json.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "tests/e2e/support/app_process.h"
#include "tests/e2e/support/online_game.h"
#include "tests/support/source_files.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using engine::text::Json;

// The server's time and the device clock's start: Tuesday 2024-03-05 14:07:09 UTC.
constexpr std::int64_t kServerSeconds = 1709647629;
constexpr const char* kClock = "2024-03-05T14:07:09Z";
constexpr int kScreenHeight = 960;  // the app's headless default, 540x960
constexpr int kStartCoins = 500, kHugPrize = 5000, kStartPoints = 15000;

// One step of the player, at a frame, where the player sees it (y from the top of the screen).
struct Touch {
  int frame;
  const char* type;
  int x, y;
};

// Launch, notice and download take the first ~900 frames; then the main room with the saving tip.
constexpr Touch kTaps[] = {
    {950, "tap", 479, 299},    // the saving tip put away
    {1000, "tap", 39, 222},    // the missions panel
    {1040, "tap", 182, 222},   // the first hug mission's prize claimed: coins
    {1070, "tap", 270, 660},   // the prize window put away
    {1090, "tap", 495, 105},   // the missions panel closed
    {1120, "tap", 230, 900},   // care mode
    {1150, "down", 430, 608},  // the hand taken up (its rub over the pet follows)
    {1230, "tap", 499, 749},   // care mode closed: it saves
    {1270, "tap", 520, 760},   // the pet walks into the city door: it saves
    {1330, "tap", 199, 900},   // home from the city map
    {1480, "tap", 145, 900},   // dressing mode
    {1520, "tap", 499, 749},   // closed: it saves
};
constexpr int kFrames = 1550;

Json Event(int frame, const std::string& type, double x, double y) {
  return {{"frame", frame}, {"type", type}, {"x", x}, {"y", kScreenHeight - y}};
}

// The taps, and the hand rubbed over the pet between its taking up and its letting go.
std::string PlayerScript() {
  Json script = Json::array();
  for (const Touch& touch : kTaps) {
    script.push_back(Event(touch.frame, touch.type, touch.x, touch.y));
    if (std::string_view(touch.type) != "down") continue;
    int frame = touch.frame + 2;
    for (int i = 0; i < 50; ++i, ++frame)
      script.push_back(Event(frame, "move", std::round(270 + 60 * std::sin(i / 4.0)),
                             std::round(600 + 20 * std::cos(i / 3.0))));
    script.push_back(Event(frame + 1, "up", 270, 600));
  }
  return script.dump();
}

// A returning player's pet with a furnished main room, a met mission and needs half full.
game::SAVEDATA FurnishedSave() {
  game::SAVEDATA save;
  save.PetName = "Pip";
  save.Nivel = 12;
  save.Puntos = kStartPoints;
  save.Coins = kStartCoins;
  save.Salud = 40;
  save.Hambre = 60;
  save.Higiene = 50;
  save.numfelizvecino = 50;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.Room(1)->Items = {29, 30};  // two trophies
  save.Room(1)->Positions = {{-1.5f, 0.5f}, {1.25f, 1.75f}};
  save.tutorialHecho = true;
  return save;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first key (depth first) whose values differ, with both values, for the failure message.
std::string FirstDifference(const Json& a, const Json& b, const std::string& at = "") {
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key)) return at + "/" + key + " only in the first";
      if (std::string found = FirstDifference(value, b[key], at + "/" + key); !found.empty()) return found;
    }
    return a.size() == b.size() ? "" : at + ": the second has more keys";
  }
  return a == b ? "" : at + ": " + a.dump() + " vs " + b.dump();
}

struct AppRun {
  int exitCode = -1;
  std::string saveText;  // as stored in the preferences
  std::string digest;
  std::string log;
};

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Json settings = Json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["webServer"] = server_.url();
    settings["storageEndpoint"] = server_.url() + "/storage";
    settings["networkTimePage"] = server_.url() + "/time";
    std::ofstream(work_.path() / "settings.json") << settings.dump();
    dataKey_ = settings["dataKey"].get<std::string>();
    std::ofstream(work_.path() / "script.json") << PlayerScript();
    // The device as the player left it: the save in the preferences, the device id on disk.
    const fs::path device = work_.path() / "device";
    engine::LoadOrCreateDeviceId(device);
    engine::PreferenceStore(device / "preferences.sqlite")
        .SetString(game::kSaveDataKey,
                   game::EncryptToHexText(game::WriteSaveJson(FurnishedSave()), dataKey_));
  }

  // The executable on a copy of the device, as a player would run it with these options; the runs go
  // side by side (each waits for its own answers, so neither sees the other's pace).
  std::vector<AppRun> RunSideBySide(const std::vector<std::pair<std::uint64_t, std::string>>& seedsAndClocks,
                                    int frames) {
    std::vector<pid_t> started;
    for (std::size_t i = 0; i < seedsAndClocks.size(); ++i) {
      const std::string label = "run" + std::to_string(i);
      fs::copy(work_.path() / "device", work_.path() / label, fs::copy_options::recursive);
      started.push_back(
          Start({"--headless", "--verbose", "--frames", std::to_string(frames), "--input",
                 (work_.path() / "script.json").string(), "--data", (work_.path() / label).string(),
                 "--settings", (work_.path() / "settings.json").string(), "--seed",
                 std::to_string(seedsAndClocks[i].first), "--clock", seedsAndClocks[i].second, "--digest",
                 (work_.path() / (label + ".digest.json")).string()},
                work_.path() / (label + ".log")));
    }
    std::vector<AppRun> runs;
    for (std::size_t i = 0; i < started.size(); ++i) {
      const std::string label = "run" + std::to_string(i);
      AppRun run;
      run.exitCode = Wait(started[i]);
      run.log = ReadText(work_.path() / (label + ".log"));
      run.digest = ReadText(work_.path() / (label + ".digest.json"));
      run.saveText =
          engine::PreferenceStore(work_.path() / label / "preferences.sqlite").GetString(game::kSaveDataKey);
      runs.push_back(std::move(run));
    }
    return runs;
  }

  static pid_t Start(const std::vector<std::string>& options, const fs::path& log) {
    return StartApp(options, log);
  }
  static int Wait(pid_t pid) { return WaitForApp(pid); }

  Json SaveOf(const AppRun& run) const {
    return Json::parse(game::DecryptFromHexText(run.saveText, dataKey_), nullptr, false);
  }

  TempFolder serverData_{"replay-server"};
  TempFolder work_{"replay"};
  ReferenceServer server_{serverData_.path(), [] { return kServerSeconds; }};
  std::string dataKey_;
};

TEST_F(ReplayTest, TheSameSeedClockAndScriptStoreTheSameSaveAndState) {
  const std::vector<AppRun> runs = RunSideBySide({{7, kClock}, {7, kClock}}, kFrames);
  const AppRun &first = runs[0], &second = runs[1];
  ASSERT_EQ(first.exitCode, 0) << first.log;
  ASSERT_EQ(second.exitCode, 0) << second.log;

  // The script played the road it is meant to: the prize and the rub paid, the modes and the door saved,
  // and the run ended in the main room on a device clock moved on by the run's 25 s of game time.
  const Json save = SaveOf(first), digest = Json::parse(first.digest, nullptr, false);
  ASSERT_TRUE(save.is_object()) << first.log;
  ASSERT_TRUE(digest.is_object()) << first.digest;
  EXPECT_EQ(save["Coins"], kStartCoins + kHugPrize);
  EXPECT_EQ(save["ReclamoH50"], true);
  EXPECT_GT(save["Puntos"].get<int>(), kStartPoints);
  EXPECT_EQ(save["room1Items"], Json::array({29, 30}));
  EXPECT_FALSE(digest["house"].is_null()) << "the run did not end in a house scene";
  EXPECT_EQ(digest["coins"], kStartCoins + kHugPrize);
  EXPECT_EQ(digest["deviceClock"], "2024-03-05T14:07:34");

  EXPECT_TRUE(first.saveText == second.saveText) << FirstDifference(save, SaveOf(second));
  EXPECT_TRUE(first.digest == second.digest)
      << FirstDifference(digest, Json::parse(second.digest, nullptr, false));
}

// The seed reaches the run (without it both runs above would draw from the system and differ), and a
// clock given in a zone ahead of universal time reads as that zone's wall clock.
TEST_F(ReplayTest, AnotherSeedGivesAnotherRunAndTheClockKeepsItsZone) {
  constexpr int kPastTheLoader = 450;  // 7.5 s: the loading scene has drawn the run identifier
  const std::vector<AppRun> runs =
      RunSideBySide({{7, kClock}, {8, "2024-03-05T15:07:09+01:00"}}, kPastTheLoader);
  const AppRun &seven = runs[0], &eight = runs[1];
  ASSERT_EQ(seven.exitCode, 0) << seven.log;
  ASSERT_EQ(eight.exitCode, 0) << eight.log;
  const Json a = Json::parse(seven.digest, nullptr, false), b = Json::parse(eight.digest, nullptr, false);
  ASSERT_TRUE(a.is_object() && b.is_object());
  EXPECT_NE(a["gameManager"]["gameSession"], b["gameManager"]["gameSession"]);
  EXPECT_NE(seven.log.find("random seed 7"), std::string::npos) << seven.log;
  EXPECT_EQ(a["deviceClock"], "2024-03-05T14:07:16");
  EXPECT_EQ(b["deviceClock"], "2024-03-05T15:07:16");
}

// A value the options cannot use stops the app before it starts, saying what it needs.
TEST_F(ReplayTest, AnUnusableSeedOrClockIsRefusedWithItsReason) {
  const struct {
    const char* option;
    const char* value;
    const char* says;
  } kCases[] = {
      {"--seed", "-1", "--seed needs a whole number"},
      {"--seed", "7x", "--seed needs a whole number"},
      {"--seed", "18446744073709551616", "--seed needs a whole number"},
      {"--clock", "2024-02-30T00:00:00Z", "--clock needs a time"},
      {"--clock", "2024-03-05 14:07:09Z", "--clock needs a time"},
      {"--clock", "2024-03-05T14:07:09", "--clock needs a time"},
      {"--clock", "2024-03-05T14:07:09+15:00", "--clock needs a time"},
      {"--clock", "2024-03-05T24:00:00Z", "--clock needs a time"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.value);
    const fs::path log = work_.path() / "refused.log";
    EXPECT_EQ(Wait(Start({"--headless", c.option, c.value}, log)), 2);
    EXPECT_NE(ReadText(log).find(c.says), std::string::npos) << ReadText(log);
  }
}

// The game killed at 100 seeded random moments of the scripted road, five kills a batch side by side: each
// next start reads the save the kill left and reaches the house, and the lamp bought before the road
// (queued for delivery, so the header already counted it paid) is found exactly once, delivered or still
// queued.
class KilledRoad : public ReplayTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kKillsPerBatch = 5, kLanes = 5, kLamp = 139;

  void SetUp() override {
    ReplayTest::SetUp();
    game::SAVEDATA save = FurnishedSave();
    save.itemsBought = {{kLamp, "", "normal"}};
    engine::PreferenceStore(work_.path() / "device" / "preferences.sqlite")
        .SetString(game::kSaveDataKey, game::EncryptToHexText(game::WriteSaveJson(save), dataKey_));
  }
  // The app on the device; the road plays the script, the next start only opens the game.
  std::vector<std::string> Options(const fs::path& device, int frames, bool script) const {
    std::vector<std::string> options = {"--headless",
                                        "--frames",
                                        std::to_string(frames),
                                        "--data",
                                        device.string(),
                                        "--settings",
                                        (work_.path() / "settings.json").string(),
                                        "--seed",
                                        "7",
                                        "--clock",
                                        kClock};
    if (script) options.insert(options.end(), {"--input", (work_.path() / "script.json").string()});
    return options;
  }
  // One kill: the road started on a copy of the device and killed after `delay`, then the next start.
  // Empty when all is well, else what went wrong.
  std::string KillAndStartAgain(int kill, std::chrono::milliseconds delay) {
    const fs::path device = work_.path() / ("kill" + std::to_string(kill));
    fs::copy(work_.path() / "device", device, fs::copy_options::recursive);
    const pid_t road = StartApp(Options(device, kFrames, true), device.string() + ".road.log");
    if (road <= 0) return "the road did not start";
    std::this_thread::sleep_for(delay);
    ::kill(road, SIGKILL);
    WaitForApp(road);
    // Past the notice and the download (about 900 frames) into the house.
    std::vector<std::string> next = Options(device, 1000, false);
    next.insert(next.end(), {"--digest", device.string() + ".digest.json"});
    const fs::path log = device.string() + ".next.log";
    if (const int code = WaitForApp(StartApp(next, log)); code != 0)
      return "the next start ended with " + std::to_string(code) + ": " + ReadText(log);
    const Json digest = Json::parse(ReadText(device.string() + ".digest.json"), nullptr, false);
    if (!digest.is_object() || digest["house"].is_null()) return "the next start did not reach the house";
    const std::string text =
        engine::PreferenceStore(device / "preferences.sqlite").GetString(game::kSaveDataKey);
    const Json save = Json::parse(game::DecryptFromHexText(text, dataKey_), nullptr, false);
    if (!save.is_object()) return "the save after the next start does not read";
    const game::SAVEDATA record = game::ReadSaveRecord(save);
    int lamps = 0;
    for (std::size_t i = 0; i < record.misItems.size(); ++i)
      if (record.misItems[i] == kLamp)
        lamps += i < record.miCantidadItems.size() ? record.miCantidadItems[i] : 1;
    for (const game::BuyQueue& unit : record.itemsBought) lamps += unit.id == kLamp ? 1 : 0;
    for (int room = 1; room <= 35; ++room)
      if (const auto* lists = record.Room(room))
        lamps += static_cast<int>(std::count(lists->Items.begin(), lists->Items.end(), kLamp));
    if (lamps != 1) return "the bought lamp is there " + std::to_string(lamps) + " times";
    return "";
  }
};

TEST_P(KilledRoad, EveryNextStartReadsTheSaveAndFindsThePurchaseOnce) {
  std::mt19937 draws(static_cast<std::uint32_t>(1000 + GetParam()));
  // Up to the script's end (about 5 s of the program under the sanitizers).
  std::uniform_int_distribution<int> moment(150, 5500);
  std::vector<std::chrono::milliseconds> delays;
  for (int i = 0; i < kKillsPerBatch; ++i) delays.emplace_back(moment(draws));
  std::vector<std::string> outcomes(kKillsPerBatch);
  std::atomic<int> next{0};
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < kLanes; ++lane)
    lanes.emplace_back([&] {
      for (int k = next++; k < kKillsPerBatch; k = next++) outcomes[k] = KillAndStartAgain(k, delays[k]);
    });
  for (std::thread& lane : lanes) lane.join();
  for (int k = 0; k < kKillsPerBatch; ++k)
    EXPECT_EQ(outcomes[k], "") << "kill " << k << " after " << delays[k].count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(TwentyBatches, KilledRoad, ::testing::Range(0, 20));

}  // namespace
}  // namespace e2e
