// Custom items drawn from their content texts in a furnished room: each kind as the room restore makes
// it, the same look after a save and a reload, hostile gifted texts drawn sanely, worn custom pieces,
// and a picture of every custom item.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/color_text.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_settings.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/loot_box.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/wearables/wearable_placement.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

using engine::GameObject;

// Restores a furnished room from a hand-made save and compares the item tree it yields with what
// each item's text asks for. A test lists id and text pairs, WithRoomItems writes them into room
// 3, and OpenWith stores that save, starts the game and enters the room. The helpers then read the
// result back: Below and InGlass walk to a part, SpriteNameOf and Hex name what it shows, and
// LookOf flattens a whole item into text for before-and-after comparison. The content packages sit
// in handles shared through ItemDB, so the fixture fills them before each test and empties them
// afterwards. The last test draws the same items offscreen and compares the picture with a
// reference.
constexpr int kPony = 400000, kBunny = 400004, kTank = 30332, kWig = 34900, kShirt = 38332, kDisplay = 50020,
              kChest = 30330, kGlobe = 30334, kGlobeHat = 35420, kSnowman = 37829, kBlueFish = 33100,
              kClownFish = 33101;

// The b and c runs carry the same four colours, so a check on this wig cannot tell a b part from a
// c part. The hostile wig further down sets c4 alone and finds it at child 3.
const std::string kDarkWig =
    "|type:customWig|b1:#2B1C12|b2:#3F2A1B|b3:#513725|b4:#6D472D|c1:#2B1C12|c2:#3F2A1B|c3:#513725|c4:#6D472D|"
    "c5:#FFFFFF";
// Most numbers here equal the number in the expected picture name, such as ta:78 for ponyTail78,
// but ac:22 gives ponyAccessory21.
const std::string kLastPony = "|type:pony|b:7|h:7|ea:7|hl:78|hu:78|hr:39|eyes:8|ta:78|ac:22";
const std::string kBunnyText = "|type:bunny|b:12|o:3|ha:8|m:5|a:2|ma:9";

// One item to place: its catalogue id and the text saved beside it in the room's Containable list.
struct Placed {
  int id;
  std::string text;
};

// The nine custom kinds, each with a text of its own.
std::vector<Placed> AllKinds() {
  // The ids must stay distinct, because ItemOf finds an item by id and the reload test keys its
  // map by it. In the last entry everything after cn: is the inner item's own text, separators
  // included.
  return {{kPony, kLastPony},
          {kBunny, kBunnyText},
          {kTank, "|type:fishTank|pez:" + std::to_string(kBlueFish) + "|pez:" + std::to_string(kClownFish)},
          {kWig, kDarkWig},
          {kShirt, "|type:customShirt|t:Hello"},
          {kDisplay, "|type:customDisplay|t:Welcome home"},
          {kChest, "|type:customLootBox|name:Toys|i:17|c:n|q:2/"},
          {kGlobe, "|type:customSnowglobe|idE:" + std::to_string(kSnowman) + "|cn:na"},
          {kGlobeHat, "|type:customSnowglobe|idE:400000|cn:" + kLastPony}};
}

// Gives eight digits with the alpha last and no leading #, so #2B1C12 in an item text is compared
// as 2B1C12FF.
std::string Hex(engine::Color c) {
  return engine::text::ColorToHex(engine::text::ToColor32(c));
}

// What an item shows: every renderer below it (picture, colour, order, mask) and every label, in tree
// order.
void Describe(const GameObject& object, const std::string& path, std::ostringstream& out) {
  // A renderer without a picture is written as "-", so it still differs from having no renderer at
  // all. Positions and scales are not recorded; a test that cares about them must check them
  // itself.
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    out << path << " " << (sprite->sprite() ? sprite->sprite()->name() : "-") << " " << Hex(sprite->color())
        << " " << sprite->sortingOrder()
        << (sprite->maskInteraction() == engine::MaskInteraction::kVisibleInsideMask ? " masked" : "")
        << "\n";
  }
  if (const auto* text = object.GetComponent<engine::Text>()) out << path << " \"" << text->text() << "\"\n";
  // Siblings with the same name get the same path and are told apart only by their order, so a
  // reordered tree counts as a changed look.
  for (const engine::Transform* child : object.transform().children())
    Describe(child->gameObject(), path + "/" + child->gameObject().name(), out);
}

