// The catalogue source: holds every item the game names by number and every kind it tells apart.
#include "content/tool/catalogue_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "content/content_paths.h"
#include "content/tool/art/item_art.h"

namespace content {
namespace {

// Checks the source catalogue before anything is built from it. One group of tests shares a list
// loaded once and asks whether particular ids, kinds, behaviours and name words are present; it
// collects values over the whole list or looks single items up by id. The last two tests do not
// use the fixture: one feeds the parser small texts written in place, the other loads the
// catalogue itself and checks the text written back from it.
class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    items_ =
        new std::vector<CatalogueEntry>(LoadCatalogue(testing::SourceDir() / "items" / "catalogue.json"));
  }
  static void TearDownTestSuite() { delete items_; }
  // Walks the list from the start and returns the first entry with the id, or null. The pointer
  // leads into the shared vector and holds until the suite is torn down.
  static const CatalogueEntry* Find(int id) {
    for (const CatalogueEntry& e : *items_)
      if (e.id == id) return &e;
    return nullptr;
  }
  // Drops the last character of a packaged inventory, so "clothes2" counts as "clothes" and a test
  // can ask for a kind wherever the item is stored.
  static std::string Base(const CatalogueEntry& e) {
    return e.fromPackages() ? e.inventory.substr(0, e.inventory.size() - 1) : e.inventory;
  }
  static std::vector<CatalogueEntry>* items_;
};
std::vector<CatalogueEntry>* CatalogueTest::items_ = nullptr;

// First makes sure that the ids exist, then looks at details of some of them. The order matters:
// the second part dereferences Find without a null check.
TEST_F(CatalogueTest, HoldsEveryItemTheGameNamesByNumberWithItsKind) {
  // A group of ids that must share one kind.
  struct Need {
    std::vector<int> ids;
    const char* kind;  // "decoration", "food", "clothes" or "" for any
  };
  const std::vector<Need> needs = {
      {{15, 258, 259, 261}, "food"},
      {{16, 82, 93, 86, 17, 37983, 38332, 50018, 50019}, "clothes"},
      {{35413, 35415, 35414, 35412, 35416, 35411, 35408, 35406, 35407, 35409, 35378}, "clothes"},
      {{97, 85, 6, 8, 38331, 38330, 592005, 592006}, "decoration"},
      {{29, 30, 31, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 305}, "decoration"},
      {{39105, 39106, 39107, 39108, 39109, 39110, 39111, 39112, 39113}, "decoration"},
      {{590143, 590144, 590145, 590146, 592000, 592001, 592002, 590147, 590148, 592003, 592004},
       "decoration"},
      {{592008, 592007, 50020, 50021, 400000, 400004, 591225, 591227, 591226, 591228, 591229}, "decoration"},
      {{38036, 38037, 38038, 38039, 38040, 38041, 38042, 38043, 38044, 38045, 38046, 38047}, "decoration"},
      {{38941, 38942, 591199, 591038, 590257, 590149}, "decoration"},
      {{39880, 36460, 37829, 37830, 38252, 39114, 39115, 39708, 400001, 400002}, ""},
  };
  for (const Need& need : needs)
    for (int id : need.ids) {
      SCOPED_TRACE(id);
      const CatalogueEntry* e = Find(id);
      // Ends the test on the first absent id, which protects the dereference below and the direct
      // Find calls after the loop; the ids used there all stand in the table above.
      ASSERT_NE(e, nullptr) << "missing from the catalogue";
      // Tests the first character: for "" that is the terminating zero, so the kind is not
      // compared and presence alone is enough.
      if (*need.kind) {
        EXPECT_EQ(Base(*e), need.kind);
      }
    }
  // The same eight ids are split below into four wallpapers and four floors by a word in their
  // names.
  for (int id : {97, 85, 6, 8, 38331, 38330, 592005, 592006}) EXPECT_FALSE(Find(id)->material.empty()) << id;
  for (int id : {97, 6, 38331, 592005}) EXPECT_NE(Find(id)->name.find("Wallpaper"), std::string::npos) << id;
  for (int id : {85, 8, 38330, 592006}) EXPECT_NE(Find(id)->name.find("Floor"), std::string::npos) << id;
  for (int id : {38941, 38942}) EXPECT_NE(Find(id)->name.find("Poop"), std::string::npos) << id;
  EXPECT_EQ(Find(16)->look["itemType"], "topLongSleeve");
  EXPECT_EQ(Find(82)->look["itemType"], "longPants");
  for (int id : {93, 17}) EXPECT_EQ(Find(id)->look["itemType"], "shoes");
  EXPECT_EQ(Find(38332)->name, "I Love Tobble Shirt");
  EXPECT_EQ(Find(50018)->name, "I Love Tobble Dress");
  EXPECT_EQ(Find(50019)->name, "I Love Tobble Red Dress");
  EXPECT_EQ(Find(50020)->name, "Custom Led Display (Wuzzleholm)");
  EXPECT_EQ(Find(50021)->name, "Custom Pink Led Display (Wuzzleholm)");
  EXPECT_EQ(Find(400000)->look["custom"], "pony");
  EXPECT_EQ(Find(400004)->look["custom"], "bunny");
}

