// The admin command changes what a running server answers.
#include "server/lib/admin_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Runs admin commands in the test's own process against the data folder of the fixture's live
// server, then asks that server whether its answers changed. Admin builds the argument list, runs
// the command and returns its exit code, leaving the printed text in out_ and err_ until the next
// call clears them. No restart comes between a command and the check.
class AdminCommandTest : public ServerFixture {
 protected:
  int Admin(std::vector<std::string> command) {
    std::vector<std::string> args = {"--data", (data_.Path() / "db").string()};
    args.insert(args.end(), command.begin(), command.end());
    out_.str("");
    err_.str("");
    return RunAdminCommand(args, out_, err_);
  }

  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(AdminCommandTest, ModerationTakesEffectOnTheRunningServer) {
  ASSERT_EQ(SignUp("rita", "pw", "rita@example.com"), "yaexiste:Adelante");
  EXPECT_EQ(Admin({"ban-device", "phone-x"}), 0);
  EXPECT_EQ(Post("/pets/chdev", {{"devID", "phone-x"}}), "ErrorType2");
  EXPECT_EQ(Admin({"unban-device", "phone-x"}), 0);
  EXPECT_EQ(Post("/pets/chdev", {{"devID", "phone-x"}}), "OK");
  // The capital R still finds rita; both the status path and log-in refuse the account until the
  // ban is lifted.
  EXPECT_EQ(Admin({"ban-account", "Rita"}), 0);
  EXPECT_EQ(Post("/pets/playerstatus", {{"username", "rita"}}), "Error");
  EXPECT_EQ(LogIn("rita", "pw"), "Login fallido");
  EXPECT_EQ(Admin({"unban-account", "rita"}), 0);
  EXPECT_EQ(Post("/pets/playerstatus", {{"username", "rita"}}), "OK");
}

TEST_F(AdminCommandTest, SwitchesTakeEffectOnTheRunningServer) {
  EXPECT_EQ(Admin({"game-version", "110.0"}), 0);
  EXPECT_EQ(Get("/pets/gameVersion2"), "110.0");
  EXPECT_EQ(Admin({"time-failure", "on"}), 0);
  EXPECT_EQ(RawGet("/time")->status, 500);
  EXPECT_EQ(Admin({"time-failure", "off"}), 0);
  EXPECT_EQ(Admin({"time-offset", "86400"}), 0);
  // The fixture's clock stands at 7 January, 21:05:03, so an offset of 86400 seconds, one day,
  // gives this header.
  EXPECT_EQ(RawGet("/time")->get_header_value("Date"), "Wed, 08 Jan 2025 21:05:03 GMT");
  EXPECT_EQ(Admin({"uid-rule", "on"}), 0);
  EXPECT_TRUE(Context().operatorSettings.UidRule());
  EXPECT_EQ(Admin({"maintenance", "on"}), 0);
  EXPECT_TRUE(Context().operatorSettings.Maintenance());
  EXPECT_EQ(Admin({"show"}), 0);
  EXPECT_NE(out_.str().find("maintenance on"), std::string::npos);
}

TEST_F(AdminCommandTest, BadCommandsChangeNothing) {
  struct Case {
    std::vector<std::string> command;
    int code;
  };
  // An unknown command, or show with stray words, exits with 2; a known command whose value is
  // missing or unacceptable exits with 1.
  const std::vector<Case> cases = {{{"launch"}, 2},
                                   {{"game-version", "soon"}, 1},
                                   {{"maintenance", "yes"}, 1},
                                   {{"ban-account", "nobody"}, 1},
                                   {{"ban-device"}, 1},
                                   {{"time-offset", "1h"}, 1},
                                   {{"show", "x", "y"}, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(Admin(c.command), c.code) << c.command.front();
    EXPECT_FALSE(err_.str().empty());
  }
  // Still the starting version, so the rejected word soon was not stored.
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
  EXPECT_FALSE(Context().operatorSettings.Maintenance());
}

}  // namespace
}  // namespace server::testing
