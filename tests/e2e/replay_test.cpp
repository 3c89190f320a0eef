// Repeatable runs: the game executable plays one input script on one stored save twice, with the same
// seed and clock, against the reference server on loopback, and stores the same save and state both times.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
#include "tests/e2e/support/scripted_road.h"
#include "tests/support/source_files.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using engine::text::Json;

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

}  // namespace
}  // namespace e2e