// Gathers the values of each field over all items in one pass, then asks for the ones needed. A
// failure names a value that no item has, not a faulty item.
TEST_F(CatalogueTest, CoversEveryKindTheGameTellsApart) {
  std::set<std::string> inventories, types, itemTypes, customs, behaviours, foodKinds;
  std::set<int> sTypes;
  std::set<bool> currencies, sold, gifted, stacked, materials;
  std::set<int> ids;
  for (const CatalogueEntry& e : *items_) {
    ids.insert(e.id);
    inventories.insert(e.inventory);
    types.insert(e.entry["type"].get<std::string>());
    sTypes.insert(e.entry["sType"].get<int>());
    // An absent key is recorded as an empty string here and in the similar lines below, so such
    // items add "" to the set.
    itemTypes.insert(e.look.value("itemType", ""));
    customs.insert(e.look.value("custom", ""));
    behaviours.insert(e.look.value("behaviour", ""));
    foodKinds.insert(e.look.value("tipoDeComida", ""));
    currencies.insert(e.look.value("moneda", false));
    sold.insert(e.entry["canBeSold"].get<bool>());
    gifted.insert(e.entry["canBeGifted"].get<bool>());
    stacked.insert(e.entry["stackable"].get<bool>());
    // Records whether the material is empty, not its name: true stands for an item without one.
    materials.insert(e.material.empty());
  }
  // Counts distinct ids, so a repeated id does not help to reach 300.
  EXPECT_GE(ids.size(), 300u);
  // The inventories are compared as a whole, so an unknown one fails too; most of the checks below
  // ask for presence and let further values pass.
  EXPECT_EQ(inventories,
            (std::set<std::string>{"decoration", "food", "clothes", "decoration2", "food2", "clothes2"}));
  for (int s : {1, 2, 3}) EXPECT_TRUE(sTypes.count(s)) << s;
  // With 1, 2 and 3 already asked for, a size above 3 means that at least one other class occurs.
  EXPECT_GT(sTypes.size(), 3u) << "one class beyond 1, 2 and 3";
  for (const char* t :
       {"petWingObject", "petPantsObject", "petTopObject", "petShirtObject", "petShoeObject", "foodObject"})
    EXPECT_TRUE(types.count(t)) << t;
  for (const char* t : {"hat",
                        "wig",
                        "mask",
                        "glasses",
                        "topLongSleeve",
                        "topShortSleeve",
                        "longPants",
                        "shoes",
                        "tail",
                        "wings",
                        "handAccessory",
                        "food",
                        "fish",
                        "seed",
                        "toy",
                        "lightSwitch",
                        "interactuablePiano",
                        "interactuableCar",
                        "ponyMakerv1",
                        "bunnyMakerv1",
                        "customMachine"})
    EXPECT_TRUE(itemTypes.count(t)) << t;
  for (const char* c : {"pony", "bunny", "fishTank", "customWig", "customShirt", "customDisplay",
                        "customLootBox", "customSnowglobe", "shelf"})
    EXPECT_TRUE(customs.count(c)) << c;
  // The empty string at the end asks for at least one item without a tipoDeComida, or with an
  // empty one.
  for (const char* f : {"MagicaHigiene", "MagicaAmor", "MagicaHambre", "MagicaRellenable", "Personalizable",
                        "MagicaExperiencia", "Poo", ""})
    EXPECT_TRUE(foodKinds.count(f)) << f;
  for (const char* b : {"toy",         "chair",          "flyingchair",
                        "bed",         "bathtub",        "car",
                        "piano",       "shelf",          "welcome",
                        "door",        "doortreehouse",  "doorigloo",
                        "doorlava",    "doorrainbow",    "doorrainbowgarden",
                        "lightswitch", "lightonoff",     "plushlight",
                        "glow",        "daynight",       "hourly",
                        "advent",      "clicktoanimate", "caida",
                        "companion",   "petling",        "poop",
                        "lootbox",     "globe",          "fishtank",
                        "wigdye",      "glowclothes",    "evolving",
                        "handremover", "custommachine",  "mysterybox",
                        "coinbag",     "premiumbag",     "bundle",
                        "seed",        "fertilizer",     "tree",
                        "biy"})
    EXPECT_TRUE(behaviours.count(b)) << b;
  for (const char* b : {"wallpaper", "floor", "gardenwallpaper", "gardenfloor"})
    EXPECT_TRUE(behaviours.count(b)) << b;
  // Size 2 means that both true and false occur, so each of these yes-or-no properties has items
  // on either side.
  for (const auto* set : {&currencies, &sold, &gifted, &stacked, &materials}) EXPECT_EQ(set->size(), 2u);
}

