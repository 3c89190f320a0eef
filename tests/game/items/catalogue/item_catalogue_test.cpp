// The catalogue lookup: first entry of a number wins, items built once, template stamped with the number.
#include "game/items/catalogue/item_catalogue.h"

#include <gtest/gtest.h>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

// Serves every template as a root with ObjetoInfo carrying a stale number, and counts the builds.
class FakeAssets : public ItemAssetSource {
 public:
  // Counts the calls to Template, which is const, hence mutable. The tests read it to prove that
  // an item is built once, or not at all.
  mutable int templates = 0;
  // No icon is served, so tests on this source say nothing about an item's sprite; the package
  // test further down covers that.
  std::shared_ptr<engine::Sprite> Icon(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&,
                                                   const std::string& name) const override {
    // The number 777 matches no entry, so finding it on a built item would mean that the catalogue
    // had not stamped its own. "toy" likewise differs from every entry's "type" and shows what the
    // stamping leaves alone.
    ++templates;
    return std::shared_ptr<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
        R"({"name": ")" + name +
        R"(", "components": [{"type": "ObjetoInfo", "ID": 777, "itemType": "toy"}]})"));
  }
  // The material is named after the name asked for, so a test can see which reference the
  // catalogue passed on.
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string& name) const override {
    return std::make_shared<engine::Material>(name);
  }
};

// The two entries numbered 5 differ in name, cost and reference, so the one used is easy to tell.
// Entry 9 has a material and a "2" inventory word, which the lamp lacks.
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
    // Templates name their components by text, so ObjetoInfo has to be registered before a
    // template holding one is built.
    engine::ComponentRegistry::Global().Register<ObjetoInfo>("ObjetoInfo");
    catalogue.SetAssetSource(assets);
    catalogue.Load(kCatalogue);
  }
  // The test keeps its own handle on the source it gives to the catalogue, so that it can still
  // read the counter.
  std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
  ItemCatalogue catalogue;
};

// ChecaSiExisteEnDatabase tells of built items, not of loaded entries: it is false for 5 although
// the catalogue lists that number twice, and turns true once InitDatabaseItem has built the item.
TEST_F(CatalogueTest, BuildsAnItemOnceOnItsFirstRequestFromTheFirstEntry) {
  EXPECT_FALSE(catalogue.ChecaSiExisteEnDatabase(5));
  Item* lamp = catalogue.InitDatabaseItem(5);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Name, "Lamp");
  EXPECT_EQ(lamp->Cost, 40);
  EXPECT_FALSE(lamp->canBeGifted);
  EXPECT_EQ(lamp->Material, nullptr);  // empty reference material
  EXPECT_TRUE(catalogue.ChecaSiExisteEnDatabase(5));
  // The second request returns the same pointer, and the template count stays at 1, so the item
  // comes from the database and is not built again.
  EXPECT_EQ(catalogue.InitDatabaseItem(5), lamp);
  EXPECT_EQ(assets->templates, 1);
  EXPECT_EQ(catalogue.database().size(), 1u);
}

TEST_F(CatalogueTest, TheTemplateCarriesTheCatalogueNumberAndInventoryKind) {
  Item* wallpaper = catalogue.InitDatabaseItem(9);
  ASSERT_NE(wallpaper, nullptr);
  auto* info = wallpaper->ObjetoRoot()->GetComponent<ObjetoInfo>();
  // The stamp replaces the template's stale 777 with the entry's number.
  EXPECT_EQ(info->ID, 9);
  // The entry's "clothes2" becomes 2 by the same mapping that InventoryTypeTest checks.
  EXPECT_EQ(info->inventoryType, 2);
  // The entry's "type" is "wallpaper", yet the component keeps the template's "toy": the stamping
  // changes the number and the inventory kind, not the item type.
  EXPECT_EQ(info->itemType, "toy");
  ASSERT_NE(wallpaper->Material, nullptr);
  EXPECT_EQ(wallpaper->Material->name(), "WpMat");
  EXPECT_EQ(wallpaper->sType, 7);
}

