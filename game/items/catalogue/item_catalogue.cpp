// Parsing the catalogue, the index by number and the item builder.
#include "game/items/catalogue/item_catalogue.h"

#include <stdexcept>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

using engine::assets::AssetKind;
using engine::assets::Package;

// Makes items on demand from the catalogue text. Load reads the entries and indexes them by
// number; InitDatabaseItem looks a number up, has Build make its item once and gives the same
// pointer on later calls. Build copies the plain values and asks the ItemAssetSource for icon,
// template and material, which come from the packages for the three inventory words ending in 2
// and from resource paths for the others. A missing asset leaves its field null in an item that is
// still returned, while a faulty entry gives no item.
bool FromPackages(const std::string& inventory) {
  return inventory == "decoration2" || inventory == "food2" || inventory == "clothes2";
}

// The items package that the word names.
const std::shared_ptr<const Package>& TemplatePackage(const ItemPackages& packages,
                                                      const std::string& inventory) {
  // Any word but "food2" and "clothes2" means decoration here, so callers test FromPackages first.
  if (inventory == "food2") return packages.food;
  if (inventory == "clothes2") return packages.clothes;
  return packages.decoration;
}

// The asset of that name and kind in that one package; none when the package is missing or unloaded.
std::optional<engine::assets::ResourceData> FindIn(const std::shared_ptr<const Package>& package,
                                                   const std::string& name, AssetKind kind) {
  if (!package) return std::nullopt;
  return package->Find(name, kind);
}

std::shared_ptr<engine::ObjectTemplate> ParseTemplate(const std::string& bytes, const std::string& name) {
  // Only template errors are caught here; another exception travels up to InitDatabaseItem, which
  // gives up the whole item.
  try {
    return std::shared_ptr<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(bytes));
  } catch (const engine::TemplateError& e) {
    engine::Log::Error("item template \"" + name + "\" cannot be read: " + e.what());
    return nullptr;
  }
}

std::shared_ptr<engine::ObjectTemplate> ResourceTemplate(const std::string& path) {
  auto data = engine::assets::Resources::Load(path, AssetKind::kTemplate);
  return data ? ParseTemplate(data->bytes, path) : nullptr;
}

}  // namespace

// Words with and without the 2 share a type, as "food" and "food2" both give 3; they differ in
// where their assets are loaded from. 0 means an unknown word.
int InventoryTypeOf(std::string_view word) {
  if (word == "decoration" || word == "decoration2") return 1;
  if (word == "clothes" || word == "clothes2") return 2;
  if (word == "food" || word == "food2") return 3;
  return 0;
}

std::shared_ptr<engine::Sprite> ItemAssetSource::Icon(const std::string& inventory,
                                                      const std::string& name) const {
  if (!FromPackages(inventory)) return engine::Pictures::LoadSprite("ItemIcons/" + name);
  const auto data = FindIn(Packages().icons, name, AssetKind::kSprite);
  if (!data) {
    engine::Log::Warning("the item icons package holds no sprite \"" + name + "\"");
    return nullptr;
  }
  return engine::Pictures::SpriteFromAsset(*data, name);
}

std::shared_ptr<engine::ObjectTemplate> ItemAssetSource::Template(const std::string& inventory,
                                                                  const std::string& name) const {
  if (!FromPackages(inventory)) return ResourceTemplate("Objetos/" + name);
  const auto data = FindIn(TemplatePackage(Packages(), inventory), name, AssetKind::kTemplate);
  // A missing template is not logged here, because Build warns about a null one with the entry's
  // number.
  return data ? ParseTemplate(data->bytes, name) : nullptr;
}

std::shared_ptr<engine::Material> ItemAssetSource::Material(const std::string& inventory,
                                                            const std::string& name) const {
  if (!FromPackages(inventory)) return engine::Material::Load("Objetos/Material/" + name);
  const auto data = FindIn(Packages().materials, name, AssetKind::kMaterial);
  return data ? engine::Material::FromAsset(data->bytes, name) : nullptr;
}

