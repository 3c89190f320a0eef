// The built storage files: every package reads back through the engine's package reader and holds
// what the game takes from it; the data files decrypt under the right keys.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/content_paths.h"
#include "content/tool/art/scene_art.h"
#include "content/tool/catalogue_source.h"
#include "engine/assets/package_archive.h"
#include "engine/crypto/hex_text.h"
#include "engine/platform/settings.h"

namespace content {
namespace {

using engine::assets::AssetKind;
using engine::assets::PackageArchive;

// Loads nine storage packages, the settings with the decryption keys and the source catalogue once
// for the whole suite, then lets the tests compare the built output with that source. Data tables
// go from package to hex text to plain text before they are split or parsed, and the item numbers
// found there are looked up among the catalogue ids. Templates are parsed as JSON trees whose
// components and sprites are followed by two shared helpers. Items outside the packages are
// checked against the resources folder, which the tests that need it open for themselves. The
// tests only read the shared data, so they do not depend on their order.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // A path that cannot be opened adds nothing to the stream, so the result is an empty string and
  // not an exception; callers have to test for that.
  out << in.rdbuf();
  return out.str();
}

// Reads width and height straight from the PNG header without decoding the picture. The 8-byte
// signature, the 4-byte chunk length and the 4-byte chunk type come first, so the width starts at
// byte 16 and the height at 20. The text must hold at least 24 bytes.
std::pair<int, int> PngSize(const std::string& png) {
  auto word = [&](std::size_t at) {
    // The number is big-endian: bytes 00 00 04 00 give 4 << 8 = 1024. The casts keep a byte of
    // 0x80 or more from turning negative and spoiling the other bits.
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  return {word(16), word(20)};
}

class StorageFilesTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. GoogleTest makes a new fixture object for each
  // test, so what is loaded here has to live in static members to be shared.
  static void SetUpTestSuite() {
    settings_ = new engine::Settings(engine::Settings::LoadFile(testing::SettingsFile()));
    packages_ = new std::map<std::string, PackageArchive>;
    for (const char* name :
         {"banner", "loading", "data", "city", "material", "icons", "items", "food", "clothes"})
      packages_->emplace(name, PackageArchive::FromFile(testing::StorageDir() / name));
    items_ =
        new std::vector<CatalogueEntry>(LoadCatalogue(testing::SourceDir() / "items" / "catalogue.json"));
  }
  static void TearDownTestSuite() {
    delete settings_;
    delete packages_;
    delete items_;
  }
  // Takes just the names loaded in SetUpTestSuite; at() throws for another name, so a test that
  // needs a further package must add it to that list.
  static const PackageArchive& Package(const std::string& name) { return packages_->at(name); }
  static std::string DataText(const std::string& file) {
    auto text = Package("data").Read(file, AssetKind::kText);
    // A GoogleTest ASSERT needs a function that returns void, so this records the failure with
    // EXPECT and hands back an empty text, which the caller's own checks then meet.
    EXPECT_TRUE(text) << file;
    return text.value_or("");
  }
  // The key is looked up by its setting name; the second one serves the volcano tables, the
  // default serves the rest of the encrypted texts here.
  static std::string Decrypt(const std::string& hex, bool second = false) {
    return engine::crypto::DecryptHexText(settings_->Get(second ? "secondDataKey" : "dataKey"), hex);
  }
  static engine::Settings* settings_;
  static std::map<std::string, PackageArchive>* packages_;
  static std::vector<CatalogueEntry>* items_;
};
engine::Settings* StorageFilesTest::settings_ = nullptr;
std::map<std::string, PackageArchive>* StorageFilesTest::packages_ = nullptr;
std::vector<CatalogueEntry>* StorageFilesTest::items_ = nullptr;

// Splits the decrypted record at '|' and at the first colon of each part, checks names and order
// first and then the kinds of value. It ends by comparing the other files the encrypter leaves in
// the work folder.
TEST_F(StorageFilesTest, VersionRecordDecryptsToTheTwentyNinePairs) {
  const std::string hex = ReadFile(testing::StorageDir() / "bundleversionAndroid");
  ASSERT_FALSE(hex.empty());
  // This also rules out a line break at the end of the file, since that is no hex digit either.
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << "lower-case hex only";
  const std::string record = Decrypt(hex);
  // rfind with position 0 can match just at the start, so this is a prefix test.
  EXPECT_EQ(record.rfind("gameversion:18|status:", 0), 0u) << record;
  std::vector<std::string> keys;
  std::map<std::string, std::string> values;
  std::stringstream pairs(record);
  for (std::string pair; std::getline(pairs, pair, '|');) {
    auto colon = pair.find(':');
    ASSERT_NE(colon, std::string::npos) << pair;
    // The key keeps its colon: "city:7" gives key "city:" and value "7". A later colon in the same
    // part would stay in the value.
    keys.push_back(pair.substr(0, colon + 1));
    // A repeated key overwrites its value here, but the vector above keeps both copies, so the
    // comparison with the expected order still shows it.
    values[pair.substr(0, colon + 1)] = pair.substr(colon + 1);
  }
  const std::vector<std::string> order = {"gameversion:",
                                          "status:",
                                          "city:",
                                          "clothes:",
                                          "data:",
                                          "decoration:",
                                          "food:",
                                          "icons:",
                                          "materials:",
                                          "banner:",
                                          "dsi:",
                                          "DailyShop:",
                                          "diprc:",
                                          "dsi0:",
                                          "dsi2:",
                                          "dsi3:",
                                          "getTimeFromServer:",
                                          "accountLogout:",
                                          "dipz:",
                                          "dwPE:",
                                          "di0Enabled:",
                                          "di1Enabled:",
                                          "di2Enabled:",
                                          "di3Enabled:",
                                          "RewardItemEnabled:",
                                          "numItemsForReward:",
                                          "desierto:",
                                          "oceano:",
                                          "nubes:"};
  // Comparing the whole vectors fixes the names, their order and the count of 29 at once. The
  // lookups below rely on it: operator[] gives an empty string for an absent key, and std::stoi
  // throws on that.
  EXPECT_EQ(keys, order);
  EXPECT_NE(values["status:"], "0");
  for (const char* version :
       {"data:", "city:", "clothes:", "decoration:", "food:", "icons:", "materials:", "banner:"})
    EXPECT_GT(std::stoi(values[version]), 0) << version;
  for (const char* flag :
       {"getTimeFromServer:", "accountLogout:", "di0Enabled:", "di1Enabled:", "di2Enabled:", "di3Enabled:",
        "RewardItemEnabled:", "desierto:", "oceano:", "nubes:"})
    EXPECT_TRUE(values[flag] == "True" || values[flag] == "False") << flag;
  // Stricter than the flag loop above, which accepts either word.
  EXPECT_EQ(values["accountLogout:"], "True");
  std::set<int> ids;
  for (const CatalogueEntry& e : *items_) ids.insert(e.id);
  for (const char* item : {"dsi:", "dsi0:", "dsi2:", "dsi3:", "dipz:", "dwPE:"})
    EXPECT_TRUE(ids.count(std::stoi(values[item]))) << item << " names no catalogue item";
  // The encrypter writes the same record for both platforms, and the variants for the start's other roads.
  const auto encrypted = testing::WorkDir() / "persist" / "Encriptado2";
  // The iOS record must match the Android one byte for byte, so comparing the hex is enough and it
  // need not be decrypted.
  EXPECT_EQ(ReadFile(encrypted / "bundleversioniOS"), hex);
  // The bars on both sides pin the whole value, so a record holding "status:01" would not pass for
  // status 0.
  EXPECT_NE(Decrypt(ReadFile(testing::WorkDir() / "variants" / "maintenance" / "Encriptado2" /
                             "bundleversionAndroid"))
                .find("|status:0|"),
            std::string::npos);
  // "Yes" is neither of the two words the flag loop accepts, and that is what makes this variant
  // malformed.
  EXPECT_NE(Decrypt(ReadFile(testing::WorkDir() / "variants" / "malformed" / "Encriptado2" /
                             "bundleversionAndroid"))
                .find("|getTimeFromServer:Yes|"),
            std::string::npos);
}

// Runs the encrypted id lists through one loop driven by a table, then pins the exact content of a
// few, and last looks at the files with another shape: the JSON catalogue, the plain prize list
// and the language text.
TEST_F(StorageFilesTest, DataTablesDecryptUnderTheirKeysAndNameCatalogueItems) {
  std::set<int> ids;
  for (const CatalogueEntry& e : *items_) ids.insert(e.id);
  // One row for each list: how its entries are separated, the fewest entries it may have and which
  // key opens it.
  struct Table {
    const char* file;
    char separator;
    std::size_t atLeast;
    bool secondKey;
  };
  // The five place lists need at least 51 entries and their ToCheck partners at least 11. Both
  // volcano files are the ones marked for the second key.
  const std::vector<Table> tables = {
      {"fishing.txt", ';', 2, false},
      {"lostForest.txt", ';', 51, false},
      {"ancientEgypt.txt", ';', 51, false},
      {"deepOcean.txt", ';', 51, false},
      {"cloudLand.txt", ';', 51, false},
      {"volcano.txt", ';', 51, true},
      {"lostForestToCheck.txt", ';', 11, false},
      {"ancientEgyptToCheck.txt", ';', 11, false},
      {"deepOceanToCheck.txt", ';', 11, false},
      {"cloudLandToCheck.txt", ';', 11, false},
      {"volcanoToCheck.txt", ';', 11, true},
      {"rwItemX.txt", ',', 2, false},
      {"rwItemXE.txt", ',', 4, false},
      {"Poop.txt", ',', 1, false},
  };
  for (const Table& table : tables) {
    SCOPED_TRACE(table.file);
    const std::string hex = DataText(table.file);
    const std::string plain = Decrypt(hex, table.secondKey);
    std::vector<std::string> entries;
    std::stringstream list(plain);
    // A wrong separator shows up below: "1;2" split at ',' stays one entry, and its ';' fails the
    // digit check. A separator at the very end adds no empty entry.
    for (std::string entry; std::getline(list, entry, table.separator);) entries.push_back(entry);
    EXPECT_GE(entries.size(), table.atLeast);
    for (const std::string& entry : entries) {
      // These two stop the test before std::stoi, which would throw on an empty or non-numeric
      // entry.
      ASSERT_FALSE(entry.empty());
      ASSERT_EQ(entry.find_first_not_of("0123456789"), std::string::npos) << entry;
      EXPECT_TRUE(ids.count(std::stoi(entry))) << entry << " is not in the catalogue";
    }
    // Reading the same hex with the first key must give another text; otherwise the secondKey flag
    // of the row would prove nothing.
    if (table.secondKey) {
      EXPECT_NE(Decrypt(hex, false), plain) << "the volcano pair is under the second key";
    }
  }
  EXPECT_EQ(Decrypt(DataText("rwItemX.txt")), "591225,592008");
  // Repeats are allowed in a list: 38941 stands here twice, and the loop above asks just that each
  // id is known.
  EXPECT_EQ(Decrypt(DataText("Poop.txt")), "38941,38942,38941");
  // Only the first four numbers are fixed here; the rest of the list may change as long as its ids
  // are in the catalogue.
  EXPECT_EQ(Decrypt(DataText("fishing.txt")).rfind("37563;259;34992;37688", 0), 0u);
  EXPECT_EQ(Decrypt(DataText("lostForestToCheck.txt")),
            "37616;37615;37614;37613;37612;37611;37610;37609;37608;34591;34524");
  EXPECT_EQ(Decrypt(DataText("volcanoToCheck.txt"), true),
            "37594;37595;37596;37597;37598;37599;37600;37601;37602;34863;34565");

  // Unlike the shop layouts below, this parse throws on bad text, and GoogleTest reports that as a
  // failure of the test.
  Json catalogue = Json::parse(Decrypt(DataText("Resources.txt")));
  ASSERT_TRUE(catalogue.is_array());
  EXPECT_EQ(catalogue.size(), items_->size());
  EXPECT_EQ(catalogue[0]["id"], items_->front().id);

  // This list is read as it stands, with no Decrypt. Its entries go straight to std::stoi, so text
  // that does not begin with a number throws.
  std::stringstream prizes(DataText("regalos.txt"));  // plain text
  int count = 0;
  for (std::string entry; std::getline(prizes, entry, ',');) {
    EXPECT_TRUE(ids.count(std::stoi(entry))) << entry;
    ++count;
  }
  EXPECT_GE(count, 18);
  EXPECT_NE(DataText("lang.txt").find("<English"), std::string::npos);
}

// Checks the form of each floor's layout on its own, but collects the items, tag types and
// currencies of all floors, because what must be on offer may stand on any one of them.
TEST_F(StorageFilesTest, ShopLayoutsParseAndPlaceWhatTheFloorsMustOffer) {
  // The pointers lead into the shared item vector, which stays unchanged while the tests run.
  std::map<int, const CatalogueEntry*> byId;
  for (const CatalogueEntry& e : *items_) byId.emplace(e.id, &e);
  std::set<int> placed;
  // A set of bool has size 2 exactly when both true and false were seen; the end of the test
  // relies on that.
  std::set<bool> tagTypes, currencies;
  std::set<std::string> customs, inventories;
  for (const std::string& floor : art::ShopFloorScenes()) {
    std::string lower = floor;
    // std::tolower is defined for unsigned char values and EOF, so a negative char must be cast
    // first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SCOPED_TRACE(lower);
    // The false argument turns parse exceptions off. Bad text gives a discarded value, which is no
    // object, so the next line fails with the floor's name in the trace.
    Json layout = Json::parse(Decrypt(DataText(lower + "_shop.txt")), nullptr, false);
    ASSERT_TRUE(layout.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : layout.items()) keys.push_back(key);
    // The expected keys are not in alphabetical order, so this can pass only while Json keeps keys
    // in the order they were written.
    EXPECT_EQ(keys, (std::vector<std::string>{"itemsID", "itemsPosition", "tagsPrices", "tagsPosition",
                                              "tagsType", "limXDer", "limXIzq"}));
    // Ids and positions are parallel arrays joined by index, and so are the prices, positions and
    // types of the tags. Unequal lengths would leave an entry without its partner.
    ASSERT_EQ(layout["itemsID"].size(), layout["itemsPosition"].size());
    ASSERT_EQ(layout["tagsPrices"].size(), layout["tagsPosition"].size());
    ASSERT_EQ(layout["tagsPrices"].size(), layout["tagsType"].size());
    EXPECT_FALSE(layout["itemsID"].empty());
    EXPECT_GE(layout["limXDer"].get<double>(), layout["limXIzq"].get<double>());
    for (const Json& id : layout["itemsID"]) {
      auto item = byId.find(id.get<int>());
      // Must stop the test here, since the lines below dereference the iterator.
      ASSERT_NE(item, byId.end()) << id << " is not in the catalogue";
      placed.insert(item->first);
      customs.insert(item->second->look.value("custom", ""));
      currencies.insert(item->second->look.value("moneda", false));
      // Four letters fold the packaged and unpackaged kinds together: "decoration" and
      // "decoration2" both become "deco".
      inventories.insert(item->second->inventory.substr(0, 4));
    }
    for (const Json& type : layout["tagsType"]) tagTypes.insert(type.get<bool>());
    for (const Json& position : layout["itemsPosition"])
      EXPECT_TRUE(position.contains("x") && position.contains("y"));
  }
  // Asked after the loop, so it does not matter which floor places these items.
  for (int id : {38332, 50018, 50019, 50020, 50021}) EXPECT_TRUE(placed.count(id)) << id;
  for (const char* custom : {"customWig", "fishTank", "customLootBox", "customSnowglobe", "shelf"})
    EXPECT_TRUE(customs.count(custom)) << custom;
  EXPECT_EQ(tagTypes.size(), 2u);
  EXPECT_EQ(currencies.size(), 2u);
  // Equality works both ways: all three kinds must be on sale and no other may appear.
  EXPECT_EQ(inventories, (std::set<std::string>{"deco", "food", "clot"}));
}

// The sizes are lower limits, so a larger picture passes. Loading must hold exactly one template,
// while for the city just the first scene's name is checked.
TEST_F(StorageFilesTest, BannerLoadingAndCityHoldWhatTheStartTakes) {
  const std::map<std::string, std::pair<int, int>> textures = {
      {"Banner", {1024, 576}},    {"BIYPanel", {1024, 559}},  {"BIYPanelHelp", {1024, 559}},
      {"BIYPremio", {200, 200}},  {"DailyItem", {500, 300}},  {"DailyItem0", {500, 300}},
      {"DailyItem2", {500, 300}}, {"DailyItem3", {500, 300}}, {"NewsItem", {500, 300}},
      {"NewsItem0", {500, 300}},  {"NewsItem1", {500, 300}},  {"NewsItem2", {500, 300}},
      {"WeeklyPrize", {86, 82}}};
  for (const auto& [name, size] : textures) {
    auto png = Package("banner").Read(name, AssetKind::kTexture);
    ASSERT_TRUE(png) << name;
    auto [w, h] = PngSize(*png);
    EXPECT_GE(w, size.first) << name;
    EXPECT_GE(h, size.second) << name;
  }
  EXPECT_EQ(Package("loading").Names(AssetKind::kTemplate), std::vector<std::string>{"LoadingScreen"});
  auto scenes = Package("city").Names(AssetKind::kScene);
  ASSERT_FALSE(scenes.empty());
  std::filesystem::path first(scenes.front());
  // stem() drops the folders and the extension, so a scene stored as "a/City.b" passes as "City".
  EXPECT_EQ(first.stem(), "City");
}

// Every sprite a template names must be in the same package (or, in the resources, by its path).
void ExpectSpritesResolve(const Json& node, const PackageArchive& package, const std::string& where) {
  // The node is const, so operator[] cannot add an absent key; every node of the tree must carry
  // both "components" and "children", even if they are empty.
  for (const Json& component : node["components"])
    for (const char* field : {"sprite", "spriteItem"})
      if (component.contains(field)) {
        // EXPECT lets the walk go on, so one run lists all the unresolved sprites of a tree.
        EXPECT_TRUE(package.Find(component[field].get<std::string>(), AssetKind::kSprite))
            << where << " names the missing sprite " << component[field];
      }
  // Goes down to the leaves, where an empty child list ends it. The name passed along stays that
  // of the template at the top.
  for (const Json& child : node["children"]) ExpectSpritesResolve(child, package, where);
}

// Looks at this node alone, not at its children, and returns the first match or null. The pointer
// leads into the node's own JSON, so the tree must outlive it.
const Json* FindComponent(const Json& node, const std::string& type) {
  for (const Json& component : node["components"])
    if (component["type"] == type) return &component;
  return nullptr;
}

// Packaged items are looked up by bare name in their package, the others by path in the resources:
// an icon "a" is "a" in the first case and "ItemIcons/a" in the second.
TEST_F(StorageFilesTest, EveryItemFindsItsIconTemplateAndMaterial) {
  const PackageArchive resources = PackageArchive::FromFolder(testing::ResourcesDir());
  // Only packaged items reach this map. at() throws for an inventory without an entry, so a new
  // packaged kind needs a line here.
  const std::map<std::string, std::string> itemPackages = {
      {"decoration2", "items"}, {"food2", "food"}, {"clothes2", "clothes"}};
  for (const CatalogueEntry& item : *items_) {
    SCOPED_TRACE(item.id);
    const bool packaged = item.fromPackages();
    const PackageArchive& icons = packaged ? Package("icons") : resources;
    const PackageArchive& templates = packaged ? Package(itemPackages.at(item.inventory)) : resources;
    const std::string base = packaged ? "" : "Objetos/";
    EXPECT_TRUE(icons.Find((packaged ? "" : "ItemIcons/") + item.icon, AssetKind::kSprite));
    // An empty material name means the item has none, so there is nothing to find.
    if (!item.material.empty()) {
      const PackageArchive& materials = packaged ? Package("material") : resources;
      EXPECT_TRUE(
          materials.Find((packaged ? "" : "Objetos/Material/") + item.material, AssetKind::kMaterial));
    }
    auto text = templates.Read(base + item.reference, AssetKind::kTemplate);
    // An ASSERT ends the whole test, so the items after this one go unchecked until it is put
    // right.
    ASSERT_TRUE(text);
    Json tree = Json::parse(*text);
    EXPECT_EQ(tree["name"], item.reference);
    ASSERT_TRUE(FindComponent(tree, "SpriteRenderer"));
    const Json* info = FindComponent(tree, "ObjetoInfo");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["ID"], item.id);
    EXPECT_EQ((*info)["itemType"], item.look.value("itemType", ""));
    // Sprites are looked for in the package the template came from, not in the icons package.
    ExpectSpritesResolve(tree, templates, item.reference);
  }
}

