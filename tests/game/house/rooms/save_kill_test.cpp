// A process killed at any moment of a save leaves the previous or the new save text, never a broken one.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "tests/game/house/rooms/house_scene_fixture.h"

namespace game::testing {
namespace {

using KilledSave = HouseSceneTest;

TEST_F(KilledSave, TheStoredSaveIsAlwaysWholeAfterAKillAtAnyMoment) {
  SAVEDATA first = FullSave(40, 60);
  first.ActualRoom = 3;
  MatchRunState(first);
  GameServices::Prefs().SetString(kSaveDataKey, SaveText(first));
  GameServices::Stop();

  // Runs saves one after another, each with a different coin balance, until the process is killed;
  // says so on `ready` once the first has gone through, so a loaded machine cannot starve the kills.
  const auto saveForever = [&](int ready) {
    try {
      engine::Log::SetQuiet(true);
      GameServices::Start(root);
      DataInicialization& house = OpenHouseForChild(first);
      for (std::int32_t coins = DataInicialization::coins() + 1;; ++coins) {
        DataInicialization::coins() = coins;
        house.GuardarJuego();
        if (ready >= 0) {
          const char done = 1;
          (void)!::write(ready, &done, 1);
          ::close(ready);
          ready = -1;
        }
      }
    } catch (...) {
    }
    ::_exit(3);
  };

  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> killAfterMs(0, 60);
  int killedWhileSaving = 0;
  std::int32_t lastCoins = first.Coins;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int trial = 0; trial < 30 && std::chrono::steady_clock::now() < deadline; ++trial) {
    SCOPED_TRACE(trial);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      saveForever(ready[1]);
    }
    ::close(ready[1]);
    pollfd firstSave{.fd = ready[0], .events = POLLIN, .revents = 0};
    ::poll(&firstSave, 1, 20000);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;

    GameServices::Start(root);
    SAVEDATA stored;
    ASSERT_NO_THROW(stored = StoredRecord());
    GameServices::Stop();
    // The last save that got through, whole: the previous one or a later one, never an older one.
    EXPECT_GE(stored.Coins, lastCoins);
    if (stored.Coins > lastCoins) ++killedWhileSaving;
    lastCoins = stored.Coins;
    SAVEDATA expected = first;
    expected.Coins = stored.Coins;
    EXPECT_EQ(stored, expected);
    if (HasFailure()) break;
  }
  EXPECT_GT(killedWhileSaving, 0) << "no kill came after a save went through";
  GameServices::Start(root);  // the fixture stops the services
}

}  // namespace
}  // namespace game::testing
