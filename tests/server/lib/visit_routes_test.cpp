// The visit's paths: the availability record, the random pick by versions, and the download byte for
// byte; a player without a save can be neither checked nor downloaded.
#include <gtest/gtest.h>

#include <set>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Sets up four signed-up players, saves for three of them and one for "tobble", then asks the
// visit routes about them over HTTP. The saves differ in game version and content version, and
// "dan" has none, so each test can tell a refusal from an answer by picking a name. The expected
// texts depend on exactly this set of saves.
class VisitRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    for (const char* name : {"ann", "bea", "cid", "dan"})
      ASSERT_EQ(SignUp(name, "pw", std::string(name) + "@example.com"), "yaexiste:Adelante");
    Store("bea", "102.0", "7");
    Store("cid", "103.0", "7");  // a newer game than the sender's
    // The empty content version is what the availability test expects to come back as
    // bundleVersion:0.
    Store("ann", "102.0", "");   // an upload without a content version
    Store("tobble", "101.0", "0");
  }
  void Store(const std::string& name, const std::string& game, const std::string& bundle) {
    Context().saves.Store(name, {SaveOf(name), game, bundle, Now(), "test"});
  }
};

TEST_F(VisitRoutesTest, TheAvailabilityRecordGivesTheStoredVersions) {
  struct Case {
    const char* visiting;
    const char* body;
  };
  const Case cases[] = {{"Bea", "version:102.0|bundleVersion:7"},
                        {"ann", "version:102.0|bundleVersion:0"},
                        {"dan", "No se encontro jugador"},
                        {"nobody", "No se encontro jugador"}};
  for (const Case& c : cases) EXPECT_EQ(Post("/pets/checkvisitorsd2", {{"visiting", c.visiting}}), c.body);
}

TEST_F(VisitRoutesTest, TheRandomPickIsAnotherPlayerWithASaveTheSendersGameCanShow) {
  std::set<std::string> picked;
  // If both candidates are equally likely, 40 picks miss one of them about twice in a trillion
  // runs.
  for (int i = 0; i < 40; ++i) {
    const std::string body = PostAs("ann", "/pets/randomVisit",
                                    {{"username", "ann"}, {"gameVersion", "102.0"}, {"bundleVersion", "7"}});
    ASSERT_EQ(body.rfind("usuario:", 0), 0u) << body;
    const std::size_t key = body.find("|key:");
    ASSERT_NE(key, std::string::npos);
    EXPECT_FALSE(Decrypt(body.substr(key + 5)).empty());
    // "usuario:" has 8 characters and "|key:" has 5: in "usuario:bea|key:..." the bar is at 11, so
    // the name is the 3 characters from 8 and the encrypted key starts at 16.
    picked.insert(body.substr(8, key - 8));
  }
  EXPECT_EQ(picked, (std::set<std::string>{"bea", "Tobble"}))
      << "never the sender, a player without a save, or a newer game";
  struct Case {
    const char* asker;
    Fields fields;
  };
  const Case refused[] = {
      {"bea", {{"username", "ann"}, {"gameVersion", "102.0"}, {"bundleVersion", "7"}}},  // not ann's log-in
      {"dan", {{"username", "dan"}, {"gameVersion", "1.0"}, {"bundleVersion", "0"}}},    // no home that old
  };
  for (const Case& c : refused) EXPECT_EQ(PostAs(c.asker, "/pets/randomVisit", c.fields), "error");
}

TEST_F(VisitRoutesTest, TheDownloadIsTheStoredTextAndWantsSomeLogIn) {
  EXPECT_EQ(PostAs("dan", "/pets/getvisitedhomev7", {{"username", "Bea"}}), SaveOf("bea"));
  struct Case {
    const char* asker;
    const char* visited;
  };
  // The first two cases are logged in but name someone without a save; the last names a stored
  // save and sends no session cookie, so only the missing log-in can refuse it.
  for (const Case& c : {Case{"dan", "dan"}, Case{"dan", "nobody"}, Case{nullptr, "bea"}}) {
    const httplib::Result result =
        RawPost("/pets/getvisitedhomev7", {{"username", c.visited}}, c.asker ? SessionCookieOf(c.asker) : "");
    ASSERT_TRUE(result);
    EXPECT_NE(result->status, 200) << c.visited;
  }
}

}  // namespace
}  // namespace server::testing
