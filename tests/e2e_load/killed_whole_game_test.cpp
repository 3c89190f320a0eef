// A's road of the whole game killed (SIGKILL) at 100 seeded random moments, five kills a batch side by
// side, each on a game process against a server process of its own: the next start on the killed device
// reads the save the kill left and reaches the house, and each purchase the shop floor's header had shown
// as paid (the lamp, the seed) is there exactly once: in the bag, still queued, placed or planted. Many
// sanitizer builds of the game side by side: a load test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "tests/e2e/support/game_processes.h"
#include "tests/e2e/support/scripted_road.h"
#include "tests/e2e/whole_game_road.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Frames = std::atomic<std::int64_t>;

constexpr int kKillsPerBatch = 5;
// The frames of A's road from the launch to the log-out, the same on every run of its seed; the kills
// fall on them.
constexpr std::int64_t kRoadFrames = 7436;

// Counts the frames into memory the process that kills the game reads.
class FrameCounter final : public engine::EngineSystem {
 public:
  explicit FrameCounter(Frames& frames) : frames_(frames) {}
  void OnLateFrame() override { frames_.fetch_add(1, std::memory_order_relaxed); }

 private:
  Frames& frames_;
};

// A on a device of its own, every run of the road repeatable from one seed.
class Player : public WholeGameRoad {
 public:
  Player(const ServerElsewhere& server, const fs::path& device)
      : WholeGameRoad(server, device, RoadRepeat{7, kClock}) {}

  // The road to the log-out, each frame counted and each purchase marked paid in `paid` as its header
  // shows it.
  void PlayCounted(Frames& frames, const fs::path& paid) {
    driver_.game().runtime().AddSystem<FrameCounter>(frames);
    MarkPaidPurchasesIn(paid);
    PlayAsAUntilTheLogOut();
  }

  // The game started again on the killed device: the save the kill left reads and the start reaches the
  // house (the title when the device holds none); each purchase marked paid is held once.
  void StartAgain(const std::vector<int>& paid) {
    const std::string left = DeviceSaveText();
    if (!left.empty()) DeviceSave();  // fails the test when it does not read
    driver_.game().Start(std::string(game::scenes::kEscenaCero));
    const std::string expected = left.empty() ? "MainTitle" : "Room1";
    ASSERT_TRUE(driver_.WaitForScene(expected, 60))
        << "the next start is on " << driver_.game().ActiveScene() << ", not " << expected;
    driver_.game().RunFor(2);         // the delivery waits a second
    if (!left.empty()) DeviceSave();  // and the save it wrote reads as well
    if (paid.empty()) return;
    // A device the log-out wiped left the save on the server.
    const std::string text = left.empty() ? ServerSaveText(kPlayerA) : DeviceSaveText();
    ASSERT_FALSE(text.empty()) << "a purchase was paid, and no save holds it";
    const auto tree = game::ReadSaveTree(game::DecryptFromHexText(text, game::GameSettings::DataKey()));
    ASSERT_TRUE(tree.is_object()) << "the save after the next start does not read";
    const game::SAVEDATA save = game::ReadSaveRecord(tree);
    for (const int id : paid) EXPECT_EQ(Held(save, id), 1) << "item " << id << ", paid, is held that often";
  }

 private:
  // The units of `id` anywhere in the save: the bag, the delivery queue, the rooms, the garden's plots.
  static int Held(const game::SAVEDATA& save, int id) {
    int held = 0;
    for (std::size_t i = 0; i < save.misItems.size(); ++i)
      if (save.misItems[i] == id) held += i < save.miCantidadItems.size() ? save.miCantidadItems[i] : 1;
    for (const game::BuyQueue& unit : save.itemsBought) held += unit.id == id ? 1 : 0;
    for (int room = 1; room < 100; ++room)
      if (const auto* lists = save.Room(room))
        held += static_cast<int>(std::count(lists->Items.begin(), lists->Items.end(), id));
    for (const game::PlotRecord& plot : save.plots) held += plot.Status && plot.TreeID == id + 1 ? 1 : 0;
    return held;
  }
};

struct Kill {
  std::int64_t frame = 0;
  int microseconds = 0;  // into the frame
};

