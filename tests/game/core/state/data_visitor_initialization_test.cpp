// The whole-JSON check of downloaded visit data.
#include "game/core/state/data_visitor_initialization.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/text/json.h"
#include "tests/support/deep_json.h"

namespace game {
namespace {

TEST(IsValidJson, AcceptsOnlyDelimitedCompleteJson) {
  // Outer white space is allowed, but the text must be an object or a list: 42 and "text" are
  // valid JSON and still refused. {"a":} has matching ends, so looking at the first and last
  // characters is not enough.
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"({"a":1})", true}, {"  \n[1,2,{\"b\":null}]\t ", true},
      {"{}", true},         {"[]", true},
      {"", false},          {"   ", false},
      {"42", false},        {R"("text")", false},
      {"{\"a\":1", false},  {"{\"a\":1}}", false},
      {"{\"a\":1]", false}, {"[1,2", false},
      {"{\"a\":}", false},  {"{]", false},
      {"[}", false},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(DataVisitorInitialization::IsValidJson(text), valid) << text;
  }
}

TEST(IsValidJson, RefusesTextNestedDeeperThanAnyGameDocumentAndSaysSo) {
  // A text exactly at the limit must pass, which pins the comparison as "deeper than", not "at
  // least".
  EXPECT_TRUE(
      DataVisitorInitialization::IsValidJson(engine::testing::DeeplyNestedSave(engine::text::kMaxJsonDepth)));
  engine::LogCapture log;
  EXPECT_FALSE(DataVisitorInitialization::IsValidJson(engine::testing::DeeplyNestedSave(400'000)));
  // The number is spelled out here, so a change to the limit named in the message has to be made
  // here too.
  EXPECT_TRUE(log.Contains("nests deeper than 512 levels"));
}

TEST(IsValidJson, LogsWhereParsingFailedButNotTheText) {
  engine::LogCapture log;
  // The trailing comma puts the error after the value, so the parser has already read the text
  // that must not reach the log.
  EXPECT_FALSE(DataVisitorInitialization::IsValidJson(R"({"password":"hunter2",})"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("JSON parse error"));
  EXPECT_FALSE(log.Contains("hunter2"));
}

}  // namespace
}  // namespace game
