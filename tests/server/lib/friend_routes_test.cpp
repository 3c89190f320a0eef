// The friend list's paths: entries from the followed players' stored saves in their key order, the
// mutual mark, players without a save left out, and a follow list read only by its own account.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/crypto/hex_text.h"
#include "server/lib/admin_command.h"
#include "server/lib/follows.h"
#include "server/lib/friend_routes.h"
#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Members only, without the outer braces, because SaveOf takes this text as the inside of a save.
// PetName carries the three marks the record format uses ('|', ';' and ':'), so a server that
// copied it raw would break the entry apart. The two make-up keys are there to prove that such
// flags do not reach a friend entry.
constexpr const char* kBeaLook =
    R"("Genero":false,"Color":7,"Cabeza":3,"Orejas":12,"Cejas":28,"Ojos":54,"Nariz":31,"Boca":12,"Patron":4,)"
    R"("PetName":"Mo|chi;x:y","makeUpNariz":true,"SLMUKNariz":true)";

// Four accounts and the mascot, arranged so that each case has one owner: bea has a full save and
// follows ann back, cid has a save with only a pet name and does not follow back, and dan is
// followed but has no save. Tests read the lists over HTTP and use FollowStore for what HTTP does
// not show.
class FriendRoutesTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override {
    options.mascotSave = data_.Path() / "mascot.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything can read the file. The save names only Genero and Color; every other feature is
    // left for the server to fill in.
    std::ofstream(options.mascotSave)
        << R"({"username":"Tobble","PetName":"Tobble","Genero":true,"Color":3})";
  }
  void SetUp() override {
    ServerFixture::SetUp();
    for (const char* name : {"ann", "bea", "cid", "dan"})
      ASSERT_EQ(SignUp(name, "pw", std::string(name) + "@example.com"), "yaexiste:Adelante");
    // Only bea and cid upload. Giving dan a save here would change the entry count in the list
    // test and the empty fields in the single-record test.
    ASSERT_EQ(Upload("/pets/SavePlayerDataActual", "bea", SaveOf("bea", kBeaLook)), "OK");
    ASSERT_EQ(Upload("/pets/SavePlayerDataActual", "cid", SaveOf("cid", R"("PetName":"Cub")")), "OK");
    // Follows go straight into the database, in the order the list test expects them back. The
    // mascot comes before them because sign-up already made each account follow it.
    FollowStore follows(Context().db);
    for (const char* other : {"bea", "cid", "dan"}) ASSERT_TRUE(follows.Follow("ann", other));
    ASSERT_TRUE(follows.Follow("bea", "ann"));
  }
  // Decrypts a list reply and cuts it at each ';', dropping the mark. Text after the last ';'
  // would not be returned, so the check on the final character is what catches an unfinished
  // entry.
  std::vector<std::string> Entries(const std::string& body) {
    std::vector<std::string> entries;
    std::string plain = Decrypt(body);
    EXPECT_EQ(plain.back(), ';') << "every entry is followed by ';'";
    // With "a;b;" the first pass finds end 1 and keeps "a", the second starts at 2, finds 3 and
    // keeps "b", and the third finds nothing from 4 on and stops.
    for (std::size_t at = 0, end; (end = plain.find(';', at)) != std::string::npos; at = end + 1)
      entries.push_back(plain.substr(at, end - at));
    return entries;
  }
};

TEST_F(FriendRoutesTest, TheFollowListHoldsEveryFollowedPlayerWithASaveInFollowOrder) {
  // The form says "Ann" while the cookie belongs to "ann", so the owner check has to accept a
  // difference in case.
  const std::vector<std::string> entries =
      Entries(PostAs("ann", "/pets/getfollowingusersv3", {{"usernamePost", "Ann"}}));
  ASSERT_EQ(entries.size(), 3u) << "the mascot, bea and cid; dan has no save";
  // Ids are given out by the database, so they are looked up by name instead of being written into
  // the expected text.
  const auto id = [&](const char* name) {
    return std::to_string(FollowStore(Context().db).Player(name)->id);
  };
  // Features missing from a save that exists are written as 0, and Genero true becomes T. The
  // mascot does not follow ann, hence mutualidad 0.
  EXPECT_EQ(entries[0],
            "ID:" + id("tobble") +
                "|genero:T|color:3|cabeza:0|orejas:0|cejas:0|ojos:0|nariz:0|boca:0|patron:0|"
                "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:0|Siguiendo:Tobble|nombre:Tobble");
  // Siguiendo holds the account name and nombre the pet's name with the marks taken out:
  // "Mo|chi;x:y" becomes "Mochixy". Mutualidad is 1 because bea follows ann too.
  EXPECT_EQ(entries[1],
            "ID:" + id("bea") +
                "|genero:F|color:7|cabeza:3|orejas:12|cejas:28|ojos:54|nariz:31|boca:12|patron:4|"
                "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:1|Siguiendo:bea|nombre:Mochixy");
  EXPECT_NE(entries[2].find("|mutualidad:0|Siguiendo:cid|nombre:Cub"), std::string::npos) << entries[2];
  // The search text lacks its first letter so that it matches the key with a small or a capital M.
  for (const std::string& entry : entries)
    EXPECT_EQ(entry.find("akeUpNariz"), std::string::npos) << "never marked complete: " << entry;
}

