// A floor as it starts: its layout placed one frame later (items stripped to what the floor needs,
// wallpapers and floors sized, loose limb pieces kept still, the price tags, the camera limits), the
// save read by the floor itself, and the commits that carry the visit into the save text.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/world/move_camera.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/wearables/limb_pieces.h"
#include "game/shop/load_shop.h"
#include "game/shop/load_shop_floors.h"
#include "game/shop/shop_floor_scene.h"
#include "game/shop/shop_floors.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Templates of our own for the catalogue entries of these tests, by reference.
class TestTemplates : public ItemAssetSource {
 public:
  // Keyed by the catalogue entry's reference, which may differ from the object's own name: "Tiles"
  // holds an object called "TileFloor".
  std::map<std::string, Json> trees;
  // Builds a new template from the JSON on each call and returns null for a name without a tree.
  // The first argument plays no part.
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&,
                                                   const std::string& name) const override {
    auto found = trees.find(name);
    return found == trees.end()
               ? nullptr
               : std::shared_ptr<engine::ObjectTemplate>(engine::ObjectTemplate::FromJson(found->second));
  }
};

Json Node(const std::string& name, Json components, Json children = Json::array()) {
  return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// The ID has to equal the catalogue entry's id, since the tests look the placed items up by it.
Json Info(int id) {
  return {{"type", "ObjetoInfo"}, {"ID", id}, {"nombre", "Test " + std::to_string(id)}, {"costo", 10}};
}

// Offset and size are deliberately uneven, so that a box reset to size 1 by 1 and offset 0 can be
// told from an untouched one.
Json Box() {
  return {{"type", "BoxCollider2D"}, {"offset", {0.5, 0.25}}, {"size", {2, 3}}};
}

// The layouts below write these ids as plain numbers, so changing one here means changing the JSON
// texts too.
constexpr int kWallpaper = 1, kThreePartTop = 2, kTwoPartTop = 3, kFloorTiles = 4;

// Swaps the catalogue for four items of its own and builds a floor from a layout text, so each
// test controls both what can be placed and where.
class FloorStartTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    auto templates = std::make_shared<TestTemplates>();
    const Json arm = Json::array({{{"type", "LongArmLeft"}}});
    const Json armRight = Json::array({{{"type", "LongArmRight"}}});
    // The Rigidbody2D and the Toy are there to be stripped: the test expects the placed wallpaper
    // to have neither.
    templates->trees["PinkWallpaper"] =
        Node("pinkwallpaper", {Info(kWallpaper), Box(), {{"type", "Rigidbody2D"}}, {{"type", "Toy"}}});
    templates->trees["Tiles"] = Node("TileFloor", {Info(kFloorTiles), Box()});
    // The ObjetoInfo must stay first in this list, because the short top changes its ID through
    // index 0.
    const Json top = {Info(kThreePartTop), Box(), {{"type", "MedidasCamisa"}}, {{"type", "PetTop"}}};
    // Three children, the print and both arms, make this the top whose sleeve behaviours are
    // removed; the short top below has two children and keeps its own.
    templates->trees["LongTop"] = Node(
        "LongTop", top, {Node("Estampado", Json::array()), Node("ArmLeft", arm), Node("ArmRight", armRight)});
    // A copy, so the long top's list is not touched. Just the ID changes; the name inside still
    // reads "Test 2".
    Json shortTop = top;
    shortTop[0]["ID"] = kTwoPartTop;
    templates->trees["ShortTop"] =
        Node("ShortTop", shortTop, {Node("Estampado", Json::array()), Node("ArmLeft", arm)});
    Json catalogue = Json::array();
    // Each reference must match a key in the trees above, or the source has no template for that
    // item.
    for (const auto& [id, reference] : std::vector<std::pair<int, const char*>>{{kWallpaper, "PinkWallpaper"},
                                                                                {kThreePartTop, "LongTop"},
                                                                                {kTwoPartTop, "ShortTop"},
                                                                                {kFloorTiles, "Tiles"}})
      catalogue.push_back({{"id", id},
                           {"name", reference},
                           {"cost", 10},
                           {"type", "decorationObject"},
                           {"canBeSold", true},
                           {"canBeGifted", true},
                           {"stackable", false},
                           {"icon", ""},
                           {"reference", reference},
                           {"referenceMaterial", ""},
                           {"inventory", "decoration"},
                           {"sType", 1}});
    // Cleared first, so that no other entry remains and an id such as 99 is really unknown.
    ItemDB::Catalogue().Clear();
    ItemDB::Catalogue().Load(catalogue.dump());
    ItemDB::Catalogue().SetAssetSource(templates);
    // The 100 coins and 5 star coins are the balances that the broken-layout cases expect to read
    // back.
    StoreSave(Player(100, 5));
  }
  // A floor scene built with the given layout name, the furniture layout holding `layout`.
  void OpenWithLayout(std::string_view name, const std::string& layout) {
    // The layout text and name are set before the scene opens, because the floor reads them as it
    // starts.
    DataTables::Current().furnitureShop_config = layout;
    floor_ = *FloorOfScene(scenes::kFurniture);
    floor_.layout = name;
    // The runtime is made on the first call and reused, so a test can open one layout after
    // another.
    if (!runtime) StartWithSound();
    // The scene is built later, when it opens, so the builder reads the floor from the fixture's
    // member and not from a local that would be gone by then.
    runtime->RegisterScene("TestFloor", [this](engine::Scene& scene) { BuildShopFloor(scene, floor_); });
    Open("TestFloor");
    // The layout is placed a frame after the start, so the tests look only after a few frames.
    runtime->RunFrames(3);
  }
  // Goes through the four known ids in ascending order, so the result tells which items are there,
  // not the layout's order or how often each was placed.
  std::vector<int> PlacedIds() {
    std::vector<int> ids;
    for (int id : {kWallpaper, kThreePartTop, kTwoPartTop, kFloorTiles})
      if (FloorItem(id)) ids.push_back(id);
    return ids;
  }
  // A tag's price is the text on its second child, which each tag found here must have.
  std::vector<std::string> Tags() {
    std::vector<std::string> prices;
    for (engine::GameObject* tag : runtime->FindGameObjectsWithTag("Purchaser"))
      prices.push_back(tag->transform().GetChild(1)->gameObject().GetComponent<engine::Text>()->text());
    return prices;
  }
  MoveCamera& Camera() { return *runtime->FindObjectOfType<MoveCamera>(); }

  ShopFloor floor_{};
};

