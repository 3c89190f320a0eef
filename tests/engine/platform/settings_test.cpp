// The settings file: the committed development file loads whole, bad files fail clearly and name no secret.
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

// Loads settings from the repository's development file and from short JSON texts, and picks the
// file path out of a command line. Absent keys read as empty, whereas a key that is present in the
// wrong form makes loading throw. The error tests look for the key or path in the message and for
// the absence of the value.
const std::filesystem::path kDevelopmentFile =
    std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json";

TEST(Settings, TheDevelopmentFileHoldsEveryKeyInItsForm) {
  const Settings s = Settings::LoadFile(kDevelopmentFile);
  for (const char* key : {"webServer", "storageEndpoint", "networkTimePage"}) {
    // The development services must all be on this machine.
    EXPECT_TRUE(s.Get(key).starts_with("http://127.0.0.1:")) << key;
  }
  EXPECT_FALSE(s.Get("guestMailDomain").empty());
  EXPECT_EQ(s.Get("dataKey").size(), 16u);
  EXPECT_EQ(s.Get("secondDataKey").size(), 16u);
  EXPECT_EQ(s.Get("replyPassPhrase").size(), 11u);
  EXPECT_EQ(s.Get("secondReplyPassPhrase").size(), 11u);
  EXPECT_NE(s.Get("dataKey"), s.Get("secondDataKey"));
  EXPECT_EQ(s.Get("caFile"), "");
  EXPECT_FALSE(s.Link("privacy").empty());
}

TEST(Settings, MissingKeysAndLinksReadEmpty) {
  const Settings s = Settings::FromJson(R"({"webServer":"http://x","links":{"store":"http://s"}})");
  EXPECT_EQ(s.Get("webServer"), "http://x");
  EXPECT_EQ(s.Get("dataKey"), "");
  // The key exists but holds an object, not a text, so Get reads it as empty; its entries are
  // reached through Link.
  EXPECT_EQ(s.Get("links"), "");
  EXPECT_EQ(s.Link("store"), "http://s");
  EXPECT_EQ(s.Link("web"), "");
}

TEST(Settings, BadFilesFailWithAMessageThatNamesTheKeyButNoValue) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // Each row pairs a bad text with a part of the message it must cause. The first and last rows
  // carry a recognisable value: one breaks the length rule, the other is cut off in mid-string,
  // where a parser message that quotes its input would reveal it.
  const Case cases[] = {
      {R"({"dataKey":"secretvalue-too-long"})", "\"dataKey\" must be 16"},
      {R"({"replyPassPhrase":"short"})", "\"replyPassPhrase\" must be 11"},
      {R"({"webServer":8765})", "\"webServer\" is not a text"},
      {R"({"links":{"store":1}})", "\"links.store\""},
      {R"({"links":"x"})", "\"links\" is not an object"},
      {R"(["dataKey"])", "not a JSON object"},
      {R"({"dataKey":"secretvalue)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      Settings::FromJson(c.json);
      // Reached only when nothing was thrown. An exception not derived from std::runtime_error
      // passes the catch below and fails the test as well.
      ADD_FAILURE() << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find("secretvalue"), std::string::npos) << e.what();
    }
  }
}

TEST(Settings, AMissingFileNamesItsPath) {
  try {
    Settings::LoadFile("/nonexistent/pethouse-settings.json");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/pethouse-settings.json"), std::string::npos);
  }
}

TEST(Settings, TheCommandLineMayNameAnotherFile) {
  const char* spaced[] = {"pethouse", "--headless", "--settings", "/tmp/a.json"};
  const char* joined[] = {"pethouse", "--settings=/tmp/b.json"};
  // The option comes last with no value after it, which gives no path instead of a read beyond the
  // argument count.
  const char* none[] = {"pethouse", "--settings"};
  EXPECT_EQ(Settings::PathFromCommandLine(4, spaced), std::filesystem::path("/tmp/a.json"));
  EXPECT_EQ(Settings::PathFromCommandLine(2, joined), std::filesystem::path("/tmp/b.json"));
  EXPECT_EQ(Settings::PathFromCommandLine(2, none), std::nullopt);
}

}  // namespace
}  // namespace engine
