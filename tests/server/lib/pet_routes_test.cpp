// The creator's paths: the report is kept per account, the has-a-pet check follows the stored save,
// the pet upload stores a look once; refusals where the game reads no body are non-200 statuses.
#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Drives the pet creator's paths as the account pia and compares the replies with what the server
// stored. A creation report, an uploaded look and an uploaded save are separate records, and only
// the save counts as having a pet. The second fixture signs up the same account for tests that
// need a save but no look.
class PetRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("pia", "pw", "pia@example.com"), "yaexiste:Adelante");
  }
  // A complete upload form around the given token, so a test can spoil one field and know what
  // caused the refusal. The pet's name must stay last, because a later test replaces it through
  // back().
  Fields PetFields(const std::string& hash) {
    return {{"hash", hash},         {"cabezaPost", "3"}, {"bocaPost", "7"},      {"ojoPost", "53"},
            {"pestanaPost", "53"},  {"cejaPost", "2"},   {"generoPost", "True"}, {"colorPost", "11"},
            {"orejaPost", "4"},     {"patronPost", "0"}, {"narizPost", "9"},     {"usernamePost", "Pia"},
            {"nombrePost", "Пушок"}};
  }
};

TEST_F(PetRoutesTest, ReportIsKeptPerAccountWithItsFirstTime) {
  EXPECT_EQ(Post("/pets/updatepetcreation", {{"usernamePost", "Pia"}}), "OK");
  const std::int64_t first = Now();
  // The fixture's clock moves only the last report time; the first one stays. Pia and pia count as
  // one account, which gives two reports.
  Advance(60);
  EXPECT_EQ(Post("/pets/updatepetcreation", {{"usernamePost", "pia"}}), "OK");
  const auto creation = Context().petCreations.Find("pia");
  ASSERT_TRUE(creation);
  EXPECT_EQ(creation->firstReportedAt, first);
  EXPECT_EQ(creation->lastReportedAt, first + 60);
  EXPECT_EQ(creation->reports, 2);
}

TEST_F(PetRoutesTest, ReportOfAnUnknownOrBannedAccountIsRefusedWithAStatus) {
  // The ban comes before any report, so the account must end with no record at all.
  Context().accounts.SetBanned("pia", true);
  for (const char* name : {"nobody", "pia", ""}) {
    auto result = RawPost("/pets/updatepetcreation", {{"usernamePost", name}});
    ASSERT_TRUE(result);
    EXPECT_NE(result->status, 200) << name;
  }
  EXPECT_FALSE(Context().petCreations.Find("pia"));
}

TEST_F(PetRoutesTest, HasAPetOnlyOnceASaveIsStored) {
  EXPECT_EQ(Post("/pets/checkpetcreated", {{"usernamePost", "pia"}}), "0");
  // A report alone does not count as a pet, so the answer stays 0 until the save is uploaded.
  ASSERT_EQ(Post("/pets/updatepetcreation", {{"usernamePost", "pia"}}), "OK");
  EXPECT_EQ(Post("/pets/checkpetcreated", {{"usernamePost", "pia"}}), "0");
  ASSERT_EQ(Upload("/pets/SavePlayerDataActual", "pia", SaveOf("pia")), "OK");
  EXPECT_EQ(Post("/pets/checkpetcreated", {{"usernamePost", "Pia"}}), "1");
  EXPECT_EQ(Post("/pets/checkpetcreated", {{"usernamePost", "nobody"}}), "0");
}

TEST_F(PetRoutesTest, PetUploadStoresTheLookOnceAndRefusesABadToken) {
  auto bad = RawPost("/pets/uploadpet", PetFields("not-a-token"));
  ASSERT_TRUE(bad);
  EXPECT_NE(bad->status, 200);
  EXPECT_EQ(Post("/pets/uploadpet", PetFields(Token("pia"))), "OK");
  const auto look = Context().petCreations.Look("pia");
  ASSERT_TRUE(look);
  // The closing bar belongs to the search text: it pins the whole value, so 530 would not match.
  EXPECT_NE(look->find("ojoPost:53|"), std::string::npos);
  EXPECT_NE(look->find("generoPost:True|"), std::string::npos);
  // With a valid token a second look gets a readable answer, while a bad token is still refused by
  // status.
  EXPECT_EQ(Post("/pets/uploadpet", PetFields(Token("pia"))), "Mascota ya existe");
  auto spent = RawPost("/pets/uploadpet", PetFields("x"));
  ASSERT_TRUE(spent);
  EXPECT_NE(spent->status, 200);
}

}  // namespace
}  // namespace server::testing