// The reward bags pay what the data values name them for, and every prize list names catalogue items.
TEST_F(StorageFilesTest, PrizeTemplatesCarryTheirAmountsAndKnownLists) {
  const Json values = Json::parse(ReadFile(testing::SourceDir() / "items" / "data_values.json"));
  // Maps a bag's item id to what it pays. Each bag name has a partner with "Amount" added, such as
  // littleCoinBag and littleCoinBagAmount; at() throws if either is absent.
  std::map<int, int> amounts;
  for (const char* bag : {"littleCoinBag", "mediumCoinBag", "bigCoinBag", "littleStarCoinBag",
                          "mediumStarCoinBag", "bigStarCoinBag"})
    amounts[values.at(bag).get<int>()] = values.at(std::string(bag) + "Amount").get<int>();
  std::set<int> known;
  for (const CatalogueEntry& item : *items_) known.insert(item.id);
  int prizes = 0;
  for (const CatalogueEntry& item : *items_) {
    const std::string behaviour = item.look.value("behaviour", "");
    if (behaviour != "coinbag" && behaviour != "premiumbag" && behaviour != "mysterybox" &&
        behaviour != "bundle")
      continue;
    SCOPED_TRACE(item.id);
    ++prizes;
    // Read from the items package whatever the inventory says, so a prize item kept elsewhere
    // fails here.
    auto text = Package("items").Read(item.reference, AssetKind::kTemplate);
    ASSERT_TRUE(text);
    const Json tree = Json::parse(*text);
    EXPECT_EQ(tree.value("layer", 0), 14) << "the pet's taps walk to it";
    const Json* area = FindComponent(tree, "BoxCollider2D");
    ASSERT_TRUE(area);
    EXPECT_TRUE((*area)["isTrigger"].get<bool>()) << "the pet's body enters it";
    const char* kinds[] = {"CoinBag", "PremiumBag", "MysteryBox", "Bundle"};
    const Json* prize = nullptr;
    // Takes the first of the four kinds present, and the checks below apply to that component
    // alone.
    for (const char* kind : kinds)
      if (!prize) prize = FindComponent(tree, kind);
    ASSERT_TRUE(prize);
    EXPECT_FALSE((*prize)["enabled"].get<bool>()) << "off until the pet arrives";
    // Boxes, bundles and bags without a configured amount are not in the map and skip this check.
    if (auto amount = amounts.find(item.id); amount != amounts.end()) {
      EXPECT_EQ((*prize)["cantidadDeCoins"], amount->second);
    }
    // A component need not have all four lists; an absent one counts as an empty array and passes.
    for (const char* list : {"itemsContenidos", "inventoryItems", "foodItems", "clothesItems"})
      for (const Json& id : prize->value(list, Json::array())) EXPECT_TRUE(known.count(id.get<int>())) << id;
    if (behaviour == "mysterybox") {
      EXPECT_FALSE((*prize)["itemsContenidos"].empty());
    }
  }
  // An exact count, so adding or removing a prize item in the catalogue means changing it. It also
  // keeps the loop from passing without having checked anything.
  EXPECT_EQ(prizes, 11);
}