// The number is asked for twice because a first miss could leave an empty record that a second
// request would then find. The database must stay empty after both.
TEST_F(CatalogueTest, UnknownNumbersGiveNothingAndBuildNothing) {
  EXPECT_EQ(catalogue.InitDatabaseItem(12345), nullptr);
  EXPECT_EQ(catalogue.InitDatabaseItem(12345), nullptr);
  EXPECT_TRUE(catalogue.database().empty());
}

// An entry with a value of another type builds nothing, on every request, and says why; it still
// shadows a later entry of its number.
TEST_F(CatalogueTest, AFaultyEntryGivesNothingAndSaysWhy) {
  // "cost" is a string here, and "type" and the values after it are missing as well; the message
  // names only the first fault, "cost".
  catalogue.Load(R"([{"id": 4, "name": "Broken", "cost": "cheap"}, {"id": 4, "name": "Later", "cost": 1,
    "type": "x", "canBeSold": true, "canBeGifted": true, "stackable": true, "icon": "i", "reference": "r",
    "referenceMaterial": "", "inventory": "food", "sType": 1}])");
  // The capture starts after Load, so the two messages counted below come from the two requests
  // and not from the loading.
  engine::LogCapture log;
  EXPECT_EQ(catalogue.InitDatabaseItem(4), nullptr);
  EXPECT_EQ(catalogue.InitDatabaseItem(4), nullptr);
  EXPECT_EQ(log.Count(R"(catalogue entry 4 cannot be built: "cost" is missing or not a 32-bit integer)"), 2);
  EXPECT_FALSE(catalogue.ChecaSiExisteEnDatabase(4));
  // The fault is noticed before any asset is asked for, so a broken entry costs no template.
  EXPECT_EQ(assets->templates, 0);
}

// Item pointers handed out before a reload stay valid, and the number keeps giving the same item.
// Code that holds an Item* relies on this.
TEST_F(CatalogueTest, ReloadingKeepsBuiltItems) {
  Item* lamp = catalogue.InitDatabaseItem(5);
  catalogue.Load(kCatalogue);
  EXPECT_EQ(catalogue.InitDatabaseItem(5), lamp);
  // A text whose top value is no array is refused by an exception, as in the reader's own tests.
  EXPECT_THROW(catalogue.Load("{}"), std::runtime_error);
}