// The text starts from the item's own name, so two looks are equal only if the root names are too.
std::string LookOf(const GameObject& item) {
  std::ostringstream out;
  Describe(item, item.name(), out);
  return out.str();
}

// Follows child indexes from the item down: {1, 7} is the eighth child of its second child. A step
// past the last child gives null, and the null carries through the remaining steps, so callers may
// probe for parts that might not exist. Indexes must not be negative.
GameObject* Below(GameObject& item, std::initializer_list<int> path) {
  engine::Transform* at = &item.transform();
  for (int index : path) at = at && index < at->childCount() ? at->GetChild(index) : nullptr;
  return at ? &at->gameObject() : nullptr;
}

// What a globe holds: the first child of its glass, which a worn hat has after its resting box.
GameObject* InGlass(GameObject& globe) {
  // The glass is looked up by its name in the template, so it is found even where it is not the
  // first child.
  engine::Transform* glass = globe.transform().Find("Esfera");
  return glass && glass->childCount() ? &glass->GetChild(0)->gameObject() : nullptr;
}

// A missing object, a missing renderer and a renderer without a picture all give the same empty
// name. That lets checks pass the result of Below straight in and fail on the comparison instead
// of crashing.
std::string SpriteNameOf(GameObject* object) {
  const auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite && sprite->sprite() ? sprite->sprite()->name() : "";
}

// Stands in for the container parts of other helpers' templates that are not in the game yet.
class CustomItemPainterTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // The custom items come with the content packages, as the set-up scene downloads them.
    for (auto [handle, file] : {std::pair{&ItemDB::itemIcons(), "icons"},
                                {&ItemDB::bundleDecoration(), "items"},
                                {&ItemDB::bundleClothes(), "clothes"},
                                {&ItemDB::bundleFood(), "food"}}) {
      *handle = std::make_shared<engine::assets::Package>(
          file, 1,
          engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) + "/storage/Android33/" +
                                                   file));
      // Filling the handle alone is not enough for lookups that go through Resources; the package
      // is registered there as well.
      engine::assets::Resources::AddProvider(*handle);
    }
  }
  void TearDown() override {
    // The base fixture comes down first, while the packages are still held. The handles are
    // reached through ItemDB and outlive the fixture object, so they are emptied here to keep
    // content from leaking into the next test.
    EditorFixture::TearDown();
    for (auto* handle :
         {&ItemDB::itemIcons(), &ItemDB::bundleDecoration(), &ItemDB::bundleClothes(), &ItemDB::bundleFood()})
      handle->reset();
  }

  // A save whose third room holds the items, three to a row.
  static SAVEDATA WithRoomItems(const std::vector<Placed>& items) {
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    RoomLists& room = *save.Room(3);
    // The room keeps parallel lists: index i in Items, Positions, Containable and Rigidbody
    // describes one item. Each pass must push to all four, or later items would be paired with
    // another item's text or place.
    for (std::size_t i = 0; i < items.size(); ++i) {
      room.Items.push_back(items[i].id);
      // The integer division gives the row and the remainder the column: item 4 lands in row 1,
      // column 1, at x = 0 and y = 0.95.
      const float x = -1.3f + 1.3f * static_cast<float>(i % 3), y = 2.1f - 1.15f * static_cast<float>(i / 3);
      room.Positions.push_back({x, y});
      room.Containable.push_back(items[i].text);
      room.Rigidbody.push_back(false);
    }
    return save;
  }
  // The save has to be stored before the start, and room 3 is opened because that is the one
  // WithRoomItems fills.
  void OpenWith(const std::vector<Placed>& items) {
    StoreSave(WithRoomItems(items));
    Start();
    OpenRoom("Room3");
  }
  // Looks only at direct children of the room, so fish inside a tank, which keep their ObjetoInfo,
  // are not mistaken for room items. With repeated ids the first one wins.
  GameObject* ItemOf(int id) const {
    for (engine::Transform* child : RoomItems().children()) {
      const auto* info = child->gameObject().GetComponent<ObjetoInfo>();
      if (info && info->ID == id) return &child->gameObject();
    }
    return nullptr;
  }
};

