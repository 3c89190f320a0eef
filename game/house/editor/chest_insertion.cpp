/*
 * Puts held room items into a custom chest and keeps the chest's content text in step with its
 * lists. Selecting a chest notes it in GameManager's insertion state; the drop reads that note
 * together with the over-the-chest flag, changes the three parallel lists of LootBox, then
 * rewrites the text from them, so list changes must come before the write. The panel is looked up
 * through the scene registry each time and may be absent: button, message and sparkle are then
 * left out, while the insertion still goes through.
 */
#include "game/house/editor/chest_insertion.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/chest_content.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/inventory_return.h"
#include "game/house/editor/loot_box.h"

namespace game {
namespace {

// How long the sparkle stays at a chest that took an item.
constexpr float kEffectSeconds = 1;

CustomLootBox* Panel() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->lootBox.Get() : nullptr;
}

void ShowOpenButton(bool shown) {
  CustomLootBox* panel = Panel();
  if (engine::GameObject* button = panel ? panel->botonOpenLootBox.Get() : nullptr) button->SetActive(shown);
}

// Adds the switch at most once, so selecting the same item again does not stack components.
void AddSwitch(engine::GameObject& item) {
  if (!item.GetComponent<CustomLootBoxSwitch>()) item.AddComponent<CustomLootBoxSwitch>();
}

// A shelf carrying a chest cannot go into a chest.
bool CarriesChest(engine::GameObject& shelf) {
  // Child 0 is taken as the surface, and its direct children are the ones searched; a null surface
  // gives false.
  engine::Transform* surface = shelf.transform().GetChild(0);
  for (int i = 0; surface && i < surface->childCount(); ++i) {
    const auto* custom = surface->GetChild(i)->gameObject().GetComponent<ContainableCustomItem>();
    if (custom && custom->typeOf == "customLootBox") return true;
  }
  return false;
}

// Kinds with content of their own: each dropped unit becomes a separate entry instead of raising a
// count.
bool IsOwnEntryKind(const std::string& kind) {
  return kind == "customWig" || kind == "fishTank" || kind == "pony" || kind == "bunny" ||
         kind == "customShirt";
}

void AddPlainUnit(LootBox& chest, int id) {
  // The first entry with this number takes the unit: dropping item 12 twice into an empty chest
  // gives ids {12}, contained {"n"} and quantity {2}.
  const auto found = std::find(chest.ids.begin(), chest.ids.end(), id);
  if (found != chest.ids.end()) {
    const auto k = static_cast<std::size_t>(found - chest.ids.begin());
    if (k < chest.quantity.size()) ++chest.quantity[k];
    return;
  }
  chest.ids.push_back(id);
  chest.contained.emplace_back("n");
  chest.quantity.push_back(1);
}

void Sparkle(engine::GameObject& chest) {
  CustomLootBox* panel = Panel();
  engine::GameObject* effect = panel ? panel->insertionEffect.Get() : nullptr;
  if (!effect) return;
  engine::Runtime& world = *engine::Runtime::Current();
  engine::GameObject& shown =
      world.Instantiate(*effect, chest.transform().position(), engine::Quaternion::Identity(), nullptr);
  // The template is inactive, so the copy must be switched on; the copy is what gets destroyed,
  // and the template stays for the next chest.
  shown.SetActive(true);
  world.Destroy(shown, kEffectSeconds);
}

}  // namespace

// Clears the three notes together, so a later release cannot find the previous chest and drop into
// it.
void ClearChestHandOver() {
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.objectOverSwitchArea = false;
  insertion.lootBoxToModify = nullptr;
  insertion.objectToSetLootBox = nullptr;
}

void ChestOnSelect(engine::GameObject& item) {
  InsertionState& insertion = GameManager::Current().insertion;
  const auto* custom = item.GetComponent<ContainableCustomItem>();
  if (!custom) {
    AddSwitch(item);
    ShowOpenButton(false);
    insertion.lootBoxToModify = nullptr;
    return;
  }
  if (custom->typeOf == "customLootBox" || custom->typeOf == "customSnowglobe") {
    if (custom->typeOf == "customLootBox") ShowOpenButton(true);
    // The chest is itself the target, so it gets no switch. A snow globe is noted too, but the
    // open button is left as it was.
    insertion.lootBoxToModify = &item;
    return;
  }
  AddSwitch(item);
  ShowOpenButton(false);
  if (custom->typeOf == "shelf" && CarriesChest(item)) RemoveChestSwitch(item);
}

void RemoveChestSwitch(engine::GameObject& item) {
  if (auto* chestSwitch = item.GetComponent<CustomLootBoxSwitch>())
    engine::Runtime::Current()->Destroy(*chestSwitch);
}

ChestDrop DropIntoChest(engine::GameObject& held, int id) {
  const InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* chestObject = insertion.lootBoxToModify.Get();
  LootBox* chest = chestObject ? chestObject->GetComponent<LootBox>() : nullptr;
  // A chest cannot be dropped into itself.
  if (!insertion.objectOverSwitchArea || !chest || chestObject == &held) return ChestDrop::kNone;
  // The limit comes before the kind: at 45 entries even a plain item that is already listed is
  // refused.
  if (chest->EntryCount() >= kChestEntryLimit) {
    if (CustomLootBox* panel = Panel())
      panel->ActivaPanelMensajesError(CurrentLanguage::Table().getString("label_max_items_lootbox"));
    ClearChestHandOver();
    RemoveChestSwitch(held);
    return ChestDrop::kRefused;
  }
  const auto* custom = held.GetComponent<ContainableCustomItem>();
  if (custom && IsOwnEntryKind(custom->typeOf)) {
    // "/" ends a chest entry: a text holding one (a gift from elsewhere) would break the chest apart.
    if (custom->contained.find('/') != std::string::npos) return ChestDrop::kNone;
    // The three lists grow together, or index k would no longer name one entry.
    chest->ids.push_back(id);
    chest->contained.push_back(custom->contained);
    chest->quantity.push_back(1);
  } else if (!custom || custom->typeOf == "shelf") {
    // An "n" entry cannot record what stands on a shelf, so the shelf lets go of its items before
    // it is destroyed.
    if (custom) ReleaseShelfItems(held);
    AddPlainUnit(*chest, id);
  } else {
    return ChestDrop::kNone;
  }
  engine::Runtime::Current()->Destroy(held);
  const CustomLootBox* panel = Panel();
  WriteChestText(*chestObject, panel ? panel->boxName : chest->boxName);
  Sparkle(*chestObject);
  ClearChestHandOver();
  return ChestDrop::kInserted;
}

void WriteChestText(engine::GameObject& chest, const std::string& name) {
  auto* box = chest.GetComponent<LootBox>();
  if (!box) return;
  // Normalised in place first, so the lists and the written text hold the same contents; an empty
  // one becomes "n".
  for (std::string& text : box->contained) text = ChestEntryContent(text);
  const std::string written = name.empty() ? std::string(kWrittenUnnamedChest) : name;
  if (auto* custom = chest.GetComponent<ContainableCustomItem>())
    custom->contained = WriteChestContent({box->ids, box->contained, box->quantity, {}}, written);
  box->boxName = written;
  ShowChestName(chest, written);
}

}  // namespace game
