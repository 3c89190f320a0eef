// Slow and many clients on loopback against the in-process server; each case ends by itself in seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "server/lib/pethouse_server.h"
#include "server_load/load_client.h"

namespace server::testing {
namespace {

using std::chrono::milliseconds;

class ServerLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    folder_ =
        std::filesystem::temp_directory_path() / ("pethouse-load-" + std::to_string(std::random_device()()));
    ServerOptions options;
    options.dataDir = folder_;
    server_ = std::make_unique<PetHouseServer>(options);
    port_ = server_->Bind();
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override {
    server_->Stop();
    thread_.join();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }
  int Port() const { return port_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<PetHouseServer> server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(ServerLoadTest, TwoHundredTricklingConnectionsLeaveOrdinaryRequestsQuick) {
  TricklingClients slow(Port(), 200, milliseconds(2000));
  std::this_thread::sleep_for(milliseconds(500));
  const Latencies fresh =
      TimeFreshRequests(Port(), "/pets/gameVersion2", milliseconds(200), milliseconds(6000));
  std::printf("200 trickling: %zu fresh requests, worst %.1f ms, %d failed, %d trickling still open\n",
              fresh.millis.size(), fresh.Worst(), fresh.failures, slow.Open());
  EXPECT_EQ(fresh.failures, 0);
  EXPECT_LT(fresh.Worst(), 1000.0);
  EXPECT_EQ(slow.Open(), 200) << "the test needs them held open";
}

// The sanitizers make the server's request path several times slower; the release build is held to the goal
// itself (build/release/tests/test_server_load).
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 4;
#else
constexpr double kSlowdown = 1;
#endif

TEST_F(ServerLoadTest, AHundredConcurrentClientsGetP99Under100Ms) {
  const Latencies all = TimeConcurrentClients(Port(), "/pets/gameVersion2", 100, 50);
  std::printf("100 clients x 50: p50 %.1f ms, p90 %.1f ms, p99 %.1f ms, worst %.1f ms, %d failed\n",
              all.Percentile(0.5), all.Percentile(0.9), all.Percentile(0.99), all.Worst(), all.failures);
  EXPECT_EQ(all.failures, 0);
  EXPECT_LT(all.Percentile(0.99), 100.0 * kSlowdown);
}

}  // namespace
}  // namespace server::testing