// Needs, for every word, at least one item of the right kind whose name contains it, and then
// checks each item's picture recipe and the two special customs.
TEST_F(CatalogueTest, NamesExerciseEveryCategoryFilterAndEveryItemHasArt) {
  std::map<std::string, std::vector<std::string>> words = {
      {"decoration", {"sofa",       "window",  "door",     "shelf",    "chair",     "drawer",  "mirror",
                      "closet",     "bathtub", "painting", "portrait", "bed",       "curtain", "plushie",
                      "stuffed",    "animal",  "teddy",    "bear",     "cat",       "dog",     "bee",
                      "wallpaper",  "floor",   "seed",     "bonsai",   "tree",      "flower",  "vegetable",
                      "fertilizer", "plant",   "bundle",   "box",      "container", "outfit"}},
      {"clothes", {"hat",   "head", "tiara", "wig",      "mask",   "glasses", "patch",   "top",    "dress",
                   "shirt", "suit", "pants", "shoes",    "tennis", "tail",    "wand",    "potion", "stick",
                   "purse", "ring", "bow",   "bracelet", "hook",   "sword",   "sceptre", "hand",   "wing"}},
      {"food", {"fish", "bait"}}};
  for (const auto& [kind, list] : words)
    for (const std::string& word : list) {
      // The word may stand anywhere in the lower-cased name, also inside a longer word: "Earring"
      // satisfies "ring".
      bool found = std::any_of(items_->begin(), items_->end(), [&](const CatalogueEntry& e) {
        std::string lower = e.name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Base joins packaged and unpackaged items, so either can supply the word.
        return Base(e) == kind && lower.find(word) != std::string::npos;
      });
      EXPECT_TRUE(found) << kind << " item named with \"" << word << "\"";
    }
  // Snow globes are split by name: those with "MagicHat", in exactly that spelling, count for the
  // closet and the others for the bag. Both counts must end above zero.
  int globesInCloset = 0, globesInBag = 0;
  for (const CatalogueEntry& e : *items_) {
    EXPECT_TRUE(art::HasItemArt(e.look.value("art", ""))) << e.id << " has no picture recipe";
    if (e.look.value("custom", "") == "customSnowglobe")
      ++(e.name.find("MagicHat") != std::string::npos ? globesInCloset : globesInBag);
    if (e.look.value("custom", "") == "fishTank") {
      EXPECT_NE(e.reference.find("FishTank"), std::string::npos);
    }
  }
  EXPECT_GT(globesInCloset, 0);
  EXPECT_GT(globesInBag, 0);
}

