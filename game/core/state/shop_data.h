// The layout record of a shop floor: the items placed on it, the price tags and the camera limits.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace game {

struct ShopDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Field names are the JSON keys, in declaration order.
struct SHOPDATA {
  std::vector<std::int32_t> itemsID;
  std::vector<engine::Vector2> itemsPosition;
  std::vector<std::int32_t> tagsPrices;
  std::vector<engine::Vector2> tagsPosition;
  std::vector<bool> tagsType;  // true = priced in star coins
  float limXDer = 0;
  float limXIzq = 0;

  bool operator==(const SHOPDATA&) const = default;
};

// One compact JSON object with the keys in declaration order.
std::string WriteShopJson(const SHOPDATA& layout);

// Missing keys keep their defaults and unknown keys are ignored; a text that is not a layout (not a
// JSON object, a value of the wrong type) throws ShopDataError naming the key.
SHOPDATA ReadShopJson(std::string_view json);

// What a floor can place of a downloaded layout: an entry whose number or place does not read (not an
// int32, not a finite float32) is left out, the item and tag lists are cut to their shortest list, a
// limit that does not read stays 0, and a text that is not a JSON object gives the empty layout. Each
// such finding is one line of `problems`; nothing throws.
struct ShopLayoutReading {
  SHOPDATA layout;
  std::vector<std::string> problems;
};
ShopLayoutReading ReadPlaceableShopJson(std::string_view json);

}  // namespace game
