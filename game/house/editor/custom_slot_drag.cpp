/*
 * Sets the rules by which a custom item dragged out of the bag differs from a plain one. The kind
 * read from the item's content text picks both the room limit to check and the way back into the
 * bag after a refusal. The functions keep no state: callers pass in counts, text and components
 * and act on the returned text key or gift verdict.
 */
#include "game/house/editor/custom_slot_drag.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/chest_content.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

constexpr int kFishTankLimit = 5;  // the fifth tank counted is refused
// Snow globes holding items numbered above this cannot be given.
constexpr int kHighestGiftableGlobeItem = 589999;

bool IsPlush(std::string_view kind) {
  return kind == custom_kind::kPony || kind == custom_kind::kBunny;
}

}  // namespace

std::string ContentKind(std::string_view contained) {
  return GetDataValue(contained, "type:").value_or("");
}

void DressCustomRoomItem(engine::GameObject& made, const std::string& contained) {
  if (auto* body = made.GetComponent<engine::Rigidbody2D>()) body->SetConstraints(engine::kFreezeRotation);
  if (auto* custom = made.GetComponent<ContainableCustomItem>()) {
    custom->contained = contained;
    custom->SetParts();
  }
}

int CountFishTanks(const engine::Transform& container) {
  int tanks = 0;
  // Stops at five because CustomRoomRefusal needs no higher count: eight tanks in the container
  // still give 5.
  for (int i = 0; i < container.childCount() && tanks < kFishTankLimit; ++i) {
    if (container.GetChild(i)->gameObject().name().find("FishTank") != std::string::npos) ++tanks;
  }
  return tanks;
}

std::optional<std::string_view> CustomRoomRefusal(std::string_view kind, int fishTanks, int room, int items,
                                                  int animated) {
  // A count of 4 lets the tank stay and 5 refuses it, so the four-tank limit holds when the count
  // includes the new tank.
  if (kind == custom_kind::kFishTank && fishTanks >= kFishTankLimit) return "label_max_fishtanks";
  if (IsPlush(kind)) return RoomLimitRefusal(LimitHandle::kOther, room, items, animated);
  return std::nullopt;
}

void ReturnCustomToBag(Inventario& inventario, int id, const std::string& contained) {
  const std::string kind = ContentKind(contained);
  // CustomRoomRefusal can turn away just these three kinds, so no other kind needs a branch here.
  if (kind == custom_kind::kFishTank) inventario.AddItemCustomFishTank(id, contained, kind, true);
  if (kind == custom_kind::kPony) inventario.AddItemCustomPony(id, contained, kind, true);
  if (kind == custom_kind::kBunny) inventario.AddItemCustomBunny(id, contained, kind, true);
}

CustomGift CustomGiftRule(bool hasTicket, const ContainableCustomItem* onTemplate,
                          const std::string& contained, bool canBeGifted) {
  if (!hasTicket) return CustomGift::kTicketNeeded;
  if (!onTemplate) return CustomGift::kIgnored;
  // An empty globe ("na") or an unreadable number holds no item and passes.
  const std::optional<int> inner = ParseWholeNumber(GetDataValue(contained, "idE:").value_or(""));
  // Inner item 589999 passes and 590000 is refused; for other kinds canBeGifted alone decides.
  const bool globeTooRare =
      onTemplate->typeOf == "customSnowglobe" && inner && *inner > kHighestGiftableGlobeItem;
  if (globeTooRare || !canBeGifted) return CustomGift::kRefused;
  return CustomGift::kOffered;
}

}  // namespace game
