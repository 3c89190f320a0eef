/*
 * Runs the insertion of a fish, a wig dye or a room item into its container, in two halves joined
 * by the shared InsertionState. An opener checks that state, lowers its "over" flag, fills the
 * panel's two pictures and stores the kind of insertion as a string. ConfirmInsertion later reads
 * that string and hands over to the matching insertion, which finds its objects through the
 * references still held in the state. Each insertion tests everything first, then changes the
 * scene objects, rewrites the container's text and calls SetParts last, once the text is complete.
 */
#include "game/house/editor/container_insertion.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/color_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/state/string_extensions.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/container_contents.h"
#include "game/house/editor/custom_items_ui_controller.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/fish.h"
#include "game/house/editor/globe_inner_item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

CustomItemsUIController* Confirmation() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->customItemUIController.Get() : nullptr;
}

const ObjetoInfo* InfoOf(const engine::GameObject* item) {
  return item ? item->GetComponent<ObjetoInfo>() : nullptr;
}

std::shared_ptr<engine::Sprite> SpriteItemOf(const engine::GameObject* item) {
  const ObjetoInfo* info = InfoOf(item);
  return info ? info->spriteItem : nullptr;
}

// Goes through the catalogue entry for the item's ID, where SpriteItemOf reads the picture stored
// on the object itself. The result is null when the object has no info or the catalogue has no
// such entry.
std::shared_ptr<engine::Sprite> CatalogueSpriteOf(const engine::GameObject* item) {
  const ObjetoInfo* info = InfoOf(item);
  Item* entry = info ? ItemDB::Catalogue().InitDatabaseItem(info->ID) : nullptr;
  return entry ? entry->Sprite : nullptr;
}

engine::Vector2 ThirdOfShopIcon(const engine::GameObject* item) {
  const ObjetoInfo* info = InfoOf(item);
  if (!info) return {};
  // The division comes before the cast, so whole-number sizes drop their remainder: 100 becomes
  // 33. An item without info gives a zero size above, which the panel takes as "leave the icon's
  // size alone".
  return {static_cast<float>(info->medidaIconoCompraX / 3), static_cast<float>(info->medidaIconoCompraY / 3)};
}

// The kind must be one of the strings ConfirmInsertion compares with: "fish", "wigDye" or
// "snowglobe". It is stored before the panel appears, so the confirm button already finds it, and
// it is stored even when the scene has no panel controller.
void Open(std::string kind) {
  GameManager::Current().insertion.typeOfInsertion = std::move(kind);
  if (CustomItemsUIController* panel = Confirmation()) panel->EstadoPanelInsercion(true);
}

void ClearFish(InsertionState& insertion) {
  insertion.fishOverFishArea = false;
  insertion.fishOverFishAreaID = kNoItem;
  insertion.fishtankToModify = nullptr;
  insertion.fishToSetFishTank = nullptr;
}

void ClearWigDye(InsertionState& insertion) {
  insertion.wigDyeOverArea = false;
  insertion.colorsToSet.reset();
  insertion.wigToModify = nullptr;
  insertion.wigDyeToDestroy = nullptr;
}

// Looks through the direct children only, by exact name. A globe without such a child gives null,
// and the insertion is then refused.
engine::Transform* Glass(engine::GameObject& globe) {
  for (int i = 0; i < globe.transform().childCount(); ++i) {
    if (globe.transform().GetChild(i)->gameObject().name() == "Esfera") return globe.transform().GetChild(i);
  }
  return nullptr;
}