// Three items but two tags: the two lists are separate and need not match each other in length.
TEST_F(FloorStartTest, TheLayoutIsPlacedAFrameLaterWithTagsAndCameraLimits) {
  OpenWithLayout("furniture",
                 R"({"itemsID":[1,2,3],"itemsPosition":[{"x":1,"y":-1},{"x":3,"y":-1},{"x":5,"y":-1}],
    "tagsPrices":[10,25],"tagsPosition":[{"x":1,"y":-2},{"x":3,"y":-2}],"tagsType":[false,true],
    "limXDer":9.5,"limXIzq":-1.5})");
  EXPECT_EQ(PlacedIds(), (std::vector<int>{kWallpaper, kThreePartTop, kTwoPartTop}));
  EXPECT_EQ(Tags(), (std::vector<std::string>{"10", "25"}));
  EXPECT_FLOAT_EQ(Camera().limiteCamDerecha, 9.5f);
  EXPECT_FLOAT_EQ(Camera().limiteCamIzquierda, -1.5f);
  engine::GameObject& wallpaper = *FloorItem(kWallpaper);
  EXPECT_EQ(wallpaper.tag(), "ObjetoDeJuego");
  EXPECT_EQ(wallpaper.layer(), 8);
  EXPECT_EQ(wallpaper.transform().position().xy(), (engine::Vector2{1, -1}));
  // "wallpaper" in lower case is still a wallpaper; the room's body and behaviours are gone.
  EXPECT_EQ(wallpaper.transform().localScale(), (engine::Vector3{1.3f, 1.4f, 2.46f}));
  // The template's box was 2 by 3 at offset (0.5, 0.25); on the floor it is a unit box at the
  // centre, and the size on show comes from the scale.
  auto* box = wallpaper.GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), (engine::Vector2{1, 1}));
  EXPECT_EQ(box->offset(), (engine::Vector2{0, 0}));
  EXPECT_EQ(wallpaper.GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_EQ(wallpaper.components().size(), 3u) << "transform, ObjetoInfo and box collider";
  // A top with three children loses its sleeve behaviours; with two it keeps them.
  engine::Transform& longTop = FloorItem(kThreePartTop)->transform();
  // Child 0 is the print, so the arms are children 1 and 2.
  EXPECT_EQ(longTop.GetChild(1)->gameObject().GetComponent<LongArmLeft>(), nullptr);
  EXPECT_EQ(longTop.GetChild(2)->gameObject().GetComponent<LongArmRight>(), nullptr);
  EXPECT_NE(FloorItem(kTwoPartTop)->transform().GetChild(1)->gameObject().GetComponent<LongArmLeft>(),
            nullptr);
}