// The pieces are tied to fixed child positions, so the order of a template's children matters as
// much as their presence.
TEST_F(StorageFilesTest, GarmentTemplatesCarryTheirLimbPiecesWhereTheGameLooks) {
  struct Case {
    int id;
    std::vector<std::pair<std::size_t, const char*>> pieces;  // child index -> behaviour
    const char* measures;
  };
  // Shirts and trousers have their left and right pieces at children 1 and 2, shoes at 0 and 1.
  // Each garment also needs its measures component on the root.
  const std::vector<Case> cases = {{16, {{1, "LongArmLeft"}, {2, "LongArmRight"}}, "MedidasCamisa"},
                                   {82, {{1, "LongLegLeft"}, {2, "LongLegRight"}}, "MedidasPants"},
                                   {93, {{0, "LeftShoe"}, {1, "RightShoe"}}, "MedidasZapatos"},
                                   {35408, {{1, "LongArmLeft"}, {2, "LongArmRight"}}, "MedidasCamisa"}};
  const PackageArchive resources = PackageArchive::FromFolder(testing::ResourcesDir());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CatalogueEntry* item = nullptr;
    for (const CatalogueEntry& e : *items_)
      if (e.id == c.id) item = &e;
    ASSERT_TRUE(item);
    auto text = item->fromPackages() ? Package("clothes").Read(item->reference, AssetKind::kTemplate)
                                     : resources.Read("Objetos/" + item->reference, AssetKind::kTemplate);
    ASSERT_TRUE(text);
    Json tree = Json::parse(*text);
    EXPECT_TRUE(FindComponent(tree, c.measures));
    for (const auto& [index, behaviour] : c.pieces) {
      // Guards the lookup below: operator[] on a non-const JSON array would grow it with nulls
      // instead of failing.
      ASSERT_GT(tree["children"].size(), index);
      EXPECT_TRUE(FindComponent(tree["children"][index], behaviour)) << behaviour;
    }
  }
}

