/*
 * Credits a room item to the inventory with a single add call. ReturnToInventory reads the item's
 * ContainableCustomItem, ReturnRoadOf turns its presence and kind into a road, and the switch
 * makes the matching call. A plain item is sorted once more by its catalogue type, and a shelf is
 * emptied before it is added. The item object itself is not removed here, so the caller has to act
 * on the returned bool.
 */
#include "game/house/editor/inventory_return.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

// A plain item goes back to the inventory its catalogue entry belongs to: a garment or a piece of food
// that another road let into the room never lands in the bag.
void AddPlainByKind(Inventario& inventario, const engine::GameObject& item, int id) {
  // An item without ObjetoInfo counts as a bag item, and so does an inventory type other than
  // closet or pantry.
  const auto* info = item.GetComponent<ObjetoInfo>();
  const int kind = info ? info->inventoryType : kBagInventory;
  if (kind == kClosetInventory)
    inventario.AddItemCloset(id);
  else if (kind == kPantryInventory)
    inventario.AddItemFood(id);
  else
    inventario.AddItemInventory(id);
}

}  // namespace

// The flag decides before the kind: without the component the road is the bag whatever `kind`
// holds, while a custom item of an unlisted kind gets kNone, not the bag. A new custom kind needs
// a line here and a case in ReturnToInventory.
ReturnRoad ReturnRoadOf(bool custom, std::string_view kind) {
  if (!custom) return ReturnRoad::kBag;
  if (kind == custom_kind::kPony) return ReturnRoad::kPony;
  if (kind == custom_kind::kBunny) return ReturnRoad::kBunny;
  if (kind == custom_kind::kFishTank) return ReturnRoad::kFishTank;
  if (kind == "customDisplay") return ReturnRoad::kDisplay;
  if (kind == "customLootBox") return ReturnRoad::kLootBox;
  if (kind == "customSnowglobe") return ReturnRoad::kSnowglobe;
  if (kind == "shelf") return ReturnRoad::kShelf;
  if (kind == custom_kind::kCustomWig) return ReturnRoad::kWig;
  if (kind == custom_kind::kCustomShirt) return ReturnRoad::kShirt;
  return ReturnRoad::kNone;
}

void ReleaseShelfItems(engine::GameObject& shelf) {
  engine::Transform* first = shelf.transform().childCount() > 0 ? shelf.transform().GetChild(0) : nullptr;
  if (!first || first->gameObject().name() != "Collider") return;
  engine::GameObject* container = engine::Runtime::Current()->FindWithTag(kRoomItemContainerTag);
  // Each SetParent takes the front child away, so index 0 is already the next one; counting an
  // index up would skip every second item. The starting count bounds the loop: three children give
  // at most three turns.
  for (int n = first->childCount(); n > 0 && first->childCount() > 0; --n) {
    engine::GameObject& resting = first->GetChild(0)->gameObject();
    if (!resting.CompareTag("ObjetoDeJuego")) break;
    if (auto* box = resting.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    if (auto* body = resting.GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::RigidbodyType2D::kDynamic);
    resting.transform().SetParent(container ? &container->transform() : nullptr, true);
  }
}

bool ReturnToInventory(Inventario& inventario, engine::GameObject& item, int id) {
  const auto* custom = item.GetComponent<ContainableCustomItem>();
  const ReturnRoad road = ReturnRoadOf(custom != nullptr, custom ? custom->typeOf : "");
  const std::string text = custom ? custom->contained : "";
  const std::string kind = custom ? custom->typeOf : "";
  switch (road) {
    case ReturnRoad::kBag:
      AddPlainByKind(inventario, item, id);
      return true;
    case ReturnRoad::kPony:
      inventario.AddItemCustomPony(id, text, kind, true);
      return true;
    case ReturnRoad::kBunny:
      inventario.AddItemCustomBunny(id, text, kind, true);
      return true;
    case ReturnRoad::kFishTank:
      inventario.AddItemCustomFishTank(id, text, kind, true);
      return true;
    case ReturnRoad::kDisplay:
      inventario.AddItemCustomDisplay(id, text, kind, true);
      return true;
    case ReturnRoad::kLootBox:
      inventario.AddItemCustomLootBox(id, text, kind, true);
      return true;
    case ReturnRoad::kSnowglobe:
      inventario.AddItemCustomSnowglobe(id, text, kind, true);
      return true;
    case ReturnRoad::kShelf:
      // Done while the items are still children of the shelf, since removing the shelf later would
      // take them along.
      ReleaseShelfItems(item);
      inventario.AddItemInventory(id);
      return true;
    case ReturnRoad::kWig:
      inventario.AddItemCustomWig(id, text, kind, true);
      return true;
    case ReturnRoad::kShirt:
      inventario.AddItemCustomShirt(id, text, kind, true);
      return true;
    case ReturnRoad::kNone:
      break;
  }
  return false;
}

}  // namespace game
