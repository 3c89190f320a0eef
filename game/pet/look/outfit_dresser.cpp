// The dresser's loop and the shared slot steps.
#include "game/pet/look/outfit_dresser.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/outfit_restore.h"
#include "game/pet/wearables/limb_pieces.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {

using engine::GameObject;

// Puts worn items on a pet figure from a table of slots. DressOutfit reads each slot's item number
// from the save tree, copies the item's template under the slot's anchor and hands the copy to the
// slot's step, which adjusts it with the helpers in dress. Tag and colliders are settled after the
// step, so they override what it did to them. Copies are only added here, none removed.
bool SaveHasKey(const nlohmann::json& tree, const char* key) {
  return tree.is_object() && tree.contains(key);
}

namespace dress {

void Place(GameObject& piece, float x, float y) {
  piece.transform().SetLocalPosition({x, y, 0});
}

void Size(GameObject& piece, float x, float y) {
  piece.transform().SetLocalScale({x, y, 1});
}

void Turn(GameObject& piece, float degrees) {
  piece.transform().SetLocalEulerAngles({0, 0, degrees});
}

void TurnByTemplate(GameObject& piece, float degrees) {
  const engine::Quaternion q = piece.transform().localRotation();
  piece.transform().SetLocalEulerAngles({q.x, q.y, degrees});
}

// Reaches just the renderer on the piece itself; without one nothing happens, and children keep
// their orders.
void SetOrder(GameObject& piece, int order) {
  if (auto* r = piece.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(order);
}

// Needs a current Runtime whenever the piece has a body.
void RemoveBody(GameObject& piece) {
  if (auto* body = piece.GetComponent<engine::Rigidbody2D>()) engine::Runtime::Current()->Destroy(*body);
}

GameObject* ColliderChild(GameObject& piece) {
  engine::Transform* t = piece.transform().Find("Collider");
  return t ? &t->gameObject() : nullptr;
}

void HideColliderChild(GameObject& piece) {
  if (GameObject* collider = ColliderChild(piece)) collider->SetActive(false);
}

void RaiseChildrenOfSecondChild(GameObject& piece, int by) {
  if (piece.transform().childCount() < 2) return;
  // Adds to the present order, so the pictures keep their order among themselves: with `by` 60, 3
  // and 4 become 63 and 64. A second call would raise them again.
  for (engine::Transform* child : piece.transform().GetChild(1)->children())
    if (auto* r = child->gameObject().GetComponent<engine::SpriteRenderer>())
      r->SetSortingOrder(r->sortingOrder() + by);
}

void TagLimbPieces(GameObject& piece, int first, const char* tag, std::optional<int> order) {
  // Stops at the last child, so a piece with two children and `first` 1 has only child 1 tagged.
  for (int i = first; i < first + 2 && i < piece.transform().childCount(); ++i) {
    GameObject& limb = piece.transform().GetChild(i)->gameObject();
    if (auto* p = limb.GetComponent<WearablePiece>()) p->tagMascota = tag;
    if (order) SetOrder(limb, *order);
  }
}

bool PaintCustom(GameObject& piece, const nlohmann::json& tree, const char* key) {
  CustomPiecePainter* painter =
      piece.scene() ? engine::FindService<CustomPiecePainter>(*piece.scene()) : nullptr;
  // The key has to be checked before tree.at below, which throws for an absent one. An empty or
  // non-string value still passes and gets the default text.
  if (!SaveHasKey(tree, key) || !painter) return false;
  return painter->PaintPiece(piece, CustomOutfitText(key, &tree.at(key)));
}

void SortGlobeInside(GameObject& piece, int order) {
  engine::Transform* glass = piece.transform().Find("Esfera");
  if (!glass || glass->childCount() == 0) return;
  GameObject& inner = glass->GetChild(0)->gameObject();
  auto* group = inner.GetComponent<engine::SortingGroup>();
  // An existing group is reused, so repeating the call does not add another.
  if (!group) group = &inner.AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

void OrderWigParts(GameObject& piece, std::span<const int, 9> orders) {
  if (piece.transform().childCount() < 2) return;
  engine::Transform* parts = piece.transform().GetChild(1);
  // Fewer than nine parts is fine: the surplus orders go unused, and parts beyond the ninth keep
  // theirs.
  for (int k = 0; k < 9 && k < parts->childCount(); ++k)
    SetOrder(parts->GetChild(k)->gameObject(), orders[k]);
  // With the group off the parts are no longer sorted as one block, so orders 65 and 94 can lie on
  // either side of other pieces.
  if (auto* group = parts->gameObject().GetComponent<engine::SortingGroup>()) group->SetEnabled(false);
}

}  // namespace dress

namespace {

void SwitchOffColliders(GameObject& piece) {
  // The argument true takes in inactive children, such as a "Collider" child that the slot's step
  // has just hidden.
  for (auto* collider : piece.GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
}

}  // namespace

void DressOutfit(GameObject& figure, const nlohmann::json& tree, const OutfitFlags& flags,
                 std::span<const OutfitSlot> slots) {
  const TreeLookValues values(&tree);
  const DressingContext context{figure, tree, flags};
  for (const OutfitSlot& slot : slots) {
    if (slot.readOnlyWithKey && !SaveHasKey(tree, slot.key)) continue;
    const std::optional<std::int32_t> number = values.Int32(slot.key);
    // None, -1 and 0 all mean nothing is worn; the number may be stored as 25 or "25".
    if (!number || *number == -1 || *number == 0) continue;
    engine::Transform* anchor = figure.transform().Find(slot.anchor);
    Item* item = ItemDB::Catalogue().InitDatabaseItem(*number);
    // An absent anchor, an unknown item and an item without a template share one warning, and the
    // remaining slots are still dressed.
    if (!anchor || !item || !item->ObjetoRoot()) {
      engine::Log::Warning(std::string("the worn ") + slot.key + " " + std::to_string(*number) +
                           " cannot be put on the pet");
      continue;
    }
    GameObject& piece = engine::Runtime::Current()->Instantiate(*item->ObjetoRoot(), anchor, false);
    // The placement pointer is null for templates without PetWearable, so steps must test it
    // before use.
    slot.dress(context, WornPiece{piece, piece.GetComponent<PetWearable>(), *item});
    piece.SetTag("Untagged");
    SwitchOffColliders(piece);
  }
}

}  // namespace game
