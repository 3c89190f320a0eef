// The stylist's styles: for each of its seven features the exact style names its setter accepts, the
// number each writes into the record and its price in coins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// In tab order, which is also the order of the price fields seccion1 to seccion7.
enum class StylistFeature { kHead, kEars, kEyes, kBrows, kNose, kMouth, kPattern };

struct StylistStyle {
  int number = 0;
  std::string name;  // "head7", "eyebrow27Colorida", "petMouth40"
  int price = 0;     // coins
};

// Every style of the feature, in button order.
std::span<const StylistStyle> StylistStyles(StylistFeature feature);
// The style an exact, case-sensitive name selects; none for any other text, the empty one included.
std::optional<StylistStyle> FindStylistStyle(StylistFeature feature, std::string_view name);

}  // namespace game
