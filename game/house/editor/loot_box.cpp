/*
 * Keeps a chest's entries in parallel lists and finds, once a physics step, which chest or snow
 * globe a carried item overlaps. Start or ReadContent fills the lists, whichever comes first, and
 * RemoveEntry keeps them aligned. CustomLootBoxSwitch compares the colliders touched now with
 * those of the last step and calls OnAreaExit and OnAreaStay, which write the shared
 * InsertionState. Both write only while a mover is dragging, so the last target noted stays
 * readable after the drop.
 */
#include "game/house/editor/loot_box.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"

namespace game {
namespace {

// Edges that just meet count as overlapping: spans 0 to 2 and 2 to 5 touch at 2. A rectangle
// without width or height overlaps nothing.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x <= b.x + b.width &&
         b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

void LootBox::Start() {
  if (entriesRead_) return;
  const auto* custom = gameObject().GetComponent<ContainableCustomItem>();
  if (custom && !custom->contained.empty()) ReadContent(custom->contained);
}

void LootBox::ReadContent(std::string_view text) {
  if (entriesRead_) return;
  // Marked even when the text yields no entries, so a later Start cannot read again and bring back
  // entries removed meanwhile.
  entriesRead_ = true;
  ChestEntries read =
      ReadChestContent(text, [](int id) { return ItemDB::Catalogue().InitDatabaseItem(id) != nullptr; });
  ids = std::move(read.ids);
  contained = std::move(read.contained);
  quantity = std::move(read.quantity);
  boxName = std::move(read.boxName);
  ShowChestName(gameObject(), boxName);
}

// ids sets the count; the other two lists may be shorter, so each is cut only if it reaches k. An
// index out of range changes nothing.
void LootBox::RemoveEntry(int k) {
  if (k < 0 || k >= EntryCount()) return;
  ids.erase(ids.begin() + k);
  if (k < static_cast<int>(contained.size())) contained.erase(contained.begin() + k);
  if (k < static_cast<int>(quantity.size())) quantity.erase(quantity.begin() + k);
}

void ShowChestName(engine::GameObject& chest, const std::string& name) {
  engine::Transform* plate = chest.transform().GetChild(2);
  engine::Transform* labels = plate ? plate->GetChild(0) : nullptr;
  for (int i = 0; labels && i < 2 && i < labels->childCount(); ++i) {
    if (auto* label = labels->GetChild(i)->gameObject().GetComponent<engine::Text>()) label->SetText(name);
  }
}

// The clothes mover counts as well. Without a registry nothing counts as dragging.
bool AnyMoverDragging() {
  ScriptManager* registry = SceneRegistry();
  if (!registry) return false;
  const DragDropScript* items = registry->dragDropScript.Get();
  const DragDropFood* food = registry->dragDropFoodScript.Get();
  const DragDropClothesScript* clothes = registry->dragDropClothesScript.Get();
  return (items && items->isMouseDragging) || (food && food->isMouseDragging) ||
         (clothes && clothes->isMouseDragging);
}

void CustomLootBoxSwitch::FixedUpdate() {
  engine::Runtime* world = engine::Runtime::Current();
  const auto* own = gameObject().GetComponent<engine::Collider2D>();
  if (!world || !own) return;
  const engine::Rect mine = own->bounds();
  std::vector<engine::Ref<engine::Collider2D>> now;
  for (engine::Collider2D* other : world->FindObjectsOfType<engine::Collider2D>()) {
    // Colliders below this object travel with it and would count as touched all the time.
    if (other->transform().IsChildOf(transform())) continue;
    if (Overlap(mine, other->bounds())) now.emplace_back(other);
  }
  // An ended contact clears first; the areas still touched set the fields again right after.
  const bool ended = std::any_of(touching_.begin(), touching_.end(), [&](const auto& was) {
    // A collider destroyed since the last step leaves an empty reference and counts as an ended
    // contact too.
    return !was || std::find(now.begin(), now.end(), was) == now.end();
  });
  if (ended) OnAreaExit();
  // With two chest areas touched at once, the later one in `now` overwrites the earlier.
  for (const auto& other : now) OnAreaStay(*other.Get());
  touching_ = std::move(now);
}

// The tagged area is a child of the chest or globe, so its parent is what gets noted; an area
// without a parent is ignored. Chest and globe use separate fields, so one physics step can set
// both.
void CustomLootBoxSwitch::OnAreaStay(engine::Collider2D& other) {
  if (!AnyMoverDragging()) return;
  engine::Transform* parent = other.transform().parent();
  if (!parent) return;
  InsertionState& insertion = GameManager::Current().insertion;
  if (other.gameObject().CompareTag(tagAreaLootBox)) {
    insertion.objectOverSwitchArea = true;
    insertion.lootBoxToModify = &parent->gameObject();
    insertion.objectToSetLootBox = &gameObject();
    // A write after the drop keeps the chest's name.
    ScriptManager* registry = SceneRegistry();
    const auto* box = parent->gameObject().GetComponent<LootBox>();
    if (CustomLootBox* panel = registry ? registry->lootBox.Get() : nullptr; panel && box)
      panel->boxName = box->boxName;
  } else if (other.gameObject().CompareTag(tagAreaSnowglobe)) {
    insertion.itemOverSphere = true;
    insertion.sphereToModify = &parent->gameObject();
    insertion.itemToDestroy = &gameObject();
  }
}

void CustomLootBoxSwitch::OnAreaExit() {
  if (!AnyMoverDragging()) return;
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.objectOverSwitchArea = false;
  insertion.lootBoxToModify = nullptr;
  insertion.objectToSetLootBox = nullptr;
  insertion.sphereToModify = nullptr;
  insertion.itemToDestroy = nullptr;
  insertion.itemOverSphere = false;
}

}  // namespace game
