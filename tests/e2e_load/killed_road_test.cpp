// The game executable killed at 100 seeded random moments of its scripted road against the reference
// server on loopback: each next start reads the save the kill left and reaches the house, and a purchase
// the header already counted paid is found exactly once. Many sanitizer builds of the game side by side:
// a load test, run alone.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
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
#include "tests/e2e/support/scripted_road.h"
#include "tests/support/source_files.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using engine::text::Json;

// The game killed at 100 seeded random moments of the scripted road, five kills a batch side by side: each
// next start reads the save the kill left and reaches the house, and the lamp bought before the road
// (queued for delivery, so the header already counted it paid) is found exactly once, delivered or still
// queued.
class KilledRoad : public ::testing::TestWithParam<int> {
 protected:
  static constexpr int kKillsPerBatch = 5, kLanes = 5, kLamp = 139;

  // The device as the player left it, with a lamp bought and queued for delivery; the settings and script.
  void SetUp() override {
    Json settings = Json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["webServer"] = server_.url();
    settings["storageEndpoint"] = server_.url() + "/storage";
    settings["networkTimePage"] = server_.url() + "/time";
    std::ofstream(work_.path() / "settings.json") << settings.dump();
    dataKey_ = settings["dataKey"].get<std::string>();
    std::ofstream(work_.path() / "script.json") << PlayerScript();
    engine::LoadOrCreateDeviceId(work_.path() / "device");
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

  TempFolder serverData_{"killed-road-server"};
  TempFolder work_{"killed-road"};
  ReferenceServer server_{serverData_.path(), [] { return kServerSeconds; }};
  std::string dataKey_;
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
