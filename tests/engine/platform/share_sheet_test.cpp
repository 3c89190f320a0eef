// The share stand-in: it keeps and logs a request for a file that exists, refuses one without a file, and a
// failing handler's refusal reaches the caller.
#include "engine/platform/share_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/base/log.h"
#include "tests/support/scoped_hooks.h"

namespace engine {
namespace {

// Sends share requests for a small temporary file and checks the result together with the last
// request kept. That request is global, so it is forgotten before and after each test; an empty
// one at the end therefore proves that the test stored nothing. The process number in the file
// name keeps parallel runs apart.
class ShareSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetShareRequests();
    file_ = std::filesystem::temp_directory_path() / ("share_" + std::to_string(::getpid()) + ".png");
    std::ofstream(file_) << "png";
  }
  void TearDown() override {
    std::filesystem::remove(file_);
    ForgetShareRequests();
  }
  ShareRequest Request() const { return {file_, "image/png", "my pet", "Share photo"}; }
  std::filesystem::path file_;
};

TEST_F(ShareSheet, TheStandInKeepsAndLogsTheRequest) {
  LogCapture log;
  ASSERT_TRUE(Share(Request()));
  const std::optional<ShareRequest> kept = LastShareRequest();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->file, file_);
  EXPECT_EQ(kept->type, "image/png");
  EXPECT_EQ(kept->text, "my pet");
  EXPECT_EQ(kept->chooserTitle, "Share photo");
  EXPECT_EQ(log.Count(file_.string()), 1);
}

TEST_F(ShareSheet, ARequestWithoutItsFileIsRefused) {
  ShareRequest missing = Request();
  // First a path where no file exists, then an empty path: both must be refused.
  missing.file = file_.string() + ".gone";
  EXPECT_FALSE(Share(missing));
  missing.file.clear();
  EXPECT_FALSE(Share(missing));
  EXPECT_FALSE(LastShareRequest());
}

TEST_F(ShareSheet, AFailingHandlerRefusesAndKeepsNothing) {
  // The file does exist here, so the refusal can only come from the handler, and the request must
  // not be kept despite being well formed.
  const testing::ScopedShareHandler failing([](const ShareRequest&) { return false; });
  EXPECT_FALSE(Share(Request()));
  EXPECT_FALSE(LastShareRequest());
}

}  // namespace
}  // namespace engine
