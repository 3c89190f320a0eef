// Reports: recorded once a day per pair from the reporter's own log-in, answered with the encrypted record;
// refused for an unknown player, a self-report, a repeat or a claim without the log-in. Codes: every
// attempt recorded with the code trimmed, answered "OK".
#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Sends player reports and code attempts over HTTP, then reads the tables to see what was
// recorded. Report deciphers the reply and Count tells whether a row was added, because a refused
// report is also answered with a full record. The fixture's clock is moved by hand to test the
// daily limit.
class ReportRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("ann", "pw", "ann@example.com"), "yaexiste:Adelante");
    // The capital letter lets the tests see that the reply repeats the name as it was sent while
    // the table holds bob.
    ASSERT_EQ(SignUp("Bob", "pw", "bob@example.com", "device-2"), "yaexiste:Adelante");
  }
  std::string Report(const std::string& as, const std::string& reporter, const std::string& reported) {
    const Fields fields = {{"username", reporter}, {"reportedUser", reported}, {"devID", "device-1"}};
    // An empty first argument sends the report without a log-in; that reply is encrypted as well.
    return Decrypt(as.empty() ? Post("/pets/reportuser", fields) : PostAs(as, "/pets/reportuser", fields));
  }
  std::int64_t Count(const char* table) {
    return std::get<std::int64_t>(Context().db.QueryOne(std::string("SELECT COUNT(*) FROM ") + table)->at(0));
  }
};

TEST_F(ReportRoutesTest, AReportIsRecordedOnceADayPerPair) {
  EXPECT_EQ(Report("ann", "ann", "Bob"), "Resultado:exitoso|Usuario:Bob");
  const auto row =
      Context().db.QueryOne("SELECT reporter, reported, device, reported_at FROM player_reports");
  ASSERT_TRUE(row);
  EXPECT_EQ(std::get<std::string>(row->at(0)), "ann");
  EXPECT_EQ(std::get<std::string>(row->at(1)), "bob");
  EXPECT_EQ(std::get<std::string>(row->at(2)), "device-1");
  EXPECT_EQ(std::get<std::int64_t>(row->at(3)), Now());
  // 23 hours later the pair is still blocked, even with the name spelled bob. Two more hours make
  // 25 since the stored report, and the next one is accepted.
  Advance(23 * 3600);
  EXPECT_EQ(Report("ann", "ann", "bob"), "Resultado:error|Usuario:bob");
  EXPECT_EQ(Count("player_reports"), 1);
  Advance(2 * 3600);
  EXPECT_EQ(Report("ann", "ann", "Bob"), "Resultado:exitoso|Usuario:Bob");
  EXPECT_EQ(Count("player_reports"), 2);
}

TEST_F(ReportRoutesTest, RefusedReportsStoreNothing) {
  struct Case {
    const char* cookieOf;
    const char* reporter;
    const char* reported;
  } cases[] = {
      {"ann", "ann", "nobody"},  // unknown player
      {"ann", "ann", "ANN"},     // self-report
      {"", "ann", "bob"},        // no log-in
      {"bob", "ann", "bob"},     // another account's log-in
      {"ann", "", "bob"},        // no reporter
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since the reply alone does not show whose log-in was
    // used.
    SCOPED_TRACE(std::string(c.cookieOf) + " as " + c.reporter + " reports " + c.reported);
    EXPECT_EQ(Report(c.cookieOf, c.reporter, c.reported),
              std::string("Resultado:error|Usuario:") + c.reported);
  }
  EXPECT_EQ(Count("player_reports"), 0);
}

TEST_F(ReportRoutesTest, EveryCodeAttemptIsRecordedTrimmed) {
  // The spaces and the line break around the code are dropped, and Ann is stored as ann.
  EXPECT_EQ(Post("/pets/redeemCode", {{"fname", "Ann"}, {"code", "  SPRING-24 \n"}, {"bundleV", "7"}}), "OK");
  // An empty code is an attempt too: it gets its own row and the same answer.
  EXPECT_EQ(Post("/pets/redeemCode", {{"fname", "ann"}, {"code", ""}, {"bundleV", "7"}}), "OK");
  const auto rows =
      Context().db.Query("SELECT account, code, bundle_version, tried_at FROM code_redemptions");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<std::string>(rows[0][0]), "ann");
  EXPECT_EQ(std::get<std::string>(rows[0][1]), "SPRING-24");
  EXPECT_EQ(std::get<std::string>(rows[0][2]), "7");
  EXPECT_EQ(std::get<std::int64_t>(rows[0][3]), Now());
  EXPECT_EQ(std::get<std::string>(rows[1][1]), "");
}

}  // namespace
}  // namespace server::testing