// Goes through the settings without a list of keys, so a new setting that holds an item id is
// checked with no change here.
TEST_F(CatalogueTest, SceneSettingsNameCatalogueItems) {
  std::ifstream in(testing::SourceDir() / "items" / "data_values.json");
  Json values = Json::parse(in);
  for (const auto& [key, value] : values.items()) {
    // These keys hold sums, not item ids. "littleCoinBagAmount" is skipped, but "littleCoinBag" is
    // still checked, because it contains neither "Amount" nor "Coins".
    if (key.find("Amount") != std::string::npos || key.find("Coins") != std::string::npos) continue;
    // A single value is wrapped in an array of one, so lone ids and lists take the same path.
    // Values that are not whole numbers are passed over.
    for (const Json& id : value.is_array() ? value : Json::array({value}))
      if (id.is_number_integer()) {
        EXPECT_NE(Find(id.get<int>()), nullptr) << key << " " << id;
      }
  }
  // operator[] on this non-const object gives null for an absent key, so a setting that was
  // removed fails the comparison instead of throwing.
  EXPECT_EQ(values["stuffedPonyv1"], 400000);
  EXPECT_EQ(values["stuffedBunnyv1"], 400004);
  EXPECT_GE(values["starterRoomItems"].size(), 12u);
}

// Starts from one entry that parses and changes it for most of the bad cases, so that a refusal
// can be traced to that change.
TEST(CatalogueSourceTest, RefusesMalformedEntries) {
  const std::string good =
      R"({"id":1,"name":"A","cost":1,"type":"t","canBeSold":true,"canBeGifted":true,"stackable":false,)"
      R"("icon":"i","reference":"r","referenceMaterial":"","inventory":"food","sType":1})";
  // Without this, a mistake in the sample itself would make the bad cases throw for the wrong
  // reason.
  ASSERT_EQ(ParseCatalogue("[" + good + "]").size(), 1u);
  // Each replacement works on a copy, and its length must match the text found: "cost":1 has 8
  // characters, "food" with its quotes and "id":1 have 6. In the last case the second id becomes
  // 2, so the ids differ while the reference is repeated.
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"not an array", "{}"},
      {"missing key", R"([{"id":1}])"},
      {"cost as text", "[" + std::string(good).replace(good.find("\"cost\":1"), 8, "\"cost\":\"1\"") + "]"},
      {"unknown inventory", "[" + std::string(good).replace(good.find("\"food\""), 6, "\"shelf\"") + "]"},
      {"reference twice",
       "[" + good + "," + std::string(good).replace(good.find("\"id\":1"), 6, "\"id\":2") + "]"},
  };
  // The type matters: the JSON library's own exceptions do not derive from std::runtime_error, so
  // one that escaped the parser would fail this check.
  for (const auto& [what, text] : bad) EXPECT_THROW(ParseCatalogue(text), std::runtime_error) << what;
}

// Takes the catalogue through CatalogueText and back and looks at the keys of each written entry.
TEST(CatalogueSourceTest, PlainCatalogueKeepsTheTwelveKeysInOrder) {
  auto items = LoadCatalogue(testing::SourceDir() / "items" / "catalogue.json");
  Json plain = Json::parse(CatalogueText(items));
  // Equal sizes show that no item was dropped or added on the way, and keep the loop below from
  // passing on an empty list.
  ASSERT_EQ(plain.size(), items.size());
  const std::vector<std::string> order = {
      "id",          "name",      "cost", "type",      "canBeSold",
      "canBeGifted", "stackable", "icon", "reference", "referenceMaterial",
      "inventory",   "sType"};
  for (const Json& entry : plain) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items()) keys.push_back(key);
    // Comparing the whole list also refuses an extra key, so nothing beyond the twelve may slip
    // into the written text.
    ASSERT_EQ(keys, order);
  }
}

}  // namespace
}  // namespace content
