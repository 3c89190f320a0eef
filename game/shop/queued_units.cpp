/*
 * Turns one bought item into the queue entry for a single unit, or into nothing when no entry form
 * fits. The inventory word picks the closet, pantry or bag road first; on the closet and bag roads
 * the template's custom kind then picks the content text and the type word. No state is kept
 * between calls, so the result depends on the arguments alone.
 */
#include "game/shop/queued_units.h"

#include "game/core/state/data_values.h"

namespace game {
namespace {

BuyQueue Unit(int id, std::string_view contained, std::string_view type) {
  return {id, std::string(contained), std::string(type)};
}

std::optional<BuyQueue> ClosetUnit(const PurchasedItem& item, std::string_view name,
                                   const DataValues& kinds) {
  // Tested before the custom kind, so a custom shirt bought for star coins is queued with its
  // printed name whatever kind its template carries.
  if (item.starCoins && IsCustomShirtItem(item.id))
    return Unit(item.id, ShirtContent(name), kinds.typeOfCustomShirt);
  if (!item.customKind) return Unit(item.id, "", "clothes");
  if (*item.customKind == kinds.typeOfCustomWig) return Unit(item.id, kBoughtWigText, kinds.typeOfCustomWig);
  return std::nullopt;  // a custom shirt for coins, or another kind no closet road takes
}

std::optional<BuyQueue> BagUnit(const PurchasedItem& item, std::string_view name, const DataValues& kinds) {
  if (!item.customKind) return Unit(item.id, "", "normal");
  const std::string_view kind = *item.customKind;
  if (kind == kinds.typeOfFishTank) return Unit(item.id, kEmptyFishTankText, kinds.typeOfFishTank);
  if (kind == "customDisplay") return Unit(item.id, DisplayContent(name), "customDisplay");
  if (kind == "customLootBox") return Unit(item.id, "", "customLootBox");
  if (kind == "customSnowglobe") return Unit(item.id, kEmptyGlobeText, "customSnowglobe");
  // A shelf has a custom kind but is queued like a plain bag item, with no content text.
  if (kind == "shelf") return Unit(item.id, "", "normal");
  return std::nullopt;  // plush figures and the like come from their makers, not from a floor
}

}  // namespace

bool IsCustomShirtItem(int item) {
  return item == 38332 || item == 50018 || item == 50019;
}

bool IsCustomDisplayItem(int item) {
  return item == 50020 || item == 50021;
}

std::string ShirtContent(std::string_view name) {
  return "|type:customShirt|t:" + std::string(name);
}

std::string DisplayContent(std::string_view name) {
  return "|type:customDisplay|t:" + std::string(name);
}

bool IsClosetWord(std::string_view inventory) {
  return inventory == "clothes" || inventory == "clothes2";
}

bool IsPantryWord(std::string_view inventory) {
  return inventory == "food" || inventory == "food2";
}

std::optional<BuyQueue> QueuedUnit(const PurchasedItem& item, std::string_view name,
                                   const DataValues& kinds) {
  if (IsClosetWord(item.inventory)) return ClosetUnit(item, name, kinds);
  if (IsPantryWord(item.inventory)) return Unit(item.id, "", "food");
  // A word that is neither closet nor pantry, an empty one included, is treated as a bag item.
  return BagUnit(item, name, kinds);
}

}  // namespace game
