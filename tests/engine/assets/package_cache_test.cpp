// The package cache against a loopback server: download once, serve from disk, refuse damaged bytes.
#include "engine/assets/package_cache.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/time/task.h"
#include "tests/support/raw_zip.h"
#include "tests/support/serve_in_background.h"

namespace engine::assets {
namespace {

std::string MakePackage(std::string text) {
  PackageWriter writer;
  writer.Add(AssetInfo{"lang.txt", AssetKind::kText, {}, {}}, std::move(text));
  return writer.ToBytes();
}

class PackageCacheTest : public ::testing::Test {
 protected:
  // The order matters. The body is ready before the server thread can read it, and the port is
  // bound before the thread starts so that the url can name it. The process id and test name keep
  // folders apart when tests run side by side.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("pethouse-cache-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    body = MakePackage("hello");
    // The handler reads body at the time of the request, so a test can replace it before a Fetch
    // to change what is served. It runs on a server thread, which is why hits is atomic.
    server.Get("/Android33/data", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(body, "application/octet-stream");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = test_support::ServeInBackground(server);
    url = "http://127.0.0.1:" + std::to_string(port) + "/Android33/data";
    Resources::Reset();
  }
  // The server must be stopped before the join, which would otherwise wait for a thread that is
  // still serving. Resources is shared by the whole process, so it is reset here as well as in
  // SetUp.
  void TearDown() override {
    server.stop();
    thread.join();
    Resources::Reset();
    std::filesystem::remove_all(folder);
  }

  // The test thread drives the client by polling until the request completes. After 10 s the wait
  // ends with a failed check and an empty result, so a lost reply cannot hang the run.
  PackageResult Fetch(PackageCache& cache, int version) {
    auto completion = cache.Request(url, version);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!completion.done() && std::chrono::steady_clock::now() < deadline) {
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(completion.done());
    return completion.done() ? *completion.result() : PackageResult{};
  }

  std::filesystem::path folder;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string url;
  std::string body;
  std::atomic<int> hits{0};
  HttpClient http;
};

TEST_F(PackageCacheTest, DownloadsOnceAndServesTheSameVersionFromDisk) {
  {
    // The inner scope destroys this cache, so the one made after it starts with nothing loaded and
    // can find version 3 only on disk.
    PackageCache cache(folder, http);
    ASSERT_TRUE(cache.ready());
    auto first = Fetch(cache, 3);
    ASSERT_TRUE(first.Ok()) << first.error;
    EXPECT_EQ(first.package->ReadText("lang.txt"), "hello");
    EXPECT_EQ(Resources::Load("lang.txt", AssetKind::kText)->bytes, "hello");
    // Asked again while loaded: the same package, no download.
    auto again = Fetch(cache, 3);
    // The pointers are compared, so an equal second copy would not pass.
    EXPECT_EQ(again.package, first.package);
  }
  PackageCache restarted(folder, http);
  auto cached = Fetch(restarted, 3);
  ASSERT_TRUE(cached.Ok());
  EXPECT_EQ(hits, 1);
  // The version is part of the cache key. The url and bytes are the same, yet version 4 is
  // downloaded, which makes the second hit.
  auto newer = Fetch(restarted, 4);
  ASSERT_TRUE(newer.Ok());
  EXPECT_EQ(hits, 2);
}

TEST_F(PackageCacheTest, DamagedCacheEntryIsDiscardedAndFetchedAgain) {
  PackageCache cache(folder, http);
  ASSERT_TRUE(Fetch(cache, 1).Ok());
  // Without unloading, the next request would be answered by the package in memory and would not
  // read the file damaged below.
  cache.UnloadAll();
  const auto entry = cache.EntryPath(url, 1);
  std::filesystem::resize_file(entry, std::filesystem::file_size(entry) / 2);
  auto result = Fetch(cache, 1);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(hits, 2);
}

TEST_F(PackageCacheTest, TruncatedDownloadIsRefusedAndNothingIsStored) {
  // The shortened body goes out as a complete response of its own length, so the transfer succeeds
  // and the package check has to refuse it.
  body = body.substr(0, body.size() / 2);
  PackageCache cache(folder, http);
  auto result = Fetch(cache, 1);
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.error.find("damaged"), std::string::npos);
  EXPECT_FALSE(cache.IsCached(url, 1));
}

// A manifest value of another JSON type is the request's error, out of the poll as a result, never as an
// exception; the same bytes left in the cache are discarded and fetched again.
TEST_F(PackageCacheTest, WrongManifestTypeIsAPackageErrorFromTheDownloadAndTheCache) {
  body = test_support::PackageWithWrongManifestType();
  PackageCache cache(folder, http);
  PackageResult result;
  ASSERT_NO_THROW(result = Fetch(cache, 1));
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.error.find("damaged"), std::string::npos) << result.error;
  EXPECT_FALSE(cache.IsCached(url, 1));

  std::filesystem::create_directories(cache.EntryPath(url, 2).parent_path());
  // The bad bytes are put straight into the place of version 2, which has not been requested yet.
  // The temporary stream closes at the end of this statement, so the file is complete before Fetch
  // looks for it.
  std::ofstream(cache.EntryPath(url, 2), std::ios::binary) << test_support::PackageWithWrongManifestType();
  body = MakePackage("hello");
  ASSERT_NO_THROW(result = Fetch(cache, 2));
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(result.package->ReadText("lang.txt"), "hello");
  // One hit is the refused download of version 1 and the other is the new download of version 2.
  EXPECT_EQ(hits, 2);
}

TEST_F(PackageCacheTest, DeadServerIsAnError) {
  PackageCache cache(folder, http);
  url = "http://127.0.0.1:1/Android33/data";
  EXPECT_FALSE(Fetch(cache, 1).Ok());
}

TEST_F(PackageCacheTest, UnloadAndClearAll) {
  PackageCache cache(folder, http);
  auto result = Fetch(cache, 1);
  ASSERT_TRUE(result.Ok());
  // Unloading takes the assets out of Resources but keeps the file on disk, which only ClearAll
  // removes. The result still holds the package, so its state can be asked afterwards.
  cache.Unload(result.package);
  EXPECT_FALSE(result.package->loaded());
  EXPECT_FALSE(Resources::Load("lang.txt", AssetKind::kText));
  EXPECT_TRUE(cache.IsCached(url, 1));
  cache.ClearAll();
  EXPECT_FALSE(cache.IsCached(url, 1));
}

}  // namespace
}  // namespace engine::assets
