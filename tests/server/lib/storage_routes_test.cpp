// The storage endpoint's files and the network-time page, as the set-up scene and the gardens fetch them.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/crypto/hex_text.h"
#include "server/lib/http_date.h"
#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Serves files from a folder the tests fill and a time page driven by the test clock, and checks
// both with GET requests. Adjust() runs inside Start() before the server is built, so the folder
// and its first files are ready in time; Write() can add more while the server runs. The version
// record lies encrypted on disk, so tests decrypt the reply before comparing it with kRecord.
// StoragePrefixTest does the same with other paths in the options.
class StorageRoutesTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override {
    std::filesystem::create_directories(data_.Path() / "storage");
    options.storageDir = data_.Path() / "storage";
    // The length is given because the bytes contain a zero; without it the text would end after
    // the first 4 of its 7 bytes.
    Write("banner", std::string("PK\x03\x04\0\x01\xff", 7));
    Write(std::string(kVersionRecordName), engine::crypto::EncryptHexText(kTestSecrets.dataKey, kRecord));
    // Lands beside the storage folder, not in it, as the file that the escaping names in the 404
    // test try to reach.
    Write("../secret", "outside");
  }

  void Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be fetched at once.
    std::ofstream(data_.Path() / "storage" / name, std::ios::binary) << bytes;
  }

  static constexpr const char* kRecord = "gameversion:18|status:1|city:3|data:18|xstatus:7";
};

TEST_F(StorageRoutesTest, PackagesAreServedByteForByte) {
  EXPECT_EQ(Get("/storage/Android33/banner"), std::string("PK\x03\x04\0\x01\xff", 7));
  std::string large(3u << 20, '\0');
  // The pattern runs 0, 138, 25 and so on, repeating every 251 bytes. That does not line up with
  // power-of-two blocks, so a lost or swapped block shows up.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 251);
  Write("items", large);
  Write("empty", "");
  EXPECT_EQ(Get("/storage/Android33/items"), large);
  EXPECT_EQ(Get("/storage/Android33/empty"), "") << "an empty file is answered, not left hanging";
  EXPECT_EQ(
      engine::crypto::DecryptHexText(kTestSecrets.dataKey, Get("/storage/Android33/bundleversionAndroid")),
      kRecord);
}

TEST_F(StorageRoutesTest, MissingFilesAndEscapingNamesAre404) {
  for (const char* path : {"/storage/Android33/icons", "/storage/Android33/..%2Fsecret",
                           "/storage/Android33/../secret", "/storage/Android33/%2E%2E%2Fsecret",
                           "/storage/Android33/.", "/storage/secret", "/storage/Android33/banner/x"}) {
    httplib::Result result = RawGet(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
    EXPECT_EQ(result->body.find("outside"), std::string::npos) << path;
  }
}

TEST_F(StorageRoutesTest, MaintenanceServesTheRecordWithStatusZero) {
  Context().operatorSettings.SetMaintenance(true);
  // Only the status field may change: xstatus also ends in "status" and must keep its 7.
  EXPECT_EQ(
      engine::crypto::DecryptHexText(kTestSecrets.dataKey, Get("/storage/Android33/bundleversionAndroid")),
      "gameversion:18|status:0|city:3|data:18|xstatus:7");
  EXPECT_EQ(Get("/storage/Android33/banner"), std::string("PK\x03\x04\0\x01\xff", 7));
  Context().operatorSettings.SetMaintenance(false);
  EXPECT_EQ(
      engine::crypto::DecryptHexText(kTestSecrets.dataKey, Get("/storage/Android33/bundleversionAndroid")),
      kRecord);
}

TEST_F(StorageRoutesTest, TimePageCarriesTheClockInItsDateHeader) {
  httplib::Result result = RawGet("/time");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->get_header_value("Date"), "Tue, 07 Jan 2025 21:05:03 GMT");
  // Adding 13 hours to 21:05:03 passes midnight, so the weekday and the date must change along
  // with the hour.
  Context().operatorSettings.SetTimeOffsetSeconds(13 * 3600);
  EXPECT_EQ(RawGet("/time")->get_header_value("Date"), "Wed, 08 Jan 2025 10:05:03 GMT");
}

TEST_F(StorageRoutesTest, TimePageFailureSwitchAnswers500) {
  Context().operatorSettings.SetTimeFailure(true);
  httplib::Result result = RawGet("/time");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 500);
  EXPECT_FALSE(result->has_header("Date"));
}

class StoragePrefixTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override {
    std::filesystem::create_directories(data_.Path() / "files");
    std::ofstream(data_.Path() / "files" / "food") << "food package";
    options.storageDir = data_.Path() / "files";
    options.storagePrefix = "/cdn/v1.0";
    options.timePath = "/clock/now";
  }
};

TEST_F(StoragePrefixTest, PathsFollowTheSettings) {
  EXPECT_EQ(Get("/cdn/v1.0/Android33/food"), "food package");
  // The dot in the prefix must match only a dot; read as a regular expression it would accept v1x0
  // as well.
  EXPECT_EQ(RawGet("/cdn/v1x0/Android33/food")->status, 404);
  EXPECT_EQ(RawGet("/storage/Android33/food")->status, 404);
  EXPECT_EQ(RawGet("/clock/now")->get_header_value("Date"), HttpDate(kStartTime));
}

}  // namespace
}  // namespace server::testing