// Each case pairs an id with a check on the restored item. An ASSERT inside a check leaves only
// that lambda, so the remaining kinds are still examined.
TEST_F(CustomItemPainterTest, EachKindIsDrawnFromItsTextWhenTheRoomIsRestored) {
  OpenWith(AllKinds());
  struct Case {
    int id;
    std::function<void(GameObject&)> check;
  };
  // The index paths rely on the child order of the item templates; reordering a template's
  // children means updating the paths here.
  const std::vector<Case> cases = {
      {kPony,
       [](GameObject& pony) {
         // Every part shows the last picture of its table; accessory 22 is picture 21.
         EXPECT_EQ(SpriteNameOf(Below(pony, {1, 1})), "ponyBody7");
         EXPECT_EQ(SpriteNameOf(Below(pony, {1, 0})), "ponyTail78");
         EXPECT_EQ(SpriteNameOf(Below(pony, {1, 5})), "ponyRightHair39");
         EXPECT_EQ(SpriteNameOf(Below(pony, {1, 6})), "ponyEyes8");
         EXPECT_EQ(SpriteNameOf(Below(pony, {1, 7})), "ponyAccessory21");
         EXPECT_EQ(SpriteNameOf(Below(pony, {1, 8})), "ponyEar7");
         EXPECT_EQ(Below(pony, {1, 3})->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -2);
       }},
      {kBunny,
       [](GameObject& bunny) {
         EXPECT_EQ(SpriteNameOf(Below(bunny, {1, 0})), "bunnyBody12");
         EXPECT_EQ(SpriteNameOf(Below(bunny, {1, 4})), "bunnyEyes3");
         EXPECT_EQ(SpriteNameOf(Below(bunny, {1, 1})), "alpha");  // head accessory 8
         EXPECT_EQ(SpriteNameOf(Below(bunny, {1, 5})), "bunnyMouth5");
         // These two fields run one ahead of the picture names: a:2 shows handAccessory1 and ma:9
         // shows midBodyAccessory8, while b, o and m match theirs directly.
         EXPECT_EQ(SpriteNameOf(Below(bunny, {1, 3})), "handAccessory1");
         EXPECT_EQ(SpriteNameOf(Below(bunny, {1, 2})), "midBodyAccessory8");
       }},
      {kTank,
       [](GameObject& tank) {
         // The tank has four places and the text names two fish, so places 0 and 1 are filled in
         // text order and 2 and 3 must be empty.
         for (int place = 0; place < 4; ++place) {
           GameObject* fish = Below(tank, {1, place, 0});
           SCOPED_TRACE(place);
           ASSERT_EQ(fish != nullptr, place < 2);
           if (!fish) continue;
           EXPECT_EQ(fish->GetComponent<ObjetoInfo>()->ID, place == 0 ? kBlueFish : kClownFish);
           EXPECT_EQ(fish->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -38);
           EXPECT_EQ(fish->layer(), 9);
           // A fish keeps its ObjetoInfo but not this tag, which sets it apart from an item lying
           // in the room.
           EXPECT_FALSE(fish->CompareTag("ObjetoDeJuego"));
         }
       }},
      {kWig,
       [](GameObject& wig) {
         // One colour for each of the nine parts in child order: the four shades twice, then
         // white.
         const char* expected[] = {"2B1C12FF", "3F2A1BFF", "513725FF", "6D472DFF", "2B1C12FF",
                                   "3F2A1BFF", "513725FF", "6D472DFF", "FFFFFFFF"};
         for (int k = 0; k < 9; ++k)
           EXPECT_EQ(Hex(Below(wig, {1, k})->GetComponent<engine::SpriteRenderer>()->color()), expected[k])
               << k;
       }},
      {kShirt,
       [](GameObject& shirt) {
         EXPECT_EQ(Below(shirt, {0, 0, 0})->GetComponent<engine::Text>()->text(), "Hello");
       }},
      {kDisplay,
       [](GameObject& display) {
         EXPECT_EQ(Below(display, {1, 0, 0})->GetComponent<engine::Text>()->text(), "Welcome home");
       }},
      {kChest,
       [](GameObject& chest) {
         const auto* box = chest.GetComponent<LootBox>();
         ASSERT_NE(box, nullptr);
         // Comparing the whole list catches a text that was read twice and appended, which would
         // give {17, 17}.
         EXPECT_EQ(box->ids, std::vector<int>{17}) << "the entries are read once";
         EXPECT_EQ(box->quantity, std::vector<int>{2});
         EXPECT_EQ(box->boxName, "Toys");
         EXPECT_TRUE(chest.GetComponent<ContainableCustomItem>()->set);
       }},
      {kGlobe,
       [](GameObject& globe) {
         GameObject* glass = Below(globe, {0});
         GameObject* snowman = Below(globe, {0, 0});
         ASSERT_TRUE(snowman) << LookOf(globe);
         // The snowman's own place and size in a globe replace the fitted ones.
         EXPECT_NEAR(snowman->transform().localPosition().y, -0.06f, 1e-5);
         EXPECT_NEAR(snowman->transform().localScale().x, 0.55f, 1e-5);
         // Without the mask setting the inner picture would also be drawn outside the glass.
         EXPECT_EQ(snowman->GetComponent<engine::SpriteRenderer>()->maskInteraction(),
                   engine::MaskInteraction::kVisibleInsideMask);
         EXPECT_FALSE(snowman->HasComponent<ObjetoInfo>()) << "the inner item is a decoration";
         EXPECT_FALSE(snowman->HasComponent<engine::BoxCollider2D>());
         EXPECT_EQ(snowman->layer(), 8);
         EXPECT_FALSE(glass->CompareTag("snowglobeArea")) << "a filled globe takes no more items";
         EXPECT_FALSE(glass->HasComponent<engine::BoxCollider2D>());
         EXPECT_FALSE(snowman->HasComponent<engine::SortingGroup>()) << "a room globe is no hat";
       }},
      {kGlobeHat,
       [](GameObject& hat) {
         // InGlass finds the glass by name, where the room globe above is reached by plain
         // indexes.
         GameObject* pony = InGlass(hat);
         ASSERT_TRUE(pony);
         auto* group = pony->GetComponent<engine::SortingGroup>();
         ASSERT_TRUE(group) << "an unworn hat orders its inner item itself";
         // This is the order while the hat lies in a room; on the pet it is derived from the hat's
         // own order instead, as the worn test shows.
         EXPECT_EQ(group->sortingOrder(), 6);
         // The pony inside is painted from the inner text, and its parts are clipped by the glass. Its
         // collider child is gone, so its parts are its first child now.
         GameObject* body = Below(*pony, {0, 1});
         EXPECT_EQ(SpriteNameOf(body), "ponyBody7");
         EXPECT_EQ(body->GetComponent<engine::SpriteRenderer>()->maskInteraction(),
                   engine::MaskInteraction::kVisibleInsideMask);
       }},
  };
  // The frames run before any check, so work that the items do on starting is finished by then.
  runtime->RunFrames(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GameObject* item = ItemOf(c.id);
    ASSERT_NE(item, nullptr);
    c.check(*item);
  }
}

