// What one unit of a floor purchase is queued as: the delivery kind and the content text, decided by
// the item's inventory word, its template's custom kind, the currency and, for the custom shirts, its
// number. An item with no queued form is refused before anything is paid.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/state/buy_queue.h"

namespace game {

class DataValues;

// The blond default wig a floor sells, in the eight-digit colour form.
inline constexpr std::string_view kBoughtWigText =
    "|type:customWig|b1:#AA8A4CFF|b2:#D4B66CFF|b3:#F5E6A4FF|b4:#FCF6D4FF|c1:#AA8A4CFF|c2:#D4B66CFF|"
    "c3:#F5E6A4FF|c4:#FCF6D4FF|c5:#FFFFFFFF";
inline constexpr std::string_view kEmptyFishTankText = "|type:fishTank";
inline constexpr std::string_view kEmptyGlobeText = "|type:customSnowglobe|idE:na|cn:na";
// The name a custom shirt or display carries until the player types another.
inline constexpr std::string_view kDefaultCustomName = "Tobble";

// The three custom shirts (item numbers), the two displays.
bool IsCustomShirtItem(int item);
bool IsCustomDisplayItem(int item);

// `ShirtContent` and `DisplayContent`.
std::string ShirtContent(std::string_view name);
std::string DisplayContent(std::string_view name);

// Bag, closet or pantry by the item's inventory word ("clothes2" is a closet word).
bool IsClosetWord(std::string_view inventory);
bool IsPantryWord(std::string_view inventory);

struct PurchasedItem {
  int id = 0;
  std::string_view inventory;                  // Item.Inventory
  std::optional<std::string_view> customKind;  // ContainableCustomItem.typeOf of the template, if any
  bool starCoins = false;
};

// The unit queued for one bought unit; none when the item has no queued form.
std::optional<BuyQueue> QueuedUnit(const PurchasedItem& item, std::string_view customName,
                                   const DataValues& kinds);

}  // namespace game