// Builds the list of expected names from numbered runs with gaps, then looks each one up, so that
// a failure names the picture.
TEST_F(StorageFilesTest, ResourcesHoldEveryPetPartPicture) {
  const PackageArchive resources = PackageArchive::FromFolder(testing::ResourcesDir());
  std::vector<std::string> names;
  // Both ends are included: range("lashes", 53, 55) adds lashes53, lashes54 and lashes55.
  auto range = [&](const std::string& stem, int from, int to) {
    for (int n = from; n <= to; ++n) names.push_back(stem + std::to_string(n));
  };
  // The runs break where numbers are left out: petEyes goes 1 to 37, 40 to 59 and 61 to 71, so 38,
  // 39 and 60 are not asked for.
  range("petHead", 1, 21), range("petEyebrow", 0, 32), range("petEar", 1, 20), range("petEyes", 1, 37);
  range("petEyes", 40, 59), range("petEyes", 61, 71), range("slash", 1, 20), range("slash", 22, 37);
  range("slash", 40, 55), range("slash", 57, 60), range("lashes", 53, 55), range("lashes", 57, 69);
  range("petMouth", 1, 59), range("petNose", 1, 34), range("patron", 0, 30), range("patron", 32, 37);
  // Names outside the runs, either with an "x" at the end or with a number of their own.
  for (const char* extra :
       {"petEyebrow32x", "petEyes56x", "slash62", "slash63", "slash65", "slash69", "slash71", "lashes71"})
    names.push_back(extra);
  for (const std::string& name : names)
    EXPECT_TRUE(resources.Find("Pet Parts/" + name, AssetKind::kSprite)) << name;
  // Some of the gaps must really be empty. Not every gap is tested: slash38 is in neither list.
  for (const char* absent : {"petEyes38", "petEyes60", "patron31", "slash21", "lashes56"})
    EXPECT_FALSE(resources.Find(std::string("Pet Parts/") + absent, AssetKind::kSprite)) << absent;
  for (const std::string& language : art::FlagLanguages())
    EXPECT_TRUE(resources.Find("UI/Flags/" + language, AssetKind::kSprite)) << language;
  for (const char* path :
       {"CustomItems/FishTank/fishTankEmpty", "CustomItems/Pony/alpha", "CustomItems/Pony/ponyTail78",
        "CustomItems/Bunny/bunnyBody36", "HUD/ChestIcon", "Items/PremiumCoinBag", "Garden/Light",
        "Prefabs/Wrap9", "ItemIcons/gifting_gold_trophy", "UI/ProgressBarFill"})
    EXPECT_TRUE(resources.Find(path, AssetKind::kSprite)) << path;
}

}  // namespace
}  // namespace content