TEST_F(CustomItemPainterTest, TheRoomLooksTheSameAfterASecondPaintingAndAfterSaveAndReload) {
  OpenWith(AllKinds());
  runtime->RunFrames(2);
  std::map<int, std::string> before;
  for (const Placed& p : AllKinds()) {
    ASSERT_NE(ItemOf(p.id), nullptr) << p.id;
    before[p.id] = LookOf(*ItemOf(p.id));
  }
  // Painting over an already painted item must replace its parts. A second fish or inner item
  // would add lines to the look and fail the comparison.
  for (const Placed& p : AllKinds()) ItemOf(p.id)->GetComponent<ContainableCustomItem>()->SetParts();
  runtime->RunFrames(2);
  for (const Placed& p : AllKinds())
    EXPECT_EQ(LookOf(*ItemOf(p.id)), before[p.id]) << "painted twice: " << p.id;
  // Loot entries are neither renderers nor labels, so LookOf cannot see a doubled list and it is
  // counted separately.
  EXPECT_EQ(ItemOf(kChest)->GetComponent<LootBox>()->EntryCount(), 1) << "the entries are read once";

  // The reload below reads what this call writes, so a failed save ends the test here instead of
  // comparing against an older state.
  ASSERT_TRUE(Data().GuardarJuego());
  Open("Room3");
  runtime->RunFrames(3);
  for (const Placed& p : AllKinds()) {
    // Items are fetched again after the room is reopened; pointers from before the reload must not
    // be reused.
    GameObject* item = ItemOf(p.id);
    ASSERT_NE(item, nullptr) << p.id;
    EXPECT_EQ(item->GetComponent<ContainableCustomItem>()->contained, p.text);
    EXPECT_EQ(LookOf(*item), before[p.id]) << "reloaded: " << p.id;
  }
}