// Whatever the layout, the balances and the queue load; the floor places what it can.
TEST_F(FloorStartTest, ABrokenOrUnknownLayoutPlacesWhatItCanAndNeverStopsTheFloor) {
  // Each case gives a layout name and text with what must still be placed. The ids are listed in
  // ascending order, as PlacedIds returns them.
  struct Case {
    const char* what;
    const char* name;
    const char* layout;
    std::vector<int> placed;
    std::vector<std::string> tags;
    // A layout that cannot be used, or is not found, leaves this limit at 0.
    float right;
    bool logged;  // the floor says what it left out
  };
  // Lists are paired up to the shorter one: three ids with two places give items 1 and 4, and two
  // prices with one place give the tag "5". In the last case 99 has no catalogue entry and 1e39 is
  // above the largest float, about 3.4e38, so both are skipped and item 4 is still placed. An
  // empty layout is valid and logs nothing, while a name differing only in its capital letter
  // finds no layout and is logged.
  const Case cases[] = {
      {"an empty layout still sets both limits",
       "furniture",
       R"({"limXDer":4.0,"limXIzq":-2.0})",
       {},
       {},
       4,
       false},
      {"a name none of the floors has",
       "Furniture",
       R"({"itemsID":[1],"itemsPosition":[{"x":0,"y":0}]})",
       {},
       {},
       0,
       true},
      {"a text that is no JSON", "furniture", "itemsID: 1", {}, {}, 0, true},
      {"lists of unequal length",
       "furniture",
       R"({"itemsID":[1,4,2],"itemsPosition":[{"x":0,"y":0},{"x":2,"y":0}],"tagsPrices":[5,6],
           "tagsPosition":[{"x":0,"y":-1}],"tagsType":[true,false],"limXDer":3.0})",
       {kWallpaper, kFloorTiles},
       {"5"},
       3,
       true},
      {"an unknown item and a place beyond a float",
       "furniture",
       R"({"itemsID":[99,1,4],"itemsPosition":[{"x":0,"y":0},{"x":1e39,"y":0},{"x":2,"y":0}],"limXDer":2.0})",
       {kFloorTiles},
       {},
       2,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so one layout's messages cannot satisfy the next.
    engine::LogCapture log;
    OpenWithLayout(c.name, c.layout);
    EXPECT_EQ(PlacedIds(), c.placed);
    EXPECT_EQ(Tags(), c.tags);
    EXPECT_FLOAT_EQ(Camera().limiteCamDerecha, c.right);
    // Checked in every case: balances and coin text must load even when nothing could be placed.
    EXPECT_EQ(Shop().gc, 100);
    EXPECT_EQ(Shop().bc, 5);
    EXPECT_EQ(TextIn("CoinsText"), "100");
    EXPECT_EQ(log.Contains("shop floor"), c.logged);
    // Runs only in the cases that place the tiles, and checks the scale that floors get, which
    // differs from the wallpaper's.
    if (engine::GameObject* tiles = FloorItem(kFloorTiles)) {
      EXPECT_EQ(tiles->transform().localScale(), (engine::Vector3{1.25f, 1.25f, 1.19f}));
    }
  }
}

using FloorSaveTest = ShopFixture;

// The sources are kept apart by giving each its own value: 7 coins in the save against 1000 live,
// and a queue in memory that differs from the stored one.
TEST_F(FloorSaveTest, TheFloorStartsFromTheLiveCoinsTheStoredStarCoinsAndTheStoredQueue) {
  SAVEDATA save = Player(1000, 30);
  save.Coins = 7;  // the live balance wins over the save's
  save.itemsBought = {{30326, "|type:fishTank", "fishTank"}, {15, "", "food"}, {16, "", "clothes"}};
  save.itemsCompradosT = 4;
  save.xpearned = 3;
  StoreSave(save);
  GameManager::Current().itemsBought = {{139, "", "normal"}};  // never paid for on a floor: it goes
  OpenFloor("Furniture");
  EXPECT_EQ(Shop().gc, 1000);
  EXPECT_EQ(Shop().bc, 30);
  EXPECT_EQ(GameManager::Current().itemsBought, save.itemsBought);
  EXPECT_EQ(GameManager::Current().itemsComprados, 4);
  EXPECT_EQ(GameManager::Current().xpearned, 3);
  // The save text is held in memory exactly as stored, still encrypted.
  EXPECT_EQ(GameManager::Current().playerData, GameServices::Prefs().GetString("SaveData"));
}

TEST_F(FloorSaveTest, AnUnreadableSaveGoesToTheTitleAndStaysAsItWas) {
  Start();
  // The first text fails as hex. The second is well-formed hex, so it has to be refused at a later
  // step.
  for (const char* text : {"not hex at all", "00ff00ff00ff00ff"}) {
    SCOPED_TRACE(text);
    GameServices::Prefs().SetString("SaveData", text);
    Open("Furniture");
    ASSERT_TRUE(ReachScene(scenes::kMainTitle));
    // Going to the title must not write anything over the save, so the text is compared as stored.
    EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), text);
  }
}

TEST_F(FloorSaveTest, AnOlderSaveWithoutTheShopKeysReadsThemAsNothing) {
  // No star coins, queue or purchase count: each must load as zero or empty instead of making the
  // save unreadable.
  const std::string older = R"({"PetName":"Pip","Coins":50})";
  // Encrypted here by hand, so that the stored JSON holds these two keys and no others.
  GameServices::Prefs().SetString("SaveData", EncryptToHexText(older, GameSettings::DataKey()));
  // The floor takes its coins from the live balance, which has to be set as well.
  DataInicialization::coins() = 50;
  OpenFloor("Furniture");
  EXPECT_EQ(Shop().bc, 0);
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  // Leaving commits the visit; reading it back shows that the pet's name survived and that the
  // missing count was written as 0.
  ASSERT_TRUE(Shop().ExitShop());
  const SAVEDATA saved = StoredRecord();
  EXPECT_EQ(saved.PetName, "Pip");
  EXPECT_EQ(saved.itemsCompradosT, 0);
}

}  // namespace
}  // namespace game
