// The catalogue lookup: first entry of a number wins, items built once, template stamped with the number.
#include "game/items/catalogue/item_catalogue.h"

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

// Serves every template as a root with ObjetoInfo carrying a stale number, and counts the builds.
class FakeAssets : public ItemAssetSource {
 public:
  mutable int templates = 0;
  std::shared_ptr<engine::Sprite> Icon(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&,
                                                   const std::string& name) const override {
    ++templates;
    return std::shared_ptr<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
        R"({"name": ")" + name +
        R"(", "components": [{"type": "ObjetoInfo", "ID": 777, "itemType": "toy"}]})"));
  }
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string& name) const override {
    return std::make_shared<engine::Material>(name);
  }
};

constexpr const char* kCatalogue = R"([
  {"id": 5, "name": "Lamp", "cost": 40, "type": "decorationObject", "canBeSold": true, "canBeGifted": false,
   "stackable": false, "icon": "LampIcon", "reference": "Lamp", "referenceMaterial": "", "inventory": "decoration",
   "sType": 2},
  {"id": 5, "name": "Second Lamp", "cost": 1, "type": "x", "canBeSold": false, "canBeGifted": false,
   "stackable": false, "icon": "", "reference": "Other", "referenceMaterial": "", "inventory": "decoration", "sType": 1},
  {"id": 9, "name": "Wallpaper", "cost": 10, "type": "wallpaper", "canBeSold": true, "canBeGifted": true,
   "stackable": true, "icon": "WpIcon", "reference": "Wp", "referenceMaterial": "WpMat", "inventory": "clothes2",
   "sType": 7}
])";

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::Global().Register<ObjetoInfo>("ObjetoInfo");
    catalogue.SetAssetSource(assets);
    catalogue.Load(kCatalogue);
  }
  std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
  ItemCatalogue catalogue;
};

TEST_F(CatalogueTest, BuildsAnItemOnceOnItsFirstRequestFromTheFirstEntry) {
  EXPECT_FALSE(catalogue.ChecaSiExisteEnDatabase(5));
  Item* lamp = catalogue.InitDatabaseItem(5);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Name, "Lamp");
  EXPECT_EQ(lamp->Cost, 40);
  EXPECT_FALSE(lamp->canBeGifted);
  EXPECT_EQ(lamp->Material, nullptr);  // empty reference material
  EXPECT_TRUE(catalogue.ChecaSiExisteEnDatabase(5));
  EXPECT_EQ(catalogue.InitDatabaseItem(5), lamp);
  EXPECT_EQ(assets->templates, 1);
  EXPECT_EQ(catalogue.database().size(), 1u);
}

TEST_F(CatalogueTest, TheTemplateCarriesTheCatalogueNumberAndInventoryKind) {
  Item* wallpaper = catalogue.InitDatabaseItem(9);
  ASSERT_NE(wallpaper, nullptr);
  auto* info = wallpaper->ObjetoRoot()->GetComponent<ObjetoInfo>();
  EXPECT_EQ(info->ID, 9);
  EXPECT_EQ(info->inventoryType, 2);
  EXPECT_EQ(info->itemType, "toy");
  ASSERT_NE(wallpaper->Material, nullptr);
  EXPECT_EQ(wallpaper->Material->name(), "WpMat");
  EXPECT_EQ(wallpaper->sType, 7);
}

TEST_F(CatalogueTest, UnknownNumbersGiveNothingAndBuildNothing) {
  EXPECT_EQ(catalogue.InitDatabaseItem(12345), nullptr);
  EXPECT_EQ(catalogue.InitDatabaseItem(12345), nullptr);
  EXPECT_TRUE(catalogue.database().empty());
}

TEST_F(CatalogueTest, ReloadingKeepsBuiltItems) {
  Item* lamp = catalogue.InitDatabaseItem(5);
  catalogue.Load(kCatalogue);
  EXPECT_EQ(catalogue.InitDatabaseItem(5), lamp);
  EXPECT_THROW(catalogue.Load("{}"), std::runtime_error);
}

TEST(InventoryTypeTest, WordsMapToTheirInventories) {
  const std::pair<const char*, int> cases[] = {
      {"decoration", 1}, {"decoration2", 1}, {"clothes", 2}, {"clothes2", 2},
      {"food", 3},       {"food2", 3},       {"Food", 0},    {"", 0}};
  for (auto [word, expected] : cases) EXPECT_EQ(InventoryTypeOf(word), expected) << word;
}

}  // namespace
}  // namespace game