TEST_F(CustomItemPainterTest, HostileTextsDrawSomethingSaneAndNeverCrash) {
  // Builds 300 globes, each carrying the next in its cn field, to show that nesting depth is
  // bounded by the painter and not by the text.
  std::string deepGlobes;
  for (int i = 0; i < 300; ++i) deepGlobes += "|type:customSnowglobe|idE:30334|cn:";
  deepGlobes += "na";
  // Each added entry is ten characters long, so the text grows to roughly 200,000 fish.
  std::string manyFish = "|type:fishTank";
  while (manyFish.size() < 2'000'000) manyFish += "|pez:" + std::to_string(kBlueFish);
  // The checks below address these entries by position, from items[0] to items[9]. Add new ones at
  // the end, or renumber the checks.
  const std::vector<Placed> hostile = {
      {kGlobe, deepGlobes},
      {kTank, manyFish},
      {kTank, "|type:fishTank|pez:abc|pez:-3|pez:99999999999|pez:" + std::to_string(kBlueFish)},
      {kGlobe, "|type:customSnowglobe|idE:12x|cn:na"},
      {kGlobe, "|type:customSnowglobe|idE:123456|cn:na"},
      {kGlobeHat, "|type:customSnowglobe|idE:|cn:na"},
      {kWig, "|type:customWig|c1:#GGHHII|c2:red|c3:#12|c4:#00FF00"},
      {kShirt, "|type:customShirt|t:<color=red>IdIoT</color>"},
      {kDisplay, "|type:customDisplay|t:<b>hi</b>"},
      {kDisplay, "|type:customDisplay|t:" + std::string(1'000'000, 'x')},
  };
  // The clock covers storing, starting and restoring as well as the frames, so slow handling of
  // the huge texts at any of those stages counts against the limit.
  const auto started = std::chrono::steady_clock::now();
  OpenWith(hostile);
  runtime->RunFrames(2);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
  std::vector<GameObject*> items;
  // Ids repeat in this list, so ItemOf would keep returning the first match; the children are
  // taken in room order instead, which follows the save.
  for (engine::Transform* child : RoomItems().children()) items.push_back(&child->gameObject());
  // The indexed checks below need every item to be present, even those with a broken text.
  ASSERT_EQ(items.size(), hostile.size());

  // Globes in globes stop at the nesting limit.
  int depth = 0;
  // Each step enters the glass of the current globe and counts what it finds, stopping at the
  // first globe whose glass is empty.
  for (GameObject* globe = items[0]; GameObject* inner = Below(*globe, {0, 0}); globe = inner) ++depth;
  EXPECT_EQ(depth, kMaxGlobeNesting);
  // A tank shows no more fish than it has places, and bad numbers leave their own place free.
  int fish = 0;
  for (int place = 0; place < 4; ++place) fish += Below(*items[1], {1, place, 0}) != nullptr;
  EXPECT_EQ(fish, 4);
  // Here abc is no number, -3 is negative and 99999999999 does not fit a 32-bit int. Each still
  // uses up its place, so the one good fish appears in place 3, not place 0.
  for (int place = 0; place < 3; ++place) EXPECT_FALSE(Below(*items[2], {1, place, 0})) << place;
  EXPECT_TRUE(Below(*items[2], {1, 3, 0}));
  // An inner item that is no number or that the catalogue lacks leaves the globe empty; an empty
  // number stands for item 15.
  EXPECT_FALSE(Below(*items[3], {0, 0}));
  // Unlike 12x before it, 123456 is a well-formed number; it fails only because no such item
  // exists.
  EXPECT_FALSE(Below(*items[4], {0, 0}));
  EXPECT_TRUE(Below(*items[3], {0})->CompareTag("snowglobeArea")) << "an empty globe still takes an item";
  ASSERT_TRUE(InGlass(*items[5]));
  EXPECT_EQ(InGlass(*items[5])->name(), "GlassOfWater(Clone)");
  // A field that is no colour leaves the part as the template drew it.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Hex(Below(*items[6], {1, k})->GetComponent<engine::SpriteRenderer>()->color()), "FFFFFFFF")
        << k;
  // Fields are judged one by one: three bad colours before it do not stop c4 from being applied.
  EXPECT_EQ(Hex(Below(*items[6], {1, 3})->GetComponent<engine::SpriteRenderer>()->color()), "00FF00FF");
  // A blocked word in any letter case shows the fixed name; markup shows as typed, never as markup.
  auto* shirtLabel = Below(*items[7], {0, 0, 0})->GetComponent<engine::Text>();
  EXPECT_EQ(shirtLabel->text(), "Morvel");
  // Only the label is replaced; the saved text stays as it was, so saving again does not alter it.
  EXPECT_EQ(items[7]->GetComponent<ContainableCustomItem>()->contained,
            "|type:customShirt|t:<color=red>IdIoT</color>");
  auto* displayLabel = Below(*items[8], {1, 0, 0})->GetComponent<engine::Text>();
  EXPECT_EQ(displayLabel->text(), "<b>hi</b>");
  EXPECT_FALSE(displayLabel->supportRichText());
  // A million characters are cut to the first 64 before they reach the label.
  EXPECT_EQ(Below(*items[9], {1, 0, 0})->GetComponent<engine::Text>()->text(), std::string(64, 'x'))
      << "a text no player could type shows its start";
}

