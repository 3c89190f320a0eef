// The serving flags and the admin command's arguments.
#include "server/lib/command_line.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Parses argument lists and looks at which alternative of the returned variant came back: the
// filled-in arguments on success, or a string explaining the mistake. The alternative is asserted
// before std::get reads it, since std::get throws on the wrong one.
TEST(CommandLineTest, ReadsEveryServingFlagInBothForms) {
  const auto parsed = ParseServeArguments(
      {"--data", "/d", "--port=8765", "--host", "0.0.0.0", "--settings=/s.json", "--storage", "/st"});
  ASSERT_TRUE(std::holds_alternative<ServeArguments>(parsed));
  const ServeArguments& serve = std::get<ServeArguments>(parsed);
  EXPECT_EQ(serve.dataDir, "/d");
  EXPECT_EQ(serve.port, 8765);
  EXPECT_EQ(serve.host, "0.0.0.0");
  EXPECT_EQ(serve.settingsFile, "/s.json");
  EXPECT_EQ(serve.storageDir, "/st");
}

TEST(CommandLineTest, DefaultsToLoopbackAndAFreePort) {
  const auto parsed = ParseServeArguments({"--data", "/d"});
  ASSERT_TRUE(std::holds_alternative<ServeArguments>(parsed));
  EXPECT_EQ(std::get<ServeArguments>(parsed).host, "127.0.0.1");
  // Port 0 lets the system pick a free port when the socket is bound.
  EXPECT_EQ(std::get<ServeArguments>(parsed).port, 0);
}

TEST(CommandLineTest, MistakesAreExplained) {
  // In order: the first two lack the data folder, the third lacks its value, 70000 is above the
  // highest port, 65535, 12x has a trailing letter, --colour is unknown, and stray belongs to no
  // flag.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"--port", "1"},
                                                       {"--data"},
                                                       {"--data", "/d", "--port", "70000"},
                                                       {"--data", "/d", "--port", "12x"},
                                                       {"--data", "/d", "--colour", "red"},
                                                       {"--data", "/d", "stray"}};
  for (const auto& args : cases) {
    const auto parsed = ParseServeArguments(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args.size();
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
  }
}

TEST(CommandLineTest, AdminTakesTheDataFolderAndACommand) {
  const auto parsed = ParseAdminArguments({"--data", "/d", "ban-device", "phone"});
  ASSERT_TRUE(std::holds_alternative<AdminArguments>(parsed));
  // Words after the folder are kept in order as the command; leaving out either the command or the
  // folder gives an explanation.
  EXPECT_EQ(std::get<AdminArguments>(parsed).command, (std::vector<std::string>{"ban-device", "phone"}));
  EXPECT_TRUE(std::holds_alternative<std::string>(ParseAdminArguments({"--data", "/d"})));
  EXPECT_TRUE(std::holds_alternative<std::string>(ParseAdminArguments({"show"})));
}

}  // namespace
}  // namespace server