TEST_F(FriendRoutesTest, AListIsReadOnlyByItsOwnAccountsLogIn) {
  struct Case {
    const char* asker;  // whose cookie, none without
    const char* named;
    // Null means the body is not compared in the loop; only the status is.
    const char* body;
  };
  const Case cases[] = {{nullptr, "ann", "error"},
                        {"bea", "ann", "error"},
                        {"ann", "nobody", "error"},
                        {"dan", "dan", nullptr}};
  for (const Case& c : cases) {
    // RawPost is used so the status is visible: a refused list is still a 200, and only the word
    // "error" tells it apart.
    const httplib::Result result = RawPost("/pets/getfollowingusersv3", {{"usernamePost", c.named}},
                                           c.asker ? SessionCookieOf(c.asker) : "");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    if (c.body) {
      EXPECT_EQ(result->body, c.body) << c.named;
    }
  }
  // dan follows only the mascot (every new account does); without it, no friends.
  ASSERT_TRUE(FollowStore(Context().db).Unfollow("dan", "tobble"));
  EXPECT_EQ(PostAs("dan", "/pets/getfollowingusersv3", {{"usernamePost", "dan"}}), "no friends");
}

TEST_F(FriendRoutesTest, OneUsersRecordIsPlainAndWantsSomeLogIn) {
  struct Case {
    const char* user;
    const char* part;
  };
  // A player without a save gets empty fields ("|cabeza:|"), not the zeros that a save with
  // missing features gives. An unknown name is answered with an empty record, not an error.
  const Case cases[] = {
      {"bea", "|Siguiendo:bea|nombre:Mochixy"}, {"dan", "|cabeza:|"}, {"nobody", "|Siguiendo:|nombre:"}};
  for (const Case& c : cases) {
    const std::string body = PostAs("cid", "/pets/getdatauserv2", {{"user", c.user}});
    EXPECT_NE(body.find(c.part), std::string::npos) << body;
    // This path sends one record, readable without Decrypt and without the ';' that ends each
    // entry of a list.
    EXPECT_NE(body.back(), ';');
    EXPECT_EQ(body.find("makeUpNariz"), std::string::npos);
  }
  EXPECT_NE(PostAs("cid", "/pets/getdatauserv2", {{"user", "dan"}}).find("|nombre:dan"), std::string::npos)
      << "a player without a pet still has a name on the tile";
  // Without a cookie this path refuses by status, unlike the list path, which answers 200 with
  // "error".
  const httplib::Result anonymous = RawPost("/pets/getdatauserv2", {{"user", "bea"}});
  ASSERT_TRUE(anonymous);
  EXPECT_NE(anonymous->status, 200);
}

TEST_F(FriendRoutesTest, TheMascotIsBuiltInAndCannotBeSignedUpOrLoggedInto) {
  const std::optional<StoredSave> save = Context().saves.Find("tobble");
  ASSERT_TRUE(save);
  EXPECT_NE(engine::crypto::DecryptHexText(kTestSecrets.dataKey, save->text).find("\"username\":\"Tobble\""),
            std::string::npos);
  EXPECT_NE(SignUp("Tobble", "pw", "t@example.com"), "yaexiste:Adelante");
  for (const char* password : {"!", "", "tobble"}) EXPECT_EQ(LogIn("Tobble", password), "Login fallido");
}

TEST_F(FriendRoutesTest, TheAdminCommandFollowsAndUnfollows) {
  // gtest calls TearDown again after the body, so the fixture must bear a second call. From here
  // on Context() must not be used, which is why the checks below open their own Database.
  TearDown();  // the command opens the database itself
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  const std::string data = (data_.Path() / "db").string();
  // The rows share one database and run in order: ann's first unfollow of cid succeeds and the
  // repeat returns 1 because nothing is left to remove. Code 1 is a request that cannot be carried
  // out, code 2 a command with an argument missing.
  const Case cases[] = {
      {{"--data", data, "follow", "dan", "Bea"}, 0},   {{"--data", data, "follow", "dan", "nobody"}, 1},
      {{"--data", data, "follow", "dan", "dan"}, 1},   {{"--data", data, "unfollow", "ann", "cid"}, 0},
      {{"--data", data, "unfollow", "ann", "cid"}, 1}, {{"--data", data, "follow", "dan"}, 2}};
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunAdminCommand(c.args, out, err), c.code) << c.args[3] << " " << err.str();
  }
  Database db(DatabaseFile(data_.Path() / "db"));
  std::vector<std::string> dans;
  for (const FollowedPlayer& player : FollowStore(db).FollowedBy("dan")) dans.push_back(player.displayName);
  // The follow typed as "Bea" is listed under the account's own spelling, after the mascot
  // followed at sign-up.
  EXPECT_EQ(dans, (std::vector<std::string>{"Tobble", "bea"}));
  // Ann followed the mascot, bea, cid and dan; taking cid away leaves three, and the failed repeat
  // takes no more.
  EXPECT_EQ(FollowStore(db).FollowedBy("ann").size(), 3u);
}

}  // namespace
}  // namespace server::testing