TEST_F(CustomItemPainterTest, AnEmptyTextPaintsNothingWhenTheItemStarts) {
  OpenWith({{kPony, ""}, {kGlobe, ""}});
  runtime->RunFrames(2);
  EXPECT_EQ(SpriteNameOf(Below(*ItemOf(kPony), {1, 1})), "") << "no picture given";
  // A globe with no text stays empty, unlike the one whose idE field is present but blank, which
  // shows item 15.
  EXPECT_FALSE(Below(*ItemOf(kGlobe), {0, 0}));
}

TEST_F(CustomItemPainterTest, WornCustomPiecesAreDrawnAndTheHatKeepsItsReadersOrder) {
  SAVEDATA save = Furnished();
  save.tutorialHecho = true;
  // A worn piece is saved as an id plus a separate config text, and the text takes the same form
  // as that of a room item.
  save.Sombrero = kGlobeHat;
  save.configPetHat = "|type:customSnowglobe|idE:" + std::to_string(kSnowman) + "|cn:na";
  save.Top = kShirt;
  save.configPetShirt = "|type:customShirt|t:StupidCat";
  save.Peluca = kWig;
  save.configPetWig = kDarkWig;
  StoreSave(save);
  Start();
  OpenRoom("Room3");
  GameObject* pet = runtime->FindWithTag("Mascota");
  ASSERT_TRUE(pet);
  engine::Transform* hatSlot = pet->transform().Find("PetHead/PetHat");
  engine::Transform* topSlot = pet->transform().Find("PetTop/PetTopCloth");
  engine::Transform* wigSlot = pet->transform().Find("PetHead/PetWig");
  // The order of the conditions matters: each slot is tested for null before its children are
  // counted.
  ASSERT_TRUE(hatSlot && hatSlot->childCount() && topSlot && topSlot->childCount() && wigSlot &&
              wigSlot->childCount());
  GameObject& hat = hatSlot->GetChild(0)->gameObject();
  GameObject* snowman = InGlass(hat);
  ASSERT_TRUE(snowman);
  ASSERT_TRUE(snowman->GetComponent<engine::SortingGroup>());
  ASSERT_TRUE(hat.GetComponent<PetHat>());
  // On the pet the inner item's order follows the hat, 63 above it, so it moves along if the hat's
  // order changes. The fixed 6 applies only to an unworn hat.
  EXPECT_EQ(snowman->GetComponent<engine::SortingGroup>()->sortingOrder(),
            hat.GetComponent<PetHat>()->orderInLayerOverPet + 63);
  // The blocked word is found inside StupidCat, with no space around it, and the whole name is
  // replaced, not just the matching letters.
  EXPECT_EQ(Below(topSlot->GetChild(0)->gameObject(), {0, 0, 0})->GetComponent<engine::Text>()->text(),
            "Morvel");
  GameObject& wig = wigSlot->GetChild(0)->gameObject();
  // Orders by child index: the first four parts lie at 90 to 93, the next four behind them at 65
  // to 68, and the shine in front of all at 94.
  const int orders[] = {90, 91, 92, 93, 65, 66, 67, 68, 94};
  for (int k = 0; k < 9; ++k) {
    auto* part = Below(wig, {1, k})->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(part->sortingOrder(), orders[k]) << k;
    if (k < 8) {
      EXPECT_NE(Hex(part->color()), "FFFFFFFF") << k;  // the shine stays white
    }
  }
}