// A 2 by 2 picture; each package cuts its own sprite from it.
const std::string kPicture(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6"
    "\x0d\x24\x00\x00\x00\x11IDATx\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x67"
    "\x59\x6e\xb7\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    74);

// Every package holds a "Sofa" of each kind it may hold, told apart by the package's own word.
std::shared_ptr<engine::assets::Package> PackageOf(const std::string& word, int spriteWidth) {
  using engine::assets::AssetInfo;
  using engine::assets::AssetKind;
  // The package is written and read back as an archive in memory, so the test goes through the
  // real package format without touching a file or the network.
  engine::assets::PackageWriter writer;
  // The sprite's width is the mark of its package: 1 for the icons package and 2 for decoration,
  // food and clothes, which still fits the 2 by 2 picture.
  writer.Add(AssetInfo{"Sofa", AssetKind::kSprite, "", engine::assets::SpriteInfo{0, 0, spriteWidth, 1}},
             kPicture);
  // The word goes into `nombre`, where the test can read it from the built item.
  writer.Add(AssetInfo{"Sofa", AssetKind::kTemplate, "", std::nullopt},
             R"({"name": "Sofa", "components": [{"type": "ObjetoInfo", "nombre": ")" + word + R"("}]})");
  // The asset is looked up as "Wood", but the material's own name is the package's word, so name()
  // tells where it came from.
  writer.Add(AssetInfo{"Wood", AssetKind::kMaterial, "", std::nullopt}, R"({"name": ")" + word + R"("})");
  return std::make_shared<engine::assets::Package>(
      "http://storage/" + word, 1, engine::assets::PackageArchive::FromBytes(writer.ToBytes()));
}

// Items of the kinds ending in "2" take each asset from the one package the catalogue names for it, even
// when a package loaded later holds an asset of the same name.
TEST(PackageItemAssetsTest, EachAssetComesFromItsOwnPackage) {
  engine::ComponentRegistry::Global().Register<ObjetoInfo>("ObjetoInfo");
  // The providers are shared by the whole process, so any left by an earlier test are dropped
  // first.
  engine::assets::Resources::Reset();
  // The order follows the members: icons, materials, decoration, food, clothes.
  ItemPackages packages{PackageOf("icons", 1), PackageOf("materials", 1), PackageOf("decoration", 2),
                        PackageOf("food", 2), PackageOf("clothes", 2)};
  // All five are also registered as general providers, with clothes last. A lookup by name alone
  // could then find a "Sofa" in the wrong package, which is the mistake this test would catch.
  for (const auto& package :
       {packages.icons, packages.materials, packages.decoration, packages.food, packages.clothes})
    engine::assets::Resources::AddProvider(package);
  ItemCatalogue catalogue;
  // The lambda holds `packages` by reference, so `packages` must outlive the catalogue; being
  // declared earlier, it is destroyed later.
  catalogue.SetAssetSource(std::make_shared<ItemAssetSource>([&] { return packages; }));
  catalogue.Load(R"([
    {"id": 1, "name": "Sofa", "cost": 1, "type": "t", "canBeSold": true, "canBeGifted": true, "stackable": false,
     "icon": "Sofa", "reference": "Sofa", "referenceMaterial": "Wood", "inventory": "decoration2", "sType": 1},
    {"id": 2, "name": "Cake", "cost": 1, "type": "t", "canBeSold": true, "canBeGifted": true, "stackable": false,
     "icon": "Sofa", "reference": "Sofa", "referenceMaterial": "", "inventory": "food2", "sType": 1},
    {"id": 3, "name": "Coat", "cost": 1, "type": "t", "canBeSold": true, "canBeGifted": true, "stackable": false,
     "icon": "Sofa", "reference": "Sofa", "referenceMaterial": "", "inventory": "clothes2", "sType": 1}
  ])");
  // The three entries ask for the same icon and reference, "Sofa"; only their inventory word can
  // lead to different packages.
  const std::pair<int, const char*> cases[] = {{1, "decoration"}, {2, "food"}, {3, "clothes"}};
  for (const auto& [id, word] : cases) {
    SCOPED_TRACE(word);
    Item* item = catalogue.InitDatabaseItem(id);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->ObjetoRoot(), nullptr);
    EXPECT_EQ(item->ObjetoRoot()->GetComponent<ObjetoInfo>()->nombre, word);
    ASSERT_NE(item->Sprite, nullptr);
    EXPECT_EQ(item->Sprite->rect().width, 1.0f) << "the icon is the item icons package's sprite";
  }
  // Entry 1 is the only one with a reference material, so only it can show that materials come
  // from the materials package.
  ASSERT_NE(catalogue.InitDatabaseItem(1)->Material, nullptr);
  EXPECT_EQ(catalogue.InitDatabaseItem(1)->Material->name(), "materials");

  // Without its own package an item gets no template, never another package's.
  packages.decoration.reset();
  // A second catalogue is needed because the first keeps its finished item 1 and would return it,
  // template included, even with the decoration package gone.
  ItemCatalogue again;
  again.SetAssetSource(std::make_shared<ItemAssetSource>([&] { return packages; }));
  again.Load(R"([{"id": 1, "name": "Sofa", "cost": 1, "type": "t", "canBeSold": true, "canBeGifted": true,
    "stackable": false, "icon": "Sofa", "reference": "Sofa", "referenceMaterial": "", "inventory": "decoration2",
    "sType": 1}])");
  // The missing package does not stop the item from being built; only its `Objeto` stays null, so
  // users of an item must be ready for that.
  ASSERT_NE(again.InitDatabaseItem(1), nullptr);
  EXPECT_EQ(again.InitDatabaseItem(1)->Objeto, nullptr);
  engine::assets::Resources::Reset();
}

// The "2" at the end does not change the inventory. The match is exact in case, so "Food" gives 0,
// the same answer as an empty word.
TEST(InventoryTypeTest, WordsMapToTheirInventories) {
  const std::pair<const char*, int> cases[] = {
      {"decoration", 1}, {"decoration2", 1}, {"clothes", 2}, {"clothes2", 2},
      {"food", 3},       {"food2", 3},       {"Food", 0},    {"", 0}};
  for (auto [word, expected] : cases) EXPECT_EQ(InventoryTypeOf(word), expected) << word;
}

}  // namespace
}  // namespace game