void ItemCatalogue::Load(std::string_view jsonText) {
  // Read into a local first: if ReadCatalogue throws, the old entries and index are still whole.
  // Items already built are left alone, so pointers given out stay valid.
  std::vector<CatalogueEntry> entries = ReadCatalogue(jsonText);
  itemData_ = std::move(entries);
  firstEntry_.clear();
  firstEntry_.reserve(itemData_.size());
  // With the numbers 7, 9, 7 the index holds 7 at 0 and 9 at 1, since emplace ignores a key
  // already there.
  for (std::size_t i = 0; i < itemData_.size(); ++i)
    firstEntry_.emplace(itemData_[i].id, i);  // the first entry of a number wins
}

// The catalogue owns the item, and the pointer is valid until Clear. An unknown number gives null
// without a log; a failed build gives null, is not remembered, and is logged again at the next
// call.
Item* ItemCatalogue::InitDatabaseItem(int id) {
  if (auto it = built_.find(id); it != built_.end()) return it->second;
  auto entry = firstEntry_.find(id);
  if (entry == firstEntry_.end()) return nullptr;
  const CatalogueEntry& values = itemData_[entry->second];
  if (!values.fault.empty()) {
    engine::Log::Error("catalogue entry " + std::to_string(id) + " cannot be built: " + values.fault);
    return nullptr;
  }
  std::unique_ptr<Item> item;
  try {
    item = Build(values);
  } catch (const std::exception& e) {
    engine::Log::Error("catalogue entry " + std::to_string(id) + " cannot be built: " + e.what());
    return nullptr;
  }
  Item* raw = item.get();
  // The vector may move its unique_ptrs as it grows, but the items stay in place, so the raw
  // pointers in `built_` hold.
  database_.push_back(std::move(item));
  built_.emplace(id, raw);
  return raw;
}

std::unique_ptr<Item> ItemCatalogue::Build(const CatalogueEntry& entry) const {
  auto item = std::make_unique<Item>();
  item->ID = entry.id;
  item->Name = entry.name;
  item->Cost = entry.cost;
  item->Type = entry.type;
  item->canBeSold = entry.canBeSold;
  item->canBeGifted = entry.canBeGifted;
  item->Stackable = entry.stackable;
  item->Icon = entry.icon;
  item->sType = entry.sType;
  item->Inventory = entry.inventory;
  const std::string& reference = entry.reference;
  const std::string& material = entry.referenceMaterial;
  // Tested before loading, because the asset source would look for an unknown word under the
  // resource paths. The item returned here has its values but no pictures or template, and is kept
  // as built.
  if (InventoryTypeOf(item->Inventory) == 0) {
    engine::Log::Warning("catalogue entry " + std::to_string(item->ID) + " has an unknown inventory word");
    return item;
  }
  item->Sprite = source_->Icon(item->Inventory, item->Icon);
  item->Objeto = source_->Template(item->Inventory, reference);
  // An empty name means the item has no material, so nothing is looked up.
  if (!material.empty()) item->Material = source_->Material(item->Inventory, material);
  if (engine::GameObject* root = item->ObjetoRoot()) {
    if (auto* renderer = root->GetComponent<engine::SpriteRenderer>()) item->SpritePet = renderer->sprite();
    if (auto* info = root->GetComponent<ObjetoInfo>()) {
      item->SpriteItem = info->spriteItem;
      // Written into the template's own root. ItemAssetSource::Template parses anew on each call,
      // so items with the same reference do not overwrite each other's ID.
      info->ID = item->ID;
      info->inventoryType = InventoryTypeOf(item->Inventory);
    }
  } else {
    engine::Log::Warning("catalogue entry " + std::to_string(item->ID) + " has no template \"" + reference +
                         "\"");
  }
  return item;
}

void ItemCatalogue::Clear() {
  itemData_.clear();
  firstEntry_.clear();
  // The raw pointers go before the items they point to. Pointers handed out by InitDatabaseItem
  // must not be used after this.
  built_.clear();
  database_.clear();
}

}  // namespace game
