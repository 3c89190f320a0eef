// Slow and many clients on loopback against the in-process server, and bursts of the largest bodies
// against the server program; each case ends by itself in seconds.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "server/lib/pethouse_server.h"
#include "server/server_process.h"
#include "server_load/load_client.h"

namespace server::testing {
namespace {

using std::chrono::milliseconds;

// Puts the server under many simultaneous loopback connections and checks how fast it answers,
// which connections it closes and how much memory it holds. The fixtures built on this class run
// the server on a thread of the test process, in a temporary folder, and a derived fixture changes
// the connection limits through Adjust before the server is built. The memory cases start the
// server as a separate process instead, so that its resident size leaves out the clients' own
// threads and buffers. They warm it up, take an idle reading, send the burst, and hold the peak
// and a later reading to limits.
class ServerLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    folder_ =
        std::filesystem::temp_directory_path() / ("pethouse-load-" + std::to_string(std::random_device()()));
    ServerOptions options;
    options.dataDir = folder_;
    // The limits are changed before the constructor gets the options. The call stands in SetUp and
    // not in a constructor, because there it would not reach the override of a derived fixture.
    Adjust(options.connections);
    server_ = std::make_unique<PetHouseServer>(options);
    // The port is known before the thread starts, so the tests can use it as soon as SetUp
    // returns.
    port_ = server_->Bind();
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override {
    // The order matters: join waits for Run to return, so Stop comes first; the server is
    // destroyed only once its thread has left it, and its data folder goes last.
    server_->Stop();
    thread_.join();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }
  virtual void Adjust(ConnectionLimits&) {}
  int Port() const { return port_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<PetHouseServer> server_;
  std::thread thread_;
  int port_ = 0;
};

// Deadlines far past the test, so the trickling connections stay open through it.
class HeldOpenLoadTest : public ServerLoadTest {
  void Adjust(ConnectionLimits& limits) override {
    // The test lasts about 6.5 s, half a second of settling and 6 s of timing, so a deadline of 60
    // s cannot close a connection within it.
    limits.headDeadline = milliseconds(60000);
    limits.requestDeadline = milliseconds(60000);
  }
};

TEST_F(HeldOpenLoadTest, TwoHundredTricklingConnectionsLeaveOrdinaryRequestsQuick) {
  TricklingClients slow(Port(), 200, milliseconds(2000));
  // Gives the slow connections time to be open before the first ordinary request is timed.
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
// Multiplies the latency limit below: 100 ms in an ordinary build, 400 ms under the address
// sanitizer.
constexpr double kSlowdown = 1;
#endif

TEST_F(ServerLoadTest, AHundredConcurrentClientsGetP99Under100Ms) {
  // 100 clients with 50 requests each make 5 000 requests, so the 99th percentile leaves room for
  // about 50 slower ones.
  const Latencies all = TimeConcurrentClients(Port(), "/pets/gameVersion2", 100, 50);
  std::printf("100 clients x 50: p50 %.1f ms, p90 %.1f ms, p99 %.1f ms, worst %.1f ms, %d failed\n",
              all.Percentile(0.5), all.Percentile(0.9), all.Percentile(0.99), all.Worst(), all.failures);
  EXPECT_EQ(all.failures, 0);
  EXPECT_LT(all.Percentile(0.99), 100.0 * kSlowdown);
}

// The thresholds lowered from seconds to about one, so the closing shows within the test.
class SlowClientLoadTest : public ServerLoadTest {
  void Adjust(ConnectionLimits& limits) override {
    // The test watches for about 4.8 s, 300 ms and then 4.5 s, so both the 1.5 s for a head and
    // the 1 s of grace for a body run out well inside it.
    limits.headDeadline = milliseconds(1500);
    limits.bodyGrace = milliseconds(1000);
    limits.minBodyBytesPerSecond = 100;
  }
};

// Each side of the test holds 2 000 sockets, both in this process.
bool EnoughFilesFor(rlim_t files) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  // Only the soft limit is raised, and only as far as the hard one permits, which needs no
  // privilege. It stays raised for the rest of the process.
  if (limit.rlim_cur < files && limit.rlim_max >= files) {
    limit.rlim_cur = files;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  // Reads the limit again instead of relying on setrlimit, so a refused change comes out as false.
  return getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= files;
}

TEST_F(SlowClientLoadTest, TwoThousandTricklingConnectionsAreClosedAndHoldNobodyUp) {
  // The two sides need 4 000 sockets together; 6 000 leaves room for other descriptors. A machine
  // that cannot give them skips the test, since that says nothing about the server.
  if (!EnoughFilesFor(6000)) GTEST_SKIP() << "needs 6 000 open files";
  TricklingClients heads(Port(), 1000, milliseconds(2000));
  // These clients have a complete head that announces 3 000 body bytes, so it is the body's
  // minimum rate that applies to them and not the head deadline.
  TricklingClients bodies(Port(), 1000, milliseconds(2000), FormRequestHead("/pets/loginv2", "3000"));
  std::this_thread::sleep_for(milliseconds(300));
  const Latencies fresh =
      TimeFreshRequests(Port(), "/pets/gameVersion2", milliseconds(100), milliseconds(4500));
  std::printf("2000 trickling: %zu fresh requests, worst %.1f ms, %d failed; closed %d heads, %d bodies\n",
              fresh.millis.size(), fresh.Worst(), fresh.failures, heads.Closed(), bodies.Closed());
  EXPECT_EQ(fresh.failures, 0);
  EXPECT_LT(fresh.Worst(), 1000.0);
  EXPECT_EQ(heads.Closed(), 1000) << "a head not delivered within its deadline";
  EXPECT_EQ(bodies.Closed(), 1000) << "a body slower than the minimum rate";
}

// The resident size of a process, in bytes: now ("VmRSS") or its peak ("VmHWM").
std::size_t ResidentBytes(pid_t pid, const std::string& field = "VmRSS") {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon keeps a longer field name with the same beginning from matching. stoull skips the
    // blanks and stops at the unit: "VmRSS:  2048 kB" gives 2048, times 1024 is 2 097 152 bytes.
    if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  // Reached when the process is gone or its status has no such field.
  return 0;
}

double MiB(std::size_t bytes) {
  return static_cast<double>(bytes) / (1 << 20);
}

// `connections` at once, each sending one body of `bytes` to the path and reading its status.
void SendBodies(int port, const std::string& path, std::size_t bytes, int connections) {
  // The text before the filler is 24 characters long, so 1 000 bytes asked for means 976 letters.
  // `bytes` must be at least 24, or the subtraction wraps round.
  const std::string body = "fname=nobody&key=x&data=" + std::string(bytes - 24, 'a');
  std::vector<std::thread> senders;
  for (int i = 0; i < connections; ++i) {
    // The threads share one body by reference, which holds because all are joined before this
    // function returns.
    senders.emplace_back([&] {
      RawConnection connection(port);
      std::string head = FormRequestHead(path, std::to_string(body.size()));
      if (connection.Send(head) && connection.Send(body)) connection.ReadStatus(std::chrono::seconds(30));
    });
  }
  for (std::thread& sender : senders) sender.join();
}

// The sanitizers' allocator keeps freed blocks in quarantine; for this test it keeps few, and gives
// memory back as the system allocator does, so what is measured is the server's own holding.
void AllocatorReturnsMemoryLikeTheSystemOne() {
#if defined(__SANITIZE_ADDRESS__)
  const char* given = std::getenv("ASAN_OPTIONS");
  // The value is copied before setenv, which may invalidate the pointer getenv gave. The new
  // settings come last, so they win over the same ones given earlier.
  const std::string options = std::string(given ? given : "") +
                              ":quarantine_size_mb=4:thread_local_quarantine_size_kb=64:"
                              "allocator_release_to_os_interval_ms=100";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
#endif
}

TEST(ServerMemoryTest, BurstsOfTheLargestBodiesLeaveTheServerSmallAndItGivesTheMemoryBack) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pethouse-memory-" + std::to_string(std::random_device()()));
  // Must come before the server starts: the sanitizer reads its options at program start, so this
  // process keeps its own.
  AllocatorReturnsMemoryLikeTheSystemOne();
  ServerProcess process;
  const std::optional<int> port = process.StartOnFreePort(folder);
  ASSERT_TRUE(port);
  // A few small requests first, so that the idle reading includes what the server allocates on
  // first use.
  SendBodies(*port, "/pets/loginv2", 1000, 20);
  std::this_thread::sleep_for(milliseconds(1000));
  const std::size_t idle = ResidentBytes(process.Pid());
  struct Case {
    const char* path;
    std::size_t bytes;
  };
  for (const Case& c :
       {Case{"/pets/loginv2", kFormBodyBytes}, Case{"/pets/uploadpet", kFormBodyBytes},
        Case{"/pets/SPD3Actual", kSaveBodyBytes}, Case{"/pets/SavePlayerDataActual", kSaveBodyBytes}}) {
    const auto start = std::chrono::steady_clock::now();
    SendBodies(*port, c.path, c.bytes, 120);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // VmHWM is the highest size since the process started, so each case's peak also covers the
    // cases before it.
    const std::size_t peak = ResidentBytes(process.Pid(), "VmHWM");
    std::this_thread::sleep_for(milliseconds(1000));
    const std::size_t after = ResidentBytes(process.Pid());
    std::printf("120 x %zu bytes to %s in %.1f s: peak %.1f MiB, a second after %.1f MiB (idle %.1f MiB)\n",
                c.bytes, c.path, seconds, MiB(peak), MiB(after), MiB(idle));
    EXPECT_LT(peak, std::size_t{256} << 20) << c.path;
    // Measured against this run's own idle size: from 20 MiB idle, the server must be back under
    // 40 MiB.
    EXPECT_LT(after, 2 * idle) << c.path;
  }
  EXPECT_EQ(httplib::Client("127.0.0.1", *port).Get("/pets/gameVersion2")->body, "102.0");
  process.Stop();
  std::filesystem::remove_all(folder);
}

// `connections` at once, each downloading the package whole; the bytes each received past the head.
std::vector<std::size_t> DownloadAtOnce(int port, const std::string& path, int connections) {
  std::vector<std::size_t> received(static_cast<std::size_t>(connections), 0);
  std::vector<std::thread> downloads;
  for (int i = 0; i < connections; ++i) {
    // `i` is copied because the loop goes on changing it. Each thread writes only its own element
    // of a vector that is never resized, so no lock is needed.
    downloads.emplace_back([&, i] {
      RawConnection connection(port);
      if (!connection.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"))
        return;
      std::string head;
      std::size_t body = 0;
      char buffer[65536];
      for (;;) {
        // The request asks for the connection to be closed, so the end of the stream marks the end
        // of the body. An error ends the loop too and leaves a short count, which the caller's
        // comparison shows.
        const ssize_t got = recv(connection.Descriptor(), buffer, sizeof buffer, 0);
        if (got <= 0) break;
        // The head may arrive in pieces, so it is gathered until its blank line. If that starts at
        // 196 in a first read of 65 536 bytes, 65 336 belong to the body; later reads are only
        // counted.
        if (head.find("\r\n\r\n") == std::string::npos) {
          head.append(buffer, static_cast<std::size_t>(got));
          const std::size_t end = head.find("\r\n\r\n");
          if (end != std::string::npos) body = head.size() - end - 4;
        } else {
          body += static_cast<std::size_t>(got);
        }
      }
      received[static_cast<std::size_t>(i)] = body;
    });
  }
  for (std::thread& download : downloads) download.join();
  return received;
}

// The package goes out from the file by the system: 120 downloads at once hold none of it in the server.
TEST(ServerMemoryTest, ABurstOfDownloadsOfALargePackageLeavesTheServerSmall) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("pethouse-downloads-" + std::to_string(std::random_device()()));
  constexpr std::size_t kPackageBytes = 8u << 20;
  std::filesystem::create_directories(folder / "storage");
  std::string package(kPackageBytes, '\0');
  // The fixed seed gives the same package in every run, and random bytes leave compression nothing
  // to gain.
  std::mt19937 random(7);
  for (char& byte : package) byte = static_cast<char>(random());
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before the server starts.
  std::ofstream(folder / "storage" / "items", std::ios::binary) << package;
  ServerProcess process;
  const std::optional<int> port = process.StartOnFreePort(folder / "data", folder / "storage");
  ASSERT_TRUE(port);
  DownloadAtOnce(*port, "/storage/Android33/items", 2);
  std::this_thread::sleep_for(milliseconds(500));
  const std::size_t idle = ResidentBytes(process.Pid());
  const std::vector<std::size_t> received = DownloadAtOnce(*port, "/storage/Android33/items", 120);
  const std::size_t peak = ResidentBytes(process.Pid(), "VmHWM");
  std::this_thread::sleep_for(milliseconds(1000));
  const std::size_t after = ResidentBytes(process.Pid());
  std::printf("120 downloads of %zu MiB at once: peak %.1f MiB, a second after %.1f MiB (idle %.1f MiB)\n",
              kPackageBytes >> 20, MiB(peak), MiB(after), MiB(idle));
  EXPECT_EQ(std::count(received.begin(), received.end(), kPackageBytes), 120) << "every download whole";
  // 120 copies of 8 MiB would take 960 MiB; the 64 MiB allowed above idle is the size of eight.
  EXPECT_LT(peak, idle + (64u << 20)) << "the downloads held the package's pages";
  EXPECT_LT(after, 2 * idle);
  process.Stop();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server::testing
