// The stylist's price tables as the game ships them (ear 20 at 49999 and ear 17 at 27999 stand as
// written).
#include "game/pet/creator/stylist_styles.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game {
namespace {

// Prices by style number 0 to 59; -1: the feature has no style of that number.
using PriceRow = std::array<int, 60>;

// Turns compact price tables into lists of named styles that the setters search. PricesOf keeps
// one row of prices per feature, Build makes a StylistStyle with number, name and price from each
// filled slot, and StylistStyles holds the finished lists for the rest of the run.
// FindStylistStyle is the lookup by name on top of them. A price of 0 means a free style that can
// be picked, while kNone keeps the number out of the list, so the two must not be mixed up.
constexpr int kNone = -1;

// Runs are inclusive and set to 0 first; the listed prices then go in one after another from the
// number given, overwriting what is there. Nothing checks the index, so runs must end at 59 or
// below and the list must fit in the 60 slots.
PriceRow Prices(std::initializer_list<std::pair<int, int>> runs, std::initializer_list<int> listed,
                int from) {
  PriceRow row;
  row.fill(kNone);
  for (const auto& [first, last] : runs)
    for (int n = first; n <= last; ++n) row[n] = 0;
  int n = from;
  for (int price : listed) row[n++] = price;
  return row;
}

// Style numbers 1 to 20 (or 0 to 20) with their prices, then the free numbers above 20.
const PriceRow& PricesOf(StylistFeature feature) {
  // Counting starts at 1, so the third value, 120, belongs to head3, and head0 does not exist.
  static const PriceRow head = Prices(
      {}, {0, 100, 120, 300, 300, 250, 600, 700, 520, 650, 800, 500, 950, 975, 400, 1070, 600, 500, 750, 999},
      1);
  static const PriceRow ears = Prices({}, {0,    200, 3500, 600,  450,  250,   999,   700,   4000, 250,
                                           2500, 500, 1200, 1700, 6000, 10500, 27999, 15000, 9000, 49999},
                                      1);
  // This list starts at 0 and has 21 values, ending with 300 for brow 20; the free run takes over
  // at 21.
  static const PriceRow brows = Prices(
      {{21, 32}},
      {0, 0, 50, 100, 200, 300, 150, 100, 90, 300, 600, 900, 700, 450, 250, 600, 550, 700, 550, 400, 300}, 0);
  static const PriceRow nose = [] {
    PriceRow row = Prices(
        {{21, 34}},
        {0, 0, 50, 100, 150, 200, 150, 200, 150, 100, 150, 300, 400, 600, 0, 0, 400, 350, 250, 300, 200}, 0);
    // These three lie inside the free run 21 to 34, so they have to be set after Prices has filled
    // it with zeros.
    row[28] = 100, row[29] = 200, row[30] = 150;
    return row;
  }();
  static const PriceRow mouth = [] {
    // The list covers 1 to 9 and the pairs below 40 to 50. Numbers 0 and 39 are in neither and not
    // in a run, so petMouth39 is not found.
    PriceRow row = Prices({{10, 38}, {51, 59}}, {0, 50, 200, 300, 350, 400, 400, 350, 500}, 1);
    const std::pair<int, int> priced[] = {{40, 500}, {41, 200}, {42, 100}, {43, 100},  {44, 100}, {45, 400},
                                          {46, 700}, {47, 200}, {48, 100}, {49, 1000}, {50, 1000}};
    for (const auto& [n, price] : priced) row[n] = price;
    return row;
  }();
  static const PriceRow pattern = Prices({{21, 37}}, {0,   50,  100, 150, 200, 500, 300, 500,  100,  400, 600,
                                                      500, 500, 350, 250, 500, 650, 800, 1500, 2500, 4000},
                                         0);
  static const PriceRow eyes = [] {
    // The runs decide which numbers exist, the pairs only raise prices. Style 3 has no pair and
    // stays free, while 0, 21, 38 and 39 are outside the runs and do not exist.
    PriceRow row = Prices({{1, 20}, {22, 37}, {40, 59}}, {}, 0);
    const std::pair<int, int> priced[] = {
        {1, 100},   {2, 50},    {4, 200},   {5, 500},   {6, 700},   {7, 1000},  {8, 600},   {9, 500},
        {10, 900},  {11, 2200}, {12, 3000}, {13, 1400}, {14, 1600}, {15, 2000}, {16, 3500}, {17, 1800},
        {18, 4000}, {19, 3200}, {20, 3000}, {40, 1000}, {41, 1000}, {42, 800},  {43, 500},  {44, 800},
        {45, 500},  {46, 3000}, {47, 3000}, {48, 300},  {49, 1500}, {50, 1500}, {51, 100}};
    for (const auto& [n, price] : priced) row[n] = price;
    return row;
  }();
  switch (feature) {
    case StylistFeature::kHead:
      return head;
    case StylistFeature::kEars:
      return ears;
    case StylistFeature::kEyes:
      return eyes;
    case StylistFeature::kBrows:
      return brows;
    case StylistFeature::kNose:
      return nose;
    case StylistFeature::kMouth:
      return mouth;
    case StylistFeature::kPattern:
      break;
  }
  return pattern;
}

std::string NameOf(StylistFeature feature, int n) {
  const std::string number = std::to_string(n);
  switch (feature) {
    case StylistFeature::kHead:
      return "head" + number;
    case StylistFeature::kEars:
      return "ear" + number;
    case StylistFeature::kEyes:
      return "eyes" + number;
    case StylistFeature::kBrows:
      // The ending is part of the lookup name: brow 25 is eyebrow25, brow 26 is eyebrow26Colorida.
      return "eyebrow" + number + (n >= 26 ? "Colorida" : "");
    case StylistFeature::kNose:
      return "nose" + number;
    case StylistFeature::kMouth:
      return "petMouth" + number;
    case StylistFeature::kPattern:
      break;
  }
  return "patron" + number;
}

std::vector<StylistStyle> Build(StylistFeature feature) {
  std::vector<StylistStyle> styles;
  const PriceRow& prices = PricesOf(feature);
  // Walks the numbers upwards, so each list is sorted by number, and the extra eye styles added
  // afterwards keep that order.
  for (int n = 0; n < static_cast<int>(prices.size()); ++n)
    if (prices[n] != kNone) styles.push_back({n, NameOf(feature, n), prices[n]});
  // Eye styles 60 to 71 go past the shared table's 59: all free.
  if (feature == StylistFeature::kEyes)
    for (int n = 60; n <= 71; ++n) styles.push_back({n, NameOf(feature, n), 0});
  return styles;
}

}  // namespace

std::span<const StylistStyle> StylistStyles(StylistFeature feature) {
  // Built once on the first call and not changed afterwards, so the returned spans stay valid. The
  // enum value is the index, so the entries must stand in the order of StylistFeature.
  static const std::array<std::vector<StylistStyle>, 7> all = {
      Build(StylistFeature::kHead),   Build(StylistFeature::kEars), Build(StylistFeature::kEyes),
      Build(StylistFeature::kBrows),  Build(StylistFeature::kNose), Build(StylistFeature::kMouth),
      Build(StylistFeature::kPattern)};
  return all[static_cast<std::size_t>(feature)];
}

// The whole name must match, case included. The result is a copy, and an unknown name gives an
// empty optional, on which the setters return without a change.
std::optional<StylistStyle> FindStylistStyle(StylistFeature feature, std::string_view name) {
  const std::span<const StylistStyle> styles = StylistStyles(feature);
  const auto found =
      std::find_if(styles.begin(), styles.end(), [name](const StylistStyle& s) { return s.name == name; });
  if (found == styles.end()) return std::nullopt;
  return *found;
}

}  // namespace game
