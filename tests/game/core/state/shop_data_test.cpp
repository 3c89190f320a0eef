// Shop floor layouts as JSON: key order, round trip and refused texts.
#include "game/core/state/shop_data.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// One filled layout is written as JSON and read back to prove that nothing is lost, then the
// reader is given partial and malformed texts. Absent keys leave the defaults of SHOPDATA in
// place, while a wrong type or range raises ShopDataError with a message that names the key.
SHOPDATA Layout() {
  SHOPDATA layout;
  layout.itemsID = {101, 102};
  layout.itemsPosition = {{1.5f, -2.25f}, {0.1f, 3}};
  layout.tagsPrices = {250, 15};
  layout.tagsPosition = {{1.5f, -3}, {0.1f, 2}};
  layout.tagsType = {false, true};
  layout.limXDer = 12.3f;
  layout.limXIzq = -4.7f;
  return layout;
}

TEST(ShopData, WritesTheKeysInDeclarationOrderAndReadsBackTheSameLayout) {
  const std::string json = WriteShopJson(Layout());
  // ordered_json keeps keys in the order of the text; the plain json type sorts them by name and
  // would hide a wrong order.
  const auto tree = nlohmann::ordered_json::parse(json);
  std::vector<std::string> keys;
  for (const auto& [key, value] : tree.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"itemsID", "itemsPosition", "tagsPrices", "tagsPosition",
                                            "tagsType", "limXDer", "limXIzq"}));
  EXPECT_EQ(ReadShopJson(json), Layout());
}

TEST(ShopData, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const SHOPDATA layout = ReadShopJson(R"({"itemsID":[4],"limXDer":2,"future":{"a":1}})");
  EXPECT_EQ(layout.itemsID, std::vector<std::int32_t>{4});
  EXPECT_TRUE(layout.itemsPosition.empty());
  EXPECT_EQ(layout.limXDer, 2.0f);
  EXPECT_EQ(layout.limXIzq, 0.0f);
}

TEST(ShopData, RefusesTextsThatAreNotALayout) {
  // 4294967296 is 2^32, too large for a 32-bit id, and 1e300 is a valid double but beyond the
  // range of float. Numbers are not taken as booleans, nor fractions as ids.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not valid JSON"},
      {"[1]", "not a JSON object"},
      {R"({"itemsID":"1"})", "\"itemsID\""},
      {R"({"itemsID":[1.5]})", "\"itemsID\""},
      {R"({"itemsID":[4294967296]})", "\"itemsID\""},
      {R"({"tagsType":[1]})", "\"tagsType\""},
      {R"({"itemsPosition":[3]})", "\"itemsPosition\""},
      {R"({"tagsPosition":[{"x":"a"}]})", "\"tagsPosition\""},
      {R"({"limXDer":"12.5"})", "\"limXDer\""},
      {R"({"limXIzq":1e300})", "\"limXIzq\""},
  };
  for (const auto& [text, messagePart] : cases) {
    SCOPED_TRACE(text);
    try {
      (void)ReadShopJson(text);
      // Reached only if the reader throws nothing; an exception of another type passes the catch
      // below and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const ShopDataError& error) {
      EXPECT_NE(std::string(error.what()).find(messagePart), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game
