// The daily ad reward's paths: open until the account's reward of the day is reported, open again the
// next server day (the time page's offset moves it too), and only for the account's own log-in.
#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

class AdRewardRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("pia", "pw", "pia@example.com"), "yaexiste:Adelante");
    ASSERT_EQ(SignUp("leo", "pw", "leo@example.com"), "yaexiste:Adelante");
  }
  // The availability record, with its key checked to decrypt under the same phrase.
  std::string Valor(const std::string& asker) {
    const std::string record = Decrypt(PostAs(asker, "/pets/preconfadrew", {{"username", "pia"}}));
    const std::size_t key = record.find("|Llave:");
    EXPECT_NE(key, std::string::npos) << record;
    if (key == std::string::npos) return record;
    EXPECT_FALSE(Decrypt(record.substr(key + 7)).empty());
    return record.substr(0, key);
  }
};

TEST_F(AdRewardRoutesTest, TheRewardOfTheDayIsOpenUntilReportedAndOpensAgainTheNextDay) {
  EXPECT_EQ(Valor("pia"), "Valor:0");
  EXPECT_EQ(PostAs("pia", "/pets/upddarew", {{"usernamePost", "pia"}}), "OK");
  EXPECT_EQ(Valor("pia"), "Valor:1");
  EXPECT_EQ(PostAs("pia", "/pets/upddarew", {{"usernamePost", "Pia"}}), "OK")
      << "a second report is harmless";
  Advance(24 * 3600);
  EXPECT_EQ(Valor("pia"), "Valor:0");
  ASSERT_EQ(PostAs("pia", "/pets/upddarew", {{"usernamePost", "pia"}}), "OK");
  Context().operatorSettings.SetTimeOffsetSeconds(24 * 3600);
  EXPECT_EQ(Valor("pia"), "Valor:0") << "the network time's day";
}

TEST_F(AdRewardRoutesTest, AnUnknownAccountOrAnotherLogInIsRefused) {
  EXPECT_EQ(PostAs("pia", "/pets/preconfadrew", {{"username", "nobody"}}), "Error");
  EXPECT_EQ(PostAs("leo", "/pets/preconfadrew", {{"username", "pia"}}), "Error");
  const auto anonymous = RawPost("/pets/preconfadrew", {{"username", "pia"}});
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(anonymous->body, "Error");
  const auto foreign = RawPost("/pets/upddarew", {{"usernamePost", "pia"}}, SessionCookieOf("leo"));
  ASSERT_TRUE(foreign);
  EXPECT_NE(foreign->status, 200);
  EXPECT_EQ(Valor("pia"), "Valor:0") << "nothing was recorded";
}

}  // namespace
}  // namespace server::testing
