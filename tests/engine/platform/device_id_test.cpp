// The device identifier is made once per folder and kept across runs; a damaged file is replaced.
#include "engine/platform/device_id.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"

namespace engine {
namespace {

// Loads or creates an identifier in a temporary folder named after the running test, so the tests
// do not share files. SetUp clears what an interrupted run left behind but does not create the
// folder; tests that place a file in it create it first.
class DeviceIdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("pethouse-device-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(DeviceIdTest, IsMadeOnceAndKept) {
  // Neither the folder nor its parent exists yet, so the first call has to make both.
  const std::string first = LoadOrCreateDeviceId(folder_ / "data");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(LoadOrCreateDeviceId(folder_ / "data"), first);
  EXPECT_NE(LoadOrCreateDeviceId(folder_ / "other"), first);
}

TEST_F(DeviceIdTest, ADamagedFileIsReplacedAndLogged) {
  std::filesystem::create_directories(folder_);
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(folder_ / "device_id") << "half";
  LogCapture log;
  const std::string id = LoadOrCreateDeviceId(folder_);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(log.Contains("damaged"));
  EXPECT_EQ(LoadOrCreateDeviceId(folder_), id);
}

TEST_F(DeviceIdTest, AnUnwritableFolderStillGivesAnIdentifier) {
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "blocker") << "a file where a folder should be";
  LogCapture log;
  // The path names a plain file, so nothing can be stored under it; the identifier is still
  // returned and the failure is only logged.
  EXPECT_EQ(LoadOrCreateDeviceId(folder_ / "blocker").size(), 32u);
  EXPECT_TRUE(log.Contains("cannot keep"));
}

}  // namespace
}  // namespace engine