// Runs the same fixture at the size of the reference picture, without needing a display.
class CustomItemPainterScreenshotTest : public CustomItemPainterTest {
 protected:
  void SetUp() override {
    // The final 0 keeps a video driver already set in the environment. Driver and screen size are
    // both set before the base fixture starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(405, 720);
    CustomItemPainterTest::SetUp();
  }
  void TearDown() override {
    CustomItemPainterTest::TearDown();
    // The screen size is static and would carry over into later tests, so it is put back to 540 by
    // 960.
    engine::Screen::SetSize(540, 960);
  }
};

TEST_F(CustomItemPainterScreenshotTest, EveryCustomItemDrawnInARoom) {
  auto backend = engine::SdlRenderBackend::Offscreen(405, 720);
  // Start takes ownership of the backend below, so a plain pointer is kept for reading the picture
  // at the end. It must not be used once the runtime has let the backend go.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  // Repeats the steps of OpenWith by hand, because this start has to be given the offscreen
  // backend.
  StoreSave(WithRoomItems(AllKinds()));
  Start(std::move(backend));
  OpenRoom("Room3");
  // The pet is held before it is moved; otherwise it could walk back into view during the frames
  // that follow.
  HoldPetStill();
  // The pet steps aside so that nothing stands in front of the items.
  runtime->FindWithTag("Mascota")->transform().SetPosition({6, 0, 0});
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "custom_items_in_a_room"));
}

}  // namespace
}  // namespace game