std::vector<int> PaidIn(const fs::path& file) {
  std::vector<int> paid;
  std::ifstream in(file);
  for (int id = 0; in >> id;)
    if (std::find(paid.begin(), paid.end(), id) == paid.end()) paid.push_back(id);
  return paid;
}

// One kill in `folder`, from a process without threads: a server of its own, A's road killed at the
// kill's moment, then the next start on the device. "" when all is well, else what went wrong.
std::string KillAndStartAgain(const fs::path& folder, Kill kill) {
  ServerChild server(folder / "server", [] { return kServerSeconds; });
  if (server.url().empty()) return "the reference server did not start";
  auto* frames = static_cast<Frames*>(
      mmap(nullptr, sizeof(Frames), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (frames == MAP_FAILED) return "no memory shared with the road";
  new (frames) Frames(0);
  const fs::path device = folder / "device", paid = folder / "paid";
  const pid_t road = ForkChild([&] {
    Player(server.elsewhere(), device).PlayCounted(*frames, paid);
    return true;
  });
  int status = 0;
  pid_t ended = 0;
  while (frames->load() < kill.frame && (ended = waitpid(road, &status, WNOHANG)) == 0)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  if (ended == road)
    return "the road ended by itself after " + std::to_string(frames->load()) + " frames (status " +
           std::to_string(status) + "), before the kill at frame " + std::to_string(kill.frame);
  std::this_thread::sleep_for(std::chrono::microseconds(kill.microseconds));
  ::kill(road, SIGKILL);
  const std::string roadEnd = ChildEnd(road);
  if (roadEnd.find("signal 9") == std::string::npos) return "the road, killed, " + roadEnd;
  const std::vector<int> paidBefore = PaidIn(paid);
  const std::string next = ChildEnd(ForkChild([&] {
    Player(server.elsewhere(), device).StartAgain(paidBefore);
    return true;
  }));
  std::ofstream(folder / "paid-count") << paidBefore.size();
  std::printf("killed at frame %lld: %zu purchases shown as paid before\n",
              static_cast<long long>(kill.frame), paidBefore.size());
  return next.empty() ? "" : "the next start failed (its messages are above): " + next;
}

class KilledWholeGame : public ::testing::TestWithParam<int> {};

TEST_P(KilledWholeGame, EveryNextStartReadsTheSaveAndHoldsEachPaidPurchaseOnce) {
  TempFolder work("killed-whole-game");
  std::mt19937 draws(static_cast<std::uint32_t>(2000 + GetParam()));
  std::uniform_int_distribution<std::int64_t> frame(1, kRoadFrames - 1);
  std::uniform_int_distribution<int> into(0, 4000);
  std::vector<Kill> kills;
  for (int i = 0; i < kKillsPerBatch; ++i) kills.push_back({frame(draws), into(draws)});
  // Each kill in a process of its own, side by side (the test process starts no thread).
  std::vector<pid_t> jobs;
  for (int k = 0; k < kKillsPerBatch; ++k) {
    const fs::path folder = work.path() / ("kill" + std::to_string(k));
    fs::create_directories(folder);
    jobs.push_back(ForkChild([folder, kill = kills[k]] {
      std::ofstream(folder / "outcome") << KillAndStartAgain(folder, kill);
      return true;
    }));
  }
  int afterPayment = 0;
  for (int k = 0; k < kKillsPerBatch; ++k) {
    const fs::path folder = work.path() / ("kill" + std::to_string(k));
    const std::string job = ChildEnd(jobs[k]);
    const std::string outcome = job.empty() ? ReadText(folder / "outcome") : job;
    EXPECT_EQ(outcome, "") << "kill " << k << " at frame " << kills[k].frame << " +" << kills[k].microseconds
                           << " us";
    const std::string paid = ReadText(folder / "paid-count");
    afterPayment += !paid.empty() && paid != "0" ? 1 : 0;
  }
  std::printf("%d kills, %d after a purchase was shown as paid\n", kKillsPerBatch, afterPayment);
}

INSTANTIATE_TEST_SUITE_P(TwentyBatches, KilledWholeGame, ::testing::Range(0, 20));

}  // namespace
}  // namespace e2e
