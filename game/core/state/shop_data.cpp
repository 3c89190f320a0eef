// Writing and reading shop floor layouts as JSON.
#include "game/core/state/shop_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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

[[noreturn]] void Refuse(std::string_view key, std::string_view expected) {
  throw ShopDataError("shop layout key \"" + std::string(key) + "\": expected " + std::string(expected));
}

float ReadFloat(const Json& value, std::string_view key) {
  if (!value.is_number()) Refuse(key, "a number");
  const double number = value.get<double>();
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Refuse(key, "a float32 number");
  return static_cast<float>(number);
}

std::int32_t ReadInt(const Json& value, std::string_view key) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  bool fits = false;
  if (value.is_number_unsigned()) {
    fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
  } else if (value.is_number_integer()) {
    fits = value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
  }
  if (!fits) Refuse(key, "int32 integers");
  return value.get<std::int32_t>();
}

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
      if (v.contains("x")) p.x = ReadFloat(v["x"], key);
      if (v.contains("y")) p.y = ReadFloat(v["y"], key);
      out.push_back(p);
    }
  }
}

// The entry's value of each list, or none when the list lacks it or its value does not read.
template <class T, class Read>
std::optional<T> EntryOf(const Json* list, std::size_t i, Read read) {
  if (!list || i >= list->size()) return std::nullopt;
  try {
    return read((*list)[i]);
  } catch (const ShopDataError&) {
    return std::nullopt;
  }
}

engine::Vector2 ReadPosition(const Json& v, std::string_view key) {
  if (!v.is_object()) Refuse(key, "objects with \"x\" and \"y\"");
  engine::Vector2 p;
  if (v.contains("x")) p.x = ReadFloat(v["x"], key);
  if (v.contains("y")) p.y = ReadFloat(v["y"], key);
  return p;
}

// The list under key, or none (noted) when the key holds something else.
const Json* PlaceableList(const Json& tree, std::string_view key, std::vector<std::string>& problems) {
  try {
    return ListAt(tree, key);
  } catch (const ShopDataError& e) {
    problems.emplace_back(e.what());
    return nullptr;
  }
}

std::size_t Shortest(const std::vector<const Json*>& lists, std::string_view what,
                     std::vector<std::string>& problems) {
  std::size_t shortest = SIZE_MAX, longest = 0;
  for (const Json* list : lists) {
    const std::size_t size = list ? list->size() : 0;
    shortest = std::min(shortest, size);
    longest = std::max(longest, size);
  }
  if (shortest != longest)
    problems.push_back("the " + std::string(what) + " lists differ in length: " + std::to_string(shortest) +
                       " placed of " + std::to_string(longest));
  return shortest;
}

void PlaceableItems(const Json& tree, ShopLayoutReading& out) {
  const Json* ids = PlaceableList(tree, "itemsID", out.problems);
  const Json* places = PlaceableList(tree, "itemsPosition", out.problems);
  const std::size_t count = Shortest({ids, places}, "item", out.problems);
  for (std::size_t i = 0; i < count; ++i) {
    const auto id = EntryOf<std::int32_t>(ids, i, [](const Json& v) { return ReadInt(v, "itemsID"); });
    const auto at =
        EntryOf<engine::Vector2>(places, i, [](const Json& v) { return ReadPosition(v, "itemsPosition"); });
    if (!id || !at) {
      out.problems.push_back("item entry " + std::to_string(i) + " does not read and is left out");
      continue;
    }
    out.layout.itemsID.push_back(*id);
    out.layout.itemsPosition.push_back(*at);
  }
}

void PlaceableTags(const Json& tree, ShopLayoutReading& out) {
  const Json* prices = PlaceableList(tree, "tagsPrices", out.problems);
  const Json* places = PlaceableList(tree, "tagsPosition", out.problems);
  const Json* types = PlaceableList(tree, "tagsType", out.problems);
  const std::size_t count = Shortest({prices, places, types}, "price tag", out.problems);
  for (std::size_t i = 0; i < count; ++i) {
    const auto price =
        EntryOf<std::int32_t>(prices, i, [](const Json& v) { return ReadInt(v, "tagsPrices"); });
    const auto at =
        EntryOf<engine::Vector2>(places, i, [](const Json& v) { return ReadPosition(v, "tagsPosition"); });
    const auto starCoin = EntryOf<bool>(types, i, [](const Json& v) {
      if (!v.is_boolean()) Refuse("tagsType", "true/false");
      return v.get<bool>();
    });
    if (!price || !at || !starCoin) {
      out.problems.push_back("price tag entry " + std::to_string(i) + " does not read and is left out");
      continue;
    }
    out.layout.tagsPrices.push_back(*price);
    out.layout.tagsPosition.push_back(*at);
    out.layout.tagsType.push_back(*starCoin);
  }
}

void PlaceableLimit(const Json& tree, std::string_view key, float& out, std::vector<std::string>& problems) {
  if (!tree.contains(key)) return;
  try {
    out = ReadFloat(tree[std::string(key)], key);
  } catch (const ShopDataError& e) {
    problems.emplace_back(e.what());
  }
}

}  // namespace

std::string WriteShopJson(const SHOPDATA& layout) {
  Json tree = Json::object();
  tree["itemsID"] = layout.itemsID;
  tree["itemsPosition"] = PositionsJson(layout.itemsPosition);
  tree["tagsPrices"] = layout.tagsPrices;
  tree["tagsPosition"] = PositionsJson(layout.tagsPosition);
  tree["tagsType"] = layout.tagsType;
  tree["limXDer"] = layout.limXDer;
  tree["limXIzq"] = layout.limXIzq;
  return tree.dump();
}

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
  if (tree.contains("limXDer")) layout.limXDer = ReadFloat(tree["limXDer"], "limXDer");
  if (tree.contains("limXIzq")) layout.limXIzq = ReadFloat(tree["limXIzq"], "limXIzq");
  return layout;
}

ShopLayoutReading ReadPlaceableShopJson(std::string_view json) {
  ShopLayoutReading out;
  const std::optional<Json> parsed = engine::text::ParseJson(json);
  if (!parsed || !parsed->is_object()) {
    out.problems.emplace_back("the shop layout is not a JSON object");
    return out;
  }
  PlaceableItems(*parsed, out);
  PlaceableTags(*parsed, out);
  PlaceableLimit(*parsed, "limXDer", out.layout.limXDer, out.problems);
  PlaceableLimit(*parsed, "limXIzq", out.layout.limXIzq, out.problems);
  return out;
}

}  // namespace game