// Reuses a sorting group the item already carries, so a repeated call changes the order and adds
// no second group.
void SortAsGroup(engine::GameObject& item, int order) {
  auto* group = item.GetComponent<engine::SortingGroup>();
  if (!group) group = &item.AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

void RemoveBody(engine::GameObject& item) {
  if (auto* body = item.GetComponent<engine::Rigidbody2D>()) engine::Runtime::Current()->Destroy(*body);
}

// A fish in a tank is a decoration: no body, no colliders, no room item tag, drawn behind the glass.
void MakeFishInert(engine::GameObject& fish) {
  RemoveBody(fish);
  fish.SetTag("Untagged");
  // The fish's first child may carry a collider of its own, so that one is switched off as well as
  // the one on the root.
  if (fish.transform().childCount() > 0) {
    if (auto* box = fish.transform().GetChild(0)->gameObject().GetComponent<engine::BoxCollider2D>())
      box->SetEnabled(false);
  }
  if (auto* box = fish.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  fish.SetLayer(9);
  // Shrinks relative to the scale the fish has at this moment, so this must run once per fish: 3
  // becomes 2, and a second call would make it about 1.33.
  fish.transform().SetLocalScale(fish.transform().localScale() / 1.5f);
  if (auto* sprite = fish.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(-38);
}

// Holds the tests that must pass before anything is moved. An item cannot go into itself, nor into
// a globe that hangs beneath it, because parenting it there would close a loop in the transform
// tree. The ID must also be in the catalogue, since the globe's text stores the item by that
// number.
bool GlobeMayHold(engine::GameObject& globe, engine::GameObject& item) {
  if (&globe == &item || globe.transform().IsChildOf(item.transform())) return false;
  const ObjetoInfo* info = InfoOf(&item);
  if (!info || !ItemDB::Catalogue().InitDatabaseItem(info->ID)) return false;
  const auto* inner = item.GetComponent<ContainableCustomItem>();
  // The item's own text may already describe globes inside it, and putting it in another adds one
  // more level. An item already at the limit is therefore refused, not just one above it.
  if (inner && SnowglobeRecordCount(inner->contained) >= kMaxSnowglobesInText) {
    engine::Log::Warning("snow globe: an item holding globes within globes is not put in another");
    return false;
  }
  return true;
}

}  // namespace

// Compares two separate records, the places in the scene and the fish listed in the text, and both
// must agree that there is room. With three places and three fish in the text the answer is no,
// even if a place looks free.
bool TankHasRoom(engine::GameObject& tank) {
  const auto* places = tank.GetComponent<FishTank>();
  const auto* custom = tank.GetComponent<ContainableCustomItem>();
  if (!places || !custom || !places->FirstFreePlace()) return false;
  return FishFieldCount(custom->contained) < places->PlaceCount();
}

void OpenWigDyeConfirmation() {
  InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* wig = insertion.wigToModify.Get();
  if (!insertion.wigDyeOverArea || !wig) return;
  const auto* placement = wig->GetComponent<PetWig>();
  if (!placement || !placement->isCustomWig) return;
  // Lowering the flag makes a second release do nothing, while wigToModify, wigDyeToDestroy and
  // the colours stay set for ApplyWigDye to use after the player confirms.
  insertion.wigDyeOverArea = false;
  engine::GameObject* dye = insertion.wigDyeToDestroy.Get();
  if (CustomItemsUIController* panel = Confirmation())
    panel->ShowIcons(SpriteItemOf(dye), ThirdOfShopIcon(dye), SpriteItemOf(wig), ThirdOfShopIcon(wig));
  Open("wigDye");
}

void OpenSnowglobeConfirmation(bool fromRoomItemMover) {
  InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* globe = insertion.sphereToModify.Get();
  if (!insertion.itemOverSphere || !globe) return;
  insertion.itemOverSphere = false;
  engine::GameObject* item = insertion.itemToDestroy.Get();
  CustomItemsUIController* panel = Confirmation();
  if (panel && fromRoomItemMover) {
    panel->ShowIcons(CatalogueSpriteOf(item), {90, 90}, CatalogueSpriteOf(globe), {90, 90});
    ScriptManager* registry = SceneRegistry();
    CustomLayer* tools = registry ? registry->customLayer.Get() : nullptr;
    if (engine::GameObject* deformation = tools ? tools->panelDeformation.Get() : nullptr)
      deformation->SetActive(false);
  } else if (panel) {
    // The empty sizes keep whatever size the icons have, and the pictures come from the objects,
    // not from the catalogue as in the branch above.
    panel->ShowIcons(SpriteItemOf(item), {}, SpriteItemOf(globe), {});
  }
  Open("snowglobe");
}

void OpenFishConfirmation(engine::GameObject* carried) {
  InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* tank = insertion.fishtankToModify.Get();
  // A full tank is turned away here, before the panel opens; InsertFish checks the room again
  // because it runs later, on confirmation.
  if (!insertion.fishOverFishArea || !tank || !DragDropFood::CheckSlotsFishtank(*tank)) return;
  insertion.fishOverFishArea = false;
  if (CustomItemsUIController* panel = Confirmation())
    panel->ShowIcons(SpriteItemOf(carried), {90, 90}, SpriteItemOf(tank), {90, 90});
  Open("fish");
}

bool DragDropFood::CheckSlotsFishtank(engine::GameObject& tank) {
  return TankHasRoom(tank);
}

// Dispatches on the stored kind. A fish is handled by this class, while the wig and the globe
// belong to the room item mover. For a known kind the panel closes even if the container is gone
// or the insertion refuses, so the player is not left with a panel that cannot finish.
void DragDropFood::ConfirmInsertion() {
  const InsertionState& insertion = GameManager::Current().insertion;
  const std::string kind = insertion.typeOfInsertion.value_or("");
  ScriptManager* registry = SceneRegistry();
  DragDropScript* roomItems = registry ? registry->dragDropScript.Get() : nullptr;
  if (kind == "fish") {
    if (engine::GameObject* tank = insertion.fishtankToModify.Get())
      InsertFish(*tank, insertion.fishOverFishAreaID);
  } else if (kind == "wigDye") {
    if (roomItems) roomItems->ApplyWigDye();
  } else if (kind == "snowglobe") {
    if (roomItems) roomItems->InsertarItemSnowglobe();
  } else {
    return;  // nothing pending: the panel stays
  }
  if (CustomItemsUIController* panel = Confirmation()) panel->EstadoPanelInsercion(false);
}

void DragDropFood::InsertFish(engine::GameObject& pecera, int pez) {
  auto* tank = pecera.GetComponent<FishTank>();
  engine::Transform* place = tank ? tank->FirstFreePlace() : nullptr;
  Item* fish = ItemDB::Catalogue().InitDatabaseItem(pez);
  // All the refusals sit before the first change, so a failed insertion leaves tank, text and
  // carried fish as they were. TankHasRoom also proves that the tank has a ContainableCustomItem,
  // which is why it is dereferenced further down without a test.
  if (!place || !TankHasRoom(pecera) || !fish || !fish->ObjetoRoot()) return;
  engine::Runtime& world = *engine::Runtime::Current();
  // The swimmer is a fresh copy of the catalogue's template, parented to the free place; the fish
  // the player carried is a different object and is destroyed below.
  engine::GameObject& swimmer =
      world.Instantiate(*fish->ObjetoRoot(), place->position(), engine::Quaternion::Identity(), place);
  MakeFishInert(swimmer);
  auto& custom = *pecera.GetComponent<ContainableCustomItem>();
  custom.contained = WithFishAdded(custom.contained, pez);
  InsertionState& insertion = GameManager::Current().insertion;
  if (engine::GameObject* carried = insertion.fishToSetFishTank.Get()) world.Destroy(*carried);
  ClearFish(insertion);
  custom.SetParts();
}

void DragDropScript::ApplyWigDye() {
  InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* wig = insertion.wigToModify.Get();
  auto* custom = wig ? wig->GetComponent<ContainableCustomItem>() : nullptr;
  const auto* placement = wig ? wig->GetComponent<PetWig>() : nullptr;
  // The coloured parts hang under the wig's second child, so a wig with fewer than two children
  // has nothing to dye.
  if (!custom || !placement || !placement->isCustomWig || wig->transform().childCount() < 2) return;
  engine::Transform& parts = *wig->transform().GetChild(1);
  if (parts.childCount() == 0 || !insertion.colorsToSet || insertion.colorsToSet->size() < 9) return;
  std::array<engine::text::Color32, 9> colours;
  for (int k = 0; k < 9; ++k) {
    colours[k] = engine::text::ToColor32((*insertion.colorsToSet)[k]);
    // The colour is recorded before this test, so the text always gets nine colours. With seven
    // parts, k = 7 and k = 8 still fill the array but touch no sprite.
    if (k >= parts.childCount()) continue;
    if (auto* sprite = parts.GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>())
      sprite->SetColor((*insertion.colorsToSet)[k]);
  }
  custom->contained = WigContentText(colours);
  if (engine::GameObject* dye = insertion.wigDyeToDestroy.Get()) engine::Runtime::Current()->Destroy(*dye);
  // Comes after the last use of the colours, because it resets colorsToSet.
  ClearWigDye(insertion);
  custom->SetParts();
}

void DragDropScript::InsertarItemSnowglobe() {
  const InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* globe = insertion.sphereToModify.Get();
  engine::GameObject* item = insertion.itemToDestroy.Get();
  auto* custom = globe ? globe->GetComponent<ContainableCustomItem>() : nullptr;
  engine::Transform* glass = globe ? Glass(*globe) : nullptr;
  // A glass that already has a child is occupied, so a globe takes one item. GlobeMayHold also
  // guarantees that the item has an ObjetoInfo, which is read below without a test.
  if (!custom || !glass || glass->childCount() > 0 || !item || !GlobeMayHold(*globe, *item)) return;
  ChecaSiTieneItemsShelf();
  item->transform().SetParent(glass, true);
  RemoveBody(*item);
  item->transform().SetLocalPosition({0, 0, 0});
  // Runs with the item already parented to the glass and centred at its local origin.
  FitIntoGlass(*item, glass->gameObject());
  const int number = InfoOf(item)->ID;
  const auto* inner = item->GetComponent<ContainableCustomItem>();
  // The item's own text is nested in the globe's text, so its content is kept too. It has to be
  // read now, because the strip below removes the component that holds it.
  custom->contained = SnowglobeContentText(number, inner ? inner->contained : "");
  OrderInsideGlobe(*item, number);
  const std::optional<GlobePlace> place = GlobePlaceOf(*item);  // before the strip below
  DestroyAllComponentSphereItem(*item);
  item->SetTag("Untagged");
  item->SetLayer(8);
  for (engine::GameObject* masked : GlobeMaskedObjects(*item, MaskedChild::kLast))
    ShowOnlyInsideMask(*masked);
  engine::Runtime& world = *engine::Runtime::Current();
  if (engine::Transform* collider = item->transform().Find("Collider")) world.Destroy(collider->gameObject());
  glass->gameObject().SetTag("Untagged");
  if (auto* area = glass->gameObject().GetComponent<engine::BoxCollider2D>()) world.Destroy(*area);
  const ObjetoInfo* globeInfo = InfoOf(globe);
  // A globe worn as a hat puts its content in a sorting group of its own, at order 6.
  if (globeInfo && globeInfo->itemType == "hat") SortAsGroup(*item, 6);
  if (place) PlaceInGlobe(*item, *place);
  custom->SetParts();
}

// Strips the item down to what it needs to be seen and animated. It covers the item's own
// components and leaves its children alone. Components already marked as removed, such as a body
// taken off earlier, are skipped so they are not destroyed twice.
void DragDropScript::DestroyAllComponentSphereItem(engine::GameObject& go) {
  engine::Runtime& world = *engine::Runtime::Current();
  for (const auto& component : go.components()) {
    engine::Component* c = component.get();
    if (dynamic_cast<engine::Transform*>(c) || dynamic_cast<engine::SpriteRenderer*>(c) ||
        dynamic_cast<engine::Animator*>(c) || dynamic_cast<engine::SortingGroup*>(c) || c->IsRemoved())
      continue;
    world.Destroy(*c);
  }
}

}  // namespace game
