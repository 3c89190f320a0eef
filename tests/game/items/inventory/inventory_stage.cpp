/*
 * Builds a small headless game whose only scene holds the inventory panels, and drives it by
 * injected input. A test first fills the global item catalogue through LoadCatalogue, then
 * constructs a stage, opens a panel and reads back the slots or sends taps and text. Catalogue and
 * run state are globals that outlive a stage, so ForgetCatalogue has to run between tests. The
 * stage's raw pointers are filled by the scene builder and borrow objects that live in the
 * runtime's scene.
 */
#include "tests/game/items/inventory/inventory_stage.h"

#include <nlohmann/json.hpp>

#include "engine/render/picture_library.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_state.h"
#include "game/items/inventory/slot_handles.h"

namespace game::testing {

std::shared_ptr<engine::Sprite> IconsOnly::Icon(const std::string& inventory, const std::string& name) const {
  if (!withPictures_) return nullptr;
  // The last character of the inventory name picks the path: "clothes2" looks up the bare icon
  // name, while "clothes" looks up "ItemIcons/StarWandIcon". The empty check must come first,
  // because back() on an empty string is undefined.
  const bool fromPackages = !inventory.empty() && inventory.back() == '2';
  return engine::Pictures::SpriteOrPlaceholder(fromPackages ? name : "ItemIcons/" + name);
}

// Names mix upper and lower case, an accented letter and two snow globes that differ only in case,
// so changing one can alter what sorting or searching returns. Ids 35011 and 35012 must match the
// rp and srp values the stage sets.
std::vector<CatalogueEntry> StandardItems() {
  return {
      {1, "Blue Sofa", "decoration", false, 1, "BlueSofaIcon"},
      {2, "Apple Seed", "decoration", true, 2, "AppleSeedIcon"},
      {3, "Oak Door Tree", "decoration", false, 1, "WoodenDoorIcon"},
      {4, "Catalogue Shelf", "decoration", false, 3, "WallShelfIcon"},
      {5, "Teddy Bear", "decoration", false, 1, "TeddyBearIcon"},
      {6, "sofa stick lamp", "decoration", false, 1, "FloorLampIcon"},
      {7, "Zebra Rug", "decoration", false, 1, "ZebraRugIcon"},
      {8, "apple crate", "decoration", false, 1, "AppleCrateIcon"},
      {9, "Élan Armchair", "decoration", false, 1, "ArmchairIcon"},
      {10, "Winter Snow Globe", "decoration2", false, 1, "WinterSnowGlobeIcon"},
      {11, "MagicHat Snow Globe", "decoration2", false, 2, "MagicHatSnowGlobeIcon"},
      {12, "magichat snow globe", "decoration2", false, 1, "MagicHatSnowGlobeIcon"},
      {13, "Round FishTank Container", "decoration2", false, 1, "RoundFishTankContainerIcon"},
      {14, "Wooden Treasure Chest Box", "decoration2", false, 2, "WoodenTreasureChestBoxIcon"},
      {15, "Custom Led Display", "decoration2", false, 1, "CustomLedDisplayIcon"},
      {50018, "I Love Tobble Dress", "clothes2", false, 1, "ILoveTobbleDressIcon"},
      {50019, "I Love Tobble Red Dress", "clothes2", false, 1, "ILoveTobbleRedDressIcon"},
      {38332, "I Love Tobble Shirt", "clothes2", false, 1, "ILoveTobbleShirtIcon"},
      {21, "Cloud Fluffy Wig", "clothes2", false, 2, "CloudFluffyWigIcon"},
      {22, "Star Wand", "clothes", false, 1, "StarWandIcon"},
      {23, "Blue Hoodie Top", "clothes", false, 1, "BlueHoodieTopIcon"},
      {24, "Pink Flower Dress", "clothes", false, 3, "PinkFlowerDressIcon"},
      {30, "Glass of Water", "food", true, 1, "GlassOfWaterIcon"},
      {31, "Clown Fish", "food", true, 2, "ClownFishIcon"},
      {32, "Red Apple", "food", false, 1, "RedAppleIcon"},
      {35011, "Rare Pony Pin", "decoration", false, 3, "StarCoinIcon"},
      {35012, "Super Rare Pony Pin", "decoration", false, 3, "StarCoinIcon"},
  };
}

void LoadCatalogue(const std::vector<CatalogueEntry>& entries, bool withPictures) {
  // Starting from an explicit array makes an empty entry list dump as "[]"; a default json value
  // would dump as "null".
  nlohmann::json list = nlohmann::json::array();
  for (const CatalogueEntry& e : entries) {
    list.push_back({{"id", e.id},
                    {"name", e.name},
                    {"cost", 10},
                    {"type", "decorationObject"},
                    {"canBeSold", true},
                    {"canBeGifted", true},
                    {"stackable", e.stackable},
                    {"icon", e.icon},
                    {"reference", ""},
                    {"referenceMaterial", ""},
                    {"inventory", e.inventory},
                    {"sType", e.sType}});
  }
  ItemDB::Catalogue().Clear();
  // The source is replaced before Load, so items of this catalogue never meet the picture setting
  // of an earlier one.
  ItemDB::Catalogue().SetAssetSource(std::make_shared<IconsOnly>(withPictures));
  ItemDB::Catalogue().Load(list.dump());
}

InventoryStage::InventoryStage(std::unique_ptr<engine::RenderBackend> backend, bool) {
  input_ = &InstallGame(runtime_, std::move(backend));
  // The builder captures this and fills canvas_, values_ and inventario_, which stay null until
  // the scene is loaded. The stage must therefore keep its address while the scene can still be
  // loaded.
  runtime_.RegisterScene("InventoryStage", [this](engine::Scene& scene) {
    ui::MakeCamera(scene);
    canvas_ = &ui::MakeCanvas(scene);
    auto& managers = scene.CreateObject("Managers");
    values_ = &managers.AddComponent<DataValues>();
    values_->srp = 35012;
    values_->rp = 35011;
    inventario_ = &managers.AddComponent<Inventario>();
    BuildInventoryPanels(canvas_->transform(), *inventario_, *values_);
  });
  runtime_.LoadScene("InventoryStage");
  runtime_.RunFrames(1);
}

// The stage's player leaves (the lists empty); the catalogue stays for the next stage of the same test,
// the fixture forgets it.
InventoryStage::~InventoryStage() {
  // A destructor's body runs before its members are destroyed, so the runtime and its scene still
  // exist while the player is cleared.
  RunState::Current().ClearPlayer();
}

void ForgetCatalogue() {
  ItemDB::Catalogue().Clear();
  // Replaces the IconsOnly source, which would otherwise go on serving later tests.
  ItemDB::Catalogue().SetAssetSource(std::make_shared<ItemAssetSource>());
  ResetRunState();
}

engine::GameObject& InventoryStage::panel(InventoryKind kind) {
  // Indexed by the enum's numeric value, so the order here must follow InventoryKind, and each
  // name must match a panel under the canvas exactly.
  const char* names[] = {"Inventory Panel", "Closet Inventory Panel", "Food Inventory Panel"};
  return canvas_->transform().Find(names[static_cast<int>(kind)])->gameObject();
}

void InventoryStage::Open(InventoryKind kind) {
  panel(kind).SetActive(true);
  // Pages count from zero, so 0 is page 1. Page and filter are set before the switch below fills
  // the panel, so that a previous visit's choices don't shape the list.
  inventario_->PaginationOf(kind).actualPage = 0;
  inventario_->InitFilterList();
  switch (kind) {
    case InventoryKind::kBag:
      inventario_->InstanciaInventario();
      break;
    case InventoryKind::kCloset:
      inventario_->InstanciaCloset();
      break;
    case InventoryKind::kPantry:
      inventario_->InstanciaFood();
      break;
  }
  runtime_.RunFrames(1);
}

std::vector<engine::GameObject*> InventoryStage::SlotObjects(InventoryKind kind) {
  std::vector<engine::GameObject*> shown;
  engine::Transform& container = inventario_->SlotContainer(kind)->transform();
  // Fixed children come first in the container and are not slots. With 2 fixed among 5 children,
  // indexes 2, 3 and 4 are returned; with only the fixed ones, the result is empty.
  for (int i = Inventario::FixedChildren(kind); i < container.childCount(); ++i) {
    shown.push_back(&container.GetChild(i)->gameObject());
  }
  return shown;
}

std::vector<std::string> InventoryStage::NamesOnShow(InventoryKind kind) {
  std::vector<std::string> names;
  for (engine::GameObject* slot : SlotObjects(kind)) {
    // The handle sits on the slot's first child, not on the slot itself. A missing handle or item
    // yields "?", which keeps the names aligned index by index with SlotObjects.
    auto* handle = slot->transform().GetChild(0)->gameObject().GetComponent<SlotHandle>();
    names.push_back(handle && handle->item ? handle->item->Name : "?");
  }
  return names;
}

void InventoryStage::Pointer(bool down, engine::Vector2 at) {
  // Press and release each get their own step, so the game sees them as two separate changes of
  // the same pointer, 0.
  input_->Inject([=](engine::InputState& s) { down ? s.PointerDown(0, at) : s.PointerUp(0, at); });
  runtime_.Step();
}

void InventoryStage::Tap(engine::GameObject& target) {
  auto* rect = target.GetComponent<engine::RectTransform>();
  const auto corners = rect->WorldCorners();
  // Corners 0 and 2 are diagonal opposites, so their average is the centre wherever the pivot
  // lies: (10, 20) and (50, 60) give (30, 40). Only this screen position is sent, so anything
  // covering the target can take the tap instead.
  const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  const engine::Vector2 at = rect->canvas()->WorldToScreen(middle);
  Pointer(true, at);
  Pointer(false, at);
}

void InventoryStage::TapPath(const std::string& pathUnderCanvas) {
  Tap(canvas_->transform().Find(pathUnderCanvas)->gameObject());
}

void InventoryStage::Type(const std::string& text) {
  // The text names no field, so the input field must have been focused first, for example by Tap.
  // The whole string arrives in a single step.
  input_->Inject([=](engine::InputState& s) { s.AddText(text); });
  runtime_.Step();
}

}  // namespace game::testing
