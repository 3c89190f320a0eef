// Writing and reading shop floor layouts as JSON.
#include "game/core/state/shop_data.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

Json PositionsJson(const std::vector<engine::Vector2>& positions) {
  Json list = Json::array();
  for (const auto& p : positions) list.push_back({{"x", p.x}, {"y", p.y}});
  return list;
}

// Never returns, so callers can use the value right after their check without an else branch.
[[noreturn]] void Refuse(std::string_view key, std::string_view expected) {
  throw ShopDataError("shop layout key \"" + std::string(key) + "\": expected " + std::string(expected));
}

float ReadFloat(const Json& value, std::string_view key) {
  if (!value.is_number()) Refuse(key, "a number");
  const double number = value.get<double>();
  // The range is tested as a double, before narrowing: 1e39 is a valid double but too large for a
  // float. Writing the test as a negated "<=" also refuses NaN, for which each comparison is
  // false.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Refuse(key, "a float32 number");
  return static_cast<float>(number);
}

std::int32_t ReadInt(const Json& value, std::string_view key) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  bool fits = false;
  // The JSON parser stores non-negative integers as unsigned and negative ones as signed, so each
  // kind is compared in its own type. 3000000000 is refused in the first branch, -5 is accepted in
  // the second, and 2.0 is a floating-point number that fits neither.
  if (value.is_number_unsigned()) {
    fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
  } else if (value.is_number_integer()) {
    fits = value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
  }
  if (!fits) Refuse(key, "int32 integers");
  return value.get<std::int32_t>();
}

// A null value counts as a missing key, while any other non-list is refused. The pointer refers
// into `tree` and is valid only as long as the tree lives.
const Json* ListAt(const Json& tree, std::string_view key) {
  const auto found = tree.find(key);
  if (found == tree.end() || found->is_null()) return nullptr;
  if (!found->is_array()) Refuse(key, "a list");
  return &*found;
}

void ReadInts(const Json& tree, std::string_view key, std::vector<std::int32_t>& out) {
  if (const Json* list = ListAt(tree, key)) {
    for (const auto& v : *list) out.push_back(ReadInt(v, key));
  }
}

void ReadPositions(const Json& tree, std::string_view key, std::vector<engine::Vector2>& out) {
  if (const Json* list = ListAt(tree, key)) {
    for (const auto& v : *list) {
      if (!v.is_object()) Refuse(key, "objects with \"x\" and \"y\"");
      engine::Vector2 p;
      // Either coordinate may be missing and then keeps the value of a fresh Vector2; one that is
      // present must be a number.
      if (v.contains("x")) p.x = ReadFloat(v["x"], key);
      if (v.contains("y")) p.y = ReadFloat(v["y"], key);
      out.push_back(p);
    }
  }
}

}  // namespace

// Coordinates and limits must be finite for the text to be read back: the JSON library writes NaN
// and infinity as null, which ReadFloat refuses.
std::string WriteShopJson(const SHOPDATA& layout) {
  Json tree = Json::object();
  // ordered_json keeps insertion order, so the order of these assignments is the order of the keys
  // in the text.
  tree["itemsID"] = layout.itemsID;
  tree["itemsPosition"] = PositionsJson(layout.itemsPosition);
  tree["tagsPrices"] = layout.tagsPrices;
  tree["tagsPosition"] = PositionsJson(layout.tagsPosition);
  tree["tagsType"] = layout.tagsType;
  tree["limXDer"] = layout.limXDer;
  tree["limXIzq"] = layout.limXIzq;
  return tree.dump();
}

// Each list is read on its own and lengths are not compared, so a caller can get more items than
// positions. The first bad value throws, and no partial layout is returned.
SHOPDATA ReadShopJson(std::string_view json) {
  const std::optional<Json> parsed = engine::text::ParseJson(json);
  if (!parsed) throw ShopDataError("the shop layout is not valid JSON or nests too deep");
  const Json& tree = *parsed;
  if (!tree.is_object()) throw ShopDataError("the shop layout is not a JSON object");
  SHOPDATA layout;
  ReadInts(tree, "itemsID", layout.itemsID);
  ReadPositions(tree, "itemsPosition", layout.itemsPosition);
  ReadInts(tree, "tagsPrices", layout.tagsPrices);
  ReadPositions(tree, "tagsPosition", layout.tagsPosition);
  if (const Json* list = ListAt(tree, "tagsType")) {
    for (const auto& v : *list) {
      if (!v.is_boolean()) Refuse("tagsType", "true/false");
      layout.tagsType.push_back(v.get<bool>());
    }
  }
  // Unlike the lists, a limit that is present but null is refused, because ReadFloat accepts
  // numbers only.
  if (tree.contains("limXDer")) layout.limXDer = ReadFloat(tree["limXDer"], "limXDer");
  if (tree.contains("limXIzq")) layout.limXIzq = ReadFloat(tree["limXIzq"], "limXIzq");
  return layout;
}

}  // namespace game
