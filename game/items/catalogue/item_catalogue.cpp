// Parsing the catalogue, the index by number and the item builder.
#include "game/items/catalogue/item_catalogue.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

bool FromPackages(const std::string& inventory) {
  return inventory == "decoration2" || inventory == "food2" || inventory == "clothes2";
}

std::shared_ptr<engine::ObjectTemplate> ParseTemplate(const std::string& path) {
  auto data = engine::assets::Resources::Load(path, engine::assets::AssetKind::kTemplate);
  if (!data) return nullptr;
  try {
    return std::shared_ptr<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(data->bytes));
  } catch (const engine::TemplateError& e) {
    engine::Log::Error("item template \"" + path + "\" cannot be read: " + e.what());
    return nullptr;
  }
}

}  // namespace

int InventoryTypeOf(std::string_view word) {
  if (word == "decoration" || word == "decoration2") return 1;
  if (word == "clothes" || word == "clothes2") return 2;
  if (word == "food" || word == "food2") return 3;
  return 0;
}

std::shared_ptr<engine::Sprite> ItemAssetSource::Icon(const std::string& inventory,
                                                      const std::string& name) const {
  return engine::Pictures::LoadSprite(FromPackages(inventory) ? name : "ItemIcons/" + name);
}

std::shared_ptr<engine::ObjectTemplate> ItemAssetSource::Template(const std::string& inventory,
                                                                  const std::string& name) const {
  return ParseTemplate(FromPackages(inventory) ? name : "Objetos/" + name);
}

std::shared_ptr<engine::Material> ItemAssetSource::Material(const std::string& inventory,
                                                            const std::string& name) const {
  return engine::Material::Load(FromPackages(inventory) ? name : "Objetos/Material/" + name);
}

void ItemCatalogue::Load(std::string_view jsonText) {
  engine::text::Json parsed = engine::text::Json::parse(jsonText, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array())
    throw std::runtime_error("the item catalogue is not a JSON array");
  itemData_ = std::move(parsed);
  firstEntry_.clear();
  for (std::size_t i = 0; i < itemData_.size(); ++i) {
    const auto& entry = itemData_[i];
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) continue;
    firstEntry_.emplace(entry["id"].get<int>(), i);  // the first entry of a number wins
  }
}

Item* ItemCatalogue::InitDatabaseItem(int id) {
  if (auto it = built_.find(id); it != built_.end()) return it->second;
  auto entry = firstEntry_.find(id);
  if (entry == firstEntry_.end()) return nullptr;
  std::unique_ptr<Item> item;
  try {
    item = Build(itemData_[entry->second]);
  } catch (const std::exception& e) {
    engine::Log::Error("catalogue entry " + std::to_string(id) + " cannot be built: " + e.what());
    return nullptr;
  }
  Item* raw = item.get();
  database_.push_back(std::move(item));
  built_.emplace(id, raw);
  return raw;
}

std::unique_ptr<Item> ItemCatalogue::Build(const engine::text::Json& entry) const {
  auto item = std::make_unique<Item>();
  item->ID = entry.at("id").get<int>();
  item->Name = entry.at("name").get<std::string>();
  item->Cost = entry.at("cost").get<int>();
  item->Type = entry.at("type").get<std::string>();
  item->canBeSold = entry.at("canBeSold").get<bool>();
  item->canBeGifted = entry.at("canBeGifted").get<bool>();
  item->Stackable = entry.at("stackable").get<bool>();
  item->Icon = entry.at("icon").get<std::string>();
  item->sType = entry.at("sType").get<int>();
  item->Inventory = entry.at("inventory").get<std::string>();
  const std::string reference = entry.at("reference").get<std::string>();
  const std::string material = entry.at("referenceMaterial").get<std::string>();
  if (InventoryTypeOf(item->Inventory) == 0) {
    engine::Log::Warning("catalogue entry " + std::to_string(item->ID) + " has an unknown inventory word");
    return item;
  }
  item->Sprite = source_->Icon(item->Inventory, item->Icon);
  item->Objeto = source_->Template(item->Inventory, reference);
  if (!material.empty()) item->Material = source_->Material(item->Inventory, material);
  if (engine::GameObject* root = item->ObjetoRoot()) {
    if (auto* renderer = root->GetComponent<engine::SpriteRenderer>()) item->SpritePet = renderer->sprite();
    if (auto* info = root->GetComponent<ObjetoInfo>()) {
      item->SpriteItem = info->spriteItem;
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
  itemData_ = engine::text::Json::array();
  firstEntry_.clear();
  built_.clear();
  database_.clear();
}

}  // namespace game
