// The stored form of password digests.
#include "server/lib/password_hash.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Hashes password digests and checks them against stored texts, good and malformed. Each hash gets
// a new salt, so equal digests give different stored texts and only VerifyPasswordDigest can
// compare them.
TEST(PasswordHashTest, VerifiesOnlyTheSameDigest) {
  const std::string digest = "5f4dcc3b5aa765d61d8327deb882cf99";
  const std::string stored = HashPasswordDigest(digest);
  EXPECT_TRUE(VerifyPasswordDigest(digest, stored));
  EXPECT_FALSE(VerifyPasswordDigest("5f4b8f6bd4e0a74acfc348f41d3545ef", stored));
  EXPECT_FALSE(VerifyPasswordDigest("", stored));
  EXPECT_NE(HashPasswordDigest(digest), stored) << "each hash has its own salt";
}

TEST(PasswordHashTest, MalformedStoredFormsNeverVerify) {
  const std::string digest = "5f4dcc3b5aa765d61d8327deb882cf99";
  // A well-formed text has four parts split by dollar signs. These have none, a zero count, a part
  // that is not hex, another scheme or a missing part.
  for (const char* stored : {"", digest.c_str(), "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$10$zz$00",
                             "md5$1$00$00", "pbkdf2-sha256$10$00"}) {
    EXPECT_FALSE(VerifyPasswordDigest(digest, stored)) << stored;
  }
}

TEST(PasswordHashTest, DigestForm) {
  // The form is 32 lower-case hex digits; the third text has 31.
  EXPECT_TRUE(IsPasswordDigestForm("d47674ac2c7e54972b55dccb0338e717"));
  EXPECT_FALSE(IsPasswordDigestForm("D495655882F9D46F63A4F23FEACB0C09"));
  EXPECT_FALSE(IsPasswordDigestForm("d46f25f9c3417c303ff53e50008a70c"));
  EXPECT_FALSE(IsPasswordDigestForm("password"));
}

}  // namespace
}  // namespace server
