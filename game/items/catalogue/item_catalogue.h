// The item catalogue: entries read once per start into compact values, items built on their first request
// and kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/items/catalogue/catalogue_reader.h"
#include "game/items/catalogue/item.h"

namespace engine::assets {
class Package;
}

namespace game {

// The content packages that the inventory words ending in "2" take their assets from.
struct ItemPackages {
  std::shared_ptr<const engine::assets::Package> icons, materials, decoration, food, clothes;
};

// Where an item's pictures, template and material come from: the app's resources for the plain
// inventory words; for the words ending in "2", the item icons, the materials and the decoration, food or
// clothes package named by the word, whatever other loaded package holds an asset of the same name.
class ItemAssetSource {
 public:
  // `packages` is asked at each build, so items take the handles the current run keeps.
  explicit ItemAssetSource(std::function<ItemPackages()> packages = {}) : packages_(std::move(packages)) {}
  virtual ~ItemAssetSource() = default;
  virtual std::shared_ptr<engine::Sprite> Icon(const std::string& inventory, const std::string& name) const;
  virtual std::shared_ptr<engine::ObjectTemplate> Template(const std::string& inventory,
                                                           const std::string& name) const;
  virtual std::shared_ptr<engine::Material> Material(const std::string& inventory,
                                                     const std::string& name) const;

 private:
  ItemPackages Packages() const { return packages_ ? packages_() : ItemPackages{}; }
  std::function<ItemPackages()> packages_;
};

class ItemCatalogue {
 public:
  // Replaces the entries (a new start or a retry); built items stay. Throws std::runtime_error when
  // the text is not a JSON array.
  void Load(std::string_view jsonText);
  // The entries with a catalogue number, in file order.
  const std::vector<CatalogueEntry>& itemData() const { return itemData_; }

  // The item with that number, built on the first request; none when the catalogue lacks it.
  Item* InitDatabaseItem(int id);
  // Whether that item was built already (the catalogue is not consulted).
  bool ChecaSiExisteEnDatabase(int id) const { return built_.count(id) > 0; }
  const std::vector<std::unique_ptr<Item>>& database() const { return database_; }

  void SetAssetSource(std::shared_ptr<const ItemAssetSource> source) { source_ = std::move(source); }
  // Where the items' pictures and templates come from (the loaded packages, in the game).
  const ItemAssetSource& AssetSource() const { return *source_; }
  // Forgets entries and built items (tests and a fresh run).
  void Clear();

 private:
  std::unique_ptr<Item> Build(const CatalogueEntry& entry) const;

  std::vector<CatalogueEntry> itemData_;
  std::unordered_map<int, std::size_t> firstEntry_;  // number -> index of its first entry
  std::vector<std::unique_ptr<Item>> database_;      // in the order of first request
  std::unordered_map<int, Item*> built_;
  std::shared_ptr<const ItemAssetSource> source_ = std::make_shared<ItemAssetSource>();
};

// The inventory kind number a template carries: 1 bag, 2 closet, 3 pantry, 0 for an unknown word.
int InventoryTypeOf(std::string_view inventoryWord);

}  // namespace game