namespace server::testing {
namespace {

class PetCreationRoadRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("pia", "pw", "pia@example.com"), "yaexiste:Adelante");
  }
};

TEST_F(PetCreationRoadRoutesTest, VersionOfTheStoredSaveOrError) {
  // An account without a save and an unknown account get the same answer.
  EXPECT_EQ(Post("/pets/checkvisitorsd", {{"visiting", "pia"}}), "Error");
  EXPECT_EQ(Post("/pets/checkvisitorsd", {{"visiting", "nobody"}}), "Error");
  ASSERT_EQ(Upload("/pets/SavePlayerDataActual", "pia", SaveOf("pia")), "OK");
  EXPECT_EQ(Post("/pets/checkvisitorsd", {{"visiting", "PIA"}}), "version:102.0|bundleVersion:18");
}

TEST_F(PetCreationRoadRoutesTest, DownloadGivesTheSaveByteExactAndRefusesWithAStatus) {
  // The body of a good reply is the save itself, so a refusal has to show in the status.
  auto noSave = RawPost("/pets/getpethome", {{"username", "pia"}, {"hash", Token("pia")}});
  ASSERT_TRUE(noSave);
  EXPECT_NE(noSave->status, 200);
  const std::string save = SaveOf("pia");
  ASSERT_EQ(Upload("/pets/SavePlayerDataActual", "pia", save), "OK");
  // The reply is compared with the uploaded text as it stands, without deciphering.
  EXPECT_EQ(Post("/pets/getpethome", {{"username", "pia"}, {"hash", Token("pia")}}), save);
  auto badToken = RawPost("/pets/getpethome", {{"username", "pia"}, {"hash", "nope"}});
  ASSERT_TRUE(badToken);
  EXPECT_NE(badToken->status, 200);
}

TEST_F(PetRoutesTest, LookValuesThatWouldBreakARecordAreRefusedAndThePetNameIsCleaned) {
  struct Case {
    const char* what;
    const char* field;
    std::string value;
    int status;
  };
  const std::vector<Case> cases = {
      {"a bar", "colorPost", "11|ID:1", 400},
      {"a semicolon", "cabezaPost", "3;4", 400},
      {"a key text", "narizPost", "nombre:Rex", 400},
      {"a line break", "generoPost", "True\nx", 400},
      {"an over-long value", "orejaPost", std::string(65, '4'), 400},
      {"a 300 kB colour", "colorPost", std::string(300'000, '1'), 413},
  };
  for (const Case& c : cases) {
    // Each case takes a fresh token, so the refusal comes from the value and not from a spent
    // token.
    Fields fields = PetFields(Token("pia"));
    for (auto& [name, value] : fields)
      if (name == c.field) value = c.value;
    const httplib::Result result = RawPost("/pets/uploadpet", fields, SessionCookieOf("pia"));
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, c.status) << c.what;
  }
  // None of the refused uploads may leave a look behind; the good upload below would otherwise be
  // told that the pet exists.
  EXPECT_FALSE(Context().petCreations.Look("pia"));

  Fields fields = PetFields(Token("pia"));
  // The name is cleaned where other values are refused. Bar, colon and semicolon go, leaving
  // RexnombreEvil with 13 characters, and 51 of the 100 letters after it fill the limit of 64.
  fields.back().second = "Rex|nombre:Evil;" + std::string(100, 'x');
  EXPECT_EQ(Post("/pets/uploadpet", fields), "OK");
  const auto stored = Context().db.QueryOne("SELECT pet_name FROM pet_looks WHERE account = 'pia'");
  ASSERT_TRUE(stored);
  EXPECT_EQ(TextOf((*stored)[0]), "RexnombreEvil" + std::string(51, 'x'));
}

}  // namespace
}  // namespace server::testing
