// JSON helpers: the validity test, key tests on every kind of value, value-to-text and float round trips.
#include "engine/text/json.h"

#include <gtest/gtest.h>

#include "tests/support/deep_json.h"

namespace engine::text {
namespace {

// Covers the JSON helpers around parsing and writing. Parsing reports bad text as an empty
// optional, or as JsonReadError in the throwing variant, and the readers share one nesting limit.
// The validity test is narrower than parsing, since it wants an object or array at the top. The
// other helpers turn single values into text, floats or decimals, and compact dumps keep the order
// in which keys were added.
TEST(Json, ValidityTestWantsAWholeObjectOrArray) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {R"({"username":"ana"})", true},
      {"  [1,2]\n", true},
      {"{}", true},
      {R"({"a":1} trailing)", false},
      {R"({"a":1)", false},
      {"\"text\"", false},
      {"12", false},
      {"", false},
      {"{", false},
      {"[1,2}", false},
      {"{\"a\":1}{\"b\":2}", false},
      {"\x01\x7f garbage", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidJson(c.text), c.valid) << c.text;
}

TEST(Json, ContainsKeyIsTrueOnlyOnObjects) {
  EXPECT_TRUE(JsonContainsKey(Json::parse(R"({"misItems":[]})"), "misItems"));
  EXPECT_FALSE(JsonContainsKey(Json::parse(R"({"misItems":[]})"), "room1Items"));
  // The array holds "misItems" as an element and the second text equals it, yet neither has it as
  // a key.
  for (const char* notObject : {R"(["misItems"])", R"("misItems")", "3", "null"}) {
    EXPECT_FALSE(JsonContainsKey(Json::parse(notObject), "misItems")) << notObject;
  }
}

TEST(Json, ValuesTurnIntoTheGamesText) {
  const Json record =
      Json::parse(R"({"i":42,"n":-7,"t":true,"f":false,"s":"hola","d":102.5,"w":3.0,"z":null})");
  EXPECT_EQ(JsonValueToText(record["i"]), "42");
  EXPECT_EQ(JsonValueToText(record["n"]), "-7");
  // Booleans come out capitalised, unlike JSON's own true and false.
  EXPECT_EQ(JsonValueToText(record["t"]), "True");
  EXPECT_EQ(JsonValueToText(record["f"]), "False");
  EXPECT_EQ(JsonValueToText(record["s"]), "hola");
  EXPECT_EQ(JsonValueToText(record["d"]), "102.5");
  // A whole decimal loses its fraction: 3.0 gives "3".
  EXPECT_EQ(JsonValueToText(record["w"]), "3");
  EXPECT_EQ(JsonValueToText(record["z"]), "");
  // A list becomes its compact JSON, with quotes around inner texts, though a text by itself has
  // none.
  EXPECT_EQ(JsonValueToText(Json::parse("[1,\"a\"]")), "[1,\"a\"]");
}

TEST(Json, RecordsKeepInsertionOrderAndDumpCompact) {
  Json record;
  record["username"] = "ana";
  record["Color"] = 3;
  record["Cabeza"] = 1;
  // Sorted keys would put "Cabeza" first and "username" last.
  EXPECT_EQ(DumpCompact(record), R"({"username":"ana","Color":3,"Cabeza":1})");
  const auto parsed = ParseJson(R"({"z":1, "a":2})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(DumpCompact(*parsed), R"({"z":1,"a":2})");
  EXPECT_EQ(DumpCompact(Json("مرحبا")), "\"مرحبا\"");
}

TEST(Json, ParseRefusesBrokenTextWithoutThrowing) {
  EXPECT_EQ(ParseJson("{\"a\":"), std::nullopt);
  EXPECT_EQ(ParseJson(""), std::nullopt);
}

// Builds count lists inside one: 3 gives "[[1],[1],[1]]". However large count is, nesting stays at
// two, which shows that the limit measures depth and not size.
std::string WideList(int count) {
  std::string json = "[[1]";
  for (int i = 1; i < count; ++i) json += ",[1]";
  return json + "]";
}

// Every reader of outside text goes through these, so a hostile nesting never reaches a tree.
TEST(Json, TextsNestedDeeperThanTheLimitAreRefusedUnbuilt) {
  using engine::testing::NestedLists;
  using engine::testing::NestedObjects;
  // The rows sit exactly at kMaxJsonDepth and one past it, so an off-by-one in the limit shows.
  // The 400 000 rows would exhaust the stack of a recursive reader.
  const struct {
    const char* what;
    std::string text;
    bool read;
  } cases[] = {
      {"lists at the limit", NestedLists(kMaxJsonDepth), true},
      {"objects at the limit", NestedObjects(kMaxJsonDepth), true},
      {"lists one past the limit", NestedLists(kMaxJsonDepth + 1), false},
      {"objects one past the limit", NestedObjects(kMaxJsonDepth + 1), false},
      {"lists 400 000 deep", NestedLists(400'000), false},
      {"objects 400 000 deep", NestedObjects(400'000), false},
      {"a save with one deep key", R"({"username":"x","a":)" + NestedLists(400'000) + "}", false},
      {"100 000 shallow lists side by side", WideList(100'000), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each entry point is asked about the same text, so one that misses the limit fails under the
    // name in the trace.
    EXPECT_EQ(ParseJson(c.text).has_value(), c.read);
    EXPECT_EQ(ParseKeyedJson(c.text).has_value(), c.read);
    EXPECT_EQ(AcceptsJson(c.text), c.read);
    EXPECT_EQ(IsValidJson(c.text), c.read);
    if (c.read) {
      EXPECT_NO_THROW(ParseKeyedJsonOrThrow(c.text));
    } else {
      EXPECT_THROW(ParseKeyedJsonOrThrow(c.text), JsonReadError);
    }
  }
}

TEST(Json, FloatsReadBackEqual) {
  for (const float f : {0.1f, 1.0f / 3.0f, -2.5e-7f, 123456.789f, 0.0f}) {
    const Json written = Json::parse(DumpCompact(JsonFromFloat(f)));
    // Compared as float, because the text need only be exact enough to restore the float.
    EXPECT_EQ(written.get<float>(), f) << DumpCompact(JsonFromFloat(f));
  }
  // Widened to double first, 0.1f would print as 0.10000000149011612.
  EXPECT_EQ(DumpCompact(JsonFromFloat(0.1f)), "0.1");
}

TEST(Json, DecimalReadingOfMembersTurnsNonNumbersToZero) {
  // A text holding a number is read, so "1.25" gives 1.25, but true gives 0 and not 1.
  const Json record = Json::parse(R"({"x":"1.25","y":-3,"z":"abc","w":true,"v":[1]})");
  EXPECT_DOUBLE_EQ(JsonToDecimal(record["x"]), 1.25);
  EXPECT_DOUBLE_EQ(JsonToDecimal(record["y"]), -3.0);
  EXPECT_DOUBLE_EQ(JsonToDecimal(record["z"]), 0.0);
  EXPECT_DOUBLE_EQ(JsonToDecimal(record["w"]), 0.0);
  EXPECT_DOUBLE_EQ(JsonToDecimal(record["v"]), 0.0);
}

}  // namespace
}  // namespace engine::text
