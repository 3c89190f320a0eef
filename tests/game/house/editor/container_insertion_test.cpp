// Containers taking items in, confirmed on the insertion panel: fish into a tank's free places, a dye
// over a custom wig's nine parts, an item into an empty snow globe; each rewrites its content text and
// refuses what it cannot hold. The containers are laid out here as their templates lay them out.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/color_text.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/container_contents.h"
#include "game/house/editor/container_insertion.h"
#include "game/house/editor/custom_items_ui_controller.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/fish.h"
#include "game/house/editor/room_editor_scene.h"
#include "game/house/editor/wig_dye.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/wearables/wearable_placement.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

using engine::GameObject;

// The container and fish numbers end up inside the content texts the tests compare, so 33100 shows
// up as "pez:33100" and 400000 as "idE:400000". The last one is a number the catalogue has no
// entry for, used to provoke a refusal.
constexpr int kBlueTang = 33100, kClownFish = 33101, kDyeStation = 30343, kWinterGlobe = 30334,
              kRoundTank = 30332, kPony = 400000, kLittleSnowman = 37829, kNotInCatalogue = 999999;

// The helpers below build containers by hand or lay them into a save, fill the shared pending
// values, and confirm either directly or through the panel. Hand-built containers must keep the
// child order of the templates, because the tests reach places and wig parts by child index 1.
class ContainerInsertionTest : public EditorFixture {
 protected:
  // The order matters: the packages come first because opening a room makes catalogue items, and
  // the save must be stored before the room reads it. Begin runs last before the room opens, so a
  // derived fixture can put its own renderer in place.
  void SetUp() override {
    EditorFixture::SetUp();
    LoadItemPackages();
    StoreSave(Furnished());
    Begin();
    OpenRoom("Room1");
  }
  // Starts the run before the room opens, for a fixture that draws.
  virtual void Begin() {}
  // The package handles are reached through ItemDB's static accessors and would outlive this
  // fixture, so they are dropped here, after the base fixture has taken its room down.
  void TearDown() override {
    EditorFixture::TearDown();
    ItemDB::bundleDecoration().reset(), ItemDB::bundleFood().reset(), ItemDB::bundleClothes().reset();
    ItemDB::itemIcons().reset();
  }
  // The tanks, fish, dyes and globes come with the downloaded item packages.
  static void LoadItemPackages() {
    const std::filesystem::path storage =
        std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    // Each package is registered with Resources and also returned, so that ItemDB's handle and the
    // resource lookup share one object.
    const auto load = [&](const char* name) {
      auto package = std::make_shared<engine::assets::Package>(
          name, 1, engine::assets::PackageArchive::FromFile(storage / name));
      engine::assets::Resources::AddProvider(package);
      return package;
    };
    ItemDB::bundleDecoration() = load("items"), ItemDB::bundleFood() = load("food");
    ItemDB::bundleClothes() = load("clothes"), ItemDB::itemIcons() = load("icons");
  }

  // The call order of Child decides the index that GetChild later sees, so adding a child in
  // between shifts everything after it.
  GameObject& Child(GameObject& parent, const std::string& name) {
    GameObject& child = runtime->CreateObject(name, &parent.transform());
    return child;
  }
  // A container's drop area: a trigger box whose tag tells which kind of container it belongs to.
  // Filling a globe later removes both the box and the tag.
  GameObject& Area(GameObject& parent, const std::string& name, const char* tag, engine::Vector2 size) {
    GameObject& area = Child(parent, name);
    auto& box = area.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    area.SetTag(tag);
    return area;
  }
  // Reuses the component an item already has, because a second one beside it would leave
  // GetComponent and this helper free to disagree about which text counts.
  ContainableCustomItem& Custom(GameObject& item, const char* kind, std::string text) {
    auto* own = item.GetComponent<ContainableCustomItem>();  // a custom template brings its own
    auto& custom = own ? *own : item.AddComponent<ContainableCustomItem>();
    custom.typeOf = kind;
    custom.contained = std::move(text);
    return custom;
  }
  // "Collider" has to be created before "Places" so that the holder is child 1, where the tests
  // look for it. Place i sits 0.3 * i to the right, so three places stand at 0, 0.3 and 0.6; with
  // zero places the holder exists but is empty.
  GameObject& Tank(int places, std::string text) {
    GameObject& tank = runtime->CreateObject("RoundFishTankContainer", &RoomItems());
    tank.AddComponent<ObjetoInfo>().ID = kRoundTank;
    Custom(tank, "fishTank", std::move(text));
    tank.AddComponent<FishTank>();
    Child(tank, "Collider");
    GameObject& holder = Child(tank, "Places");
    for (int i = 0; i < places; ++i)
      Child(holder, "Place" + std::to_string(i)).transform().SetLocalPosition({0.3f * i, 0, 0});
    Area(tank, "SwimArea", "FishArea", {0.8f, 0.5f});
    return tank;
  }
  // Child 1 is the part holder, as in the tank. The starting text names only b1, so a successful
  // dye is recognised by the full nine-colour text, and a refusal by this short one staying as it
  // is.
  GameObject& Wig(int parts, bool customWig) {
    GameObject& wig = runtime->CreateObject("CustomBlondWig", &RoomItems());
    wig.AddComponent<PetWig>().isCustomWig = customWig;
    Custom(wig, "customWig", "|type:customWig|b1:#AA8A4C");
    Child(wig, "Collider");
    GameObject& holder = Child(wig, "Partes");
    for (int i = 0; i < parts; ++i)
      Child(holder, "Parte" + std::to_string(i)).AddComponent<engine::SpriteRenderer>();
    Area(wig, "DyeArea", "wigArea", {0.9f, 0.9f});
    return wig;
  }
  // The item type is empty for an ordinary globe; "hat" makes it a globe worn on the head, whose
  // inner item is checked for a sorting group.
  GameObject& Globe(const char* itemType = "") {
    GameObject& globe = runtime->CreateObject("WinterSnowGlobe", &RoomItems());
    auto& info = globe.AddComponent<ObjetoInfo>();
    info.ID = kWinterGlobe;
    info.itemType = itemType;
    Custom(globe, "customSnowglobe", std::string(kEmptySnowglobeText));
    Area(globe, "Esfera", "snowglobeArea", {0.6f, 0.6f});
    return globe;
  }
  // One object of a catalogue item, as its template makes it.
  GameObject& Made(int id) {
    // The catalogue entry is used without a null check, so the id must exist; tests wanting a
    // missing number make a real item and pass or set the number separately.
    Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    return runtime->Instantiate(*item->ObjetoRoot(), {0, 0, 0}, {}, &RoomItems());
  }
  // The hand-over record shared by dragging, the panel and the confirmation. It lives in
  // GameManager, so values set for one case are still there for the next unless something clears
  // them.
  InsertionState& Pending() { return GameManager::Current().insertion; }
  DragDropFood& FoodMover() { return *SceneRegistry()->dragDropFoodScript.Get(); }
  // Goes straight to the confirmation without a drag or a tap on the panel, then runs one frame
  // before the caller looks at the result.
  void Confirm(const char* kind) {
    Pending().typeOfInsertion = kind;
    FoodMover().ConfirmInsertion();
    runtime->RunFrames(1);
  }
  // The number is handed over apart from the object, which lets a test pair a real fish with a
  // number the catalogue lacks.
  void ConfirmFish(GameObject& tank, GameObject& fish, int id) {
    Pending().fishtankToModify = &tank;
    Pending().fishToSetFishTank = &fish;
    Pending().fishOverFishAreaID = id;
    Confirm("fish");
  }
  // Must find the panel while it is closed too, since the tests read activeSelf through the result
  // without a null check.
  GameObject* Panel() { return FindAny("PanelConfirmacionInsercion"); }

  // Room 3 opened afresh from `save`.
  void OpenRoom3With(const SAVEDATA& save) {
    // The inventories are emptied between storing and opening, so that the bars are filled from
    // this save and not from what the room opened in SetUp left there.
    StoreSave(save);
    EmptyInventories();
    OpenRoom("Room3");
  }
  // Room 3 of `save` holds item `id` with content text `text`, lying under the screen point `at`.
  static void LayInRoom3(SAVEDATA& save, int id, std::string text, engine::Vector2 at) {
    // The conversion uses the camera of the room that is open now, so this has to be called after
    // SetUp and before the save is opened. One entry goes into each of the three lists, because
    // the same index describes one item in all of them.
    const engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({at.x, at.y, 0});
    RoomLists& room = *save.Room(3);
    room.Items.push_back(id);
    room.Positions.push_back({world.x, world.y});
    room.Containable.push_back(std::move(text));
  }
  // Saves through the game's own road and opens room 3 afresh from what was stored.
  void SaveAndReopenRoom3() {
    // Nothing is stored by hand here, so whatever the reopened room shows has come through the
    // game's own save. A failed save ends only this helper, not the calling test.
    ASSERT_TRUE(Data().GuardarJuego());
    OpenRoom("Room3");
  }
  // Looks at direct children of the room only. A fish inside a tank's place or an item inside a
  // globe's glass is therefore not counted, which the tests use to tell loose items from contained
  // ones.
  int RoomItemsWithId(int id) const {
    int found = 0;
    for (int i = 0; i < RoomItems().childCount(); ++i) {
      const auto* info = RoomItems().GetChild(i)->gameObject().GetComponent<ObjetoInfo>();
      if (info && info->ID == id) ++found;
    }
    return found;
  }
  // A container standing in the room under the screen point `over`.
  static void StandUnder(GameObject& container, engine::Vector2 over) {
    // The tag marks the container as an object of the game room, and z is set to 0 instead of
    // taking the depth the camera conversion returns.
    container.SetTag("ObjetoDeJuego");
    const engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({over.x, over.y, 0});
    container.transform().SetPosition({world.x, world.y, 0});
  }
  // Pulls one unit of `id` out of an inventory bar's slot panel, carries it through `path` and lets go.
  void PullOut(std::string_view slots, int id, std::initializer_list<engine::Vector2> path) {
    // The handle is looked up by item number in the named slot panel; without one the pull stops
    // here, and the caller goes on to its own checks.
    GameObject* handle = SlotHandleOf(slots, id);
    ASSERT_NE(handle, nullptr) << id;
    const engine::Vector2 slot = ScreenOfElement(*handle);
    Press(slot);
    // The pointer first moves 20 sideways within the bar, then to 60 past the bar line, and only
    // then follows the path, so the item has left the bar before it meets any container.
    MoveTo({slot.x + 20, slot.y});
    MoveTo({slot.x + 20, BarLine() + 60});
    for (const engine::Vector2& p : path) MoveTo(p, 4);
    // The last path point is both the final move and the place of release, so the path must hold
    // at least one point.
    Release(*(path.end() - 1));
    runtime->RunFrames(2);
  }
  // Decrypts and parses the stored text anew on each call, so it shows what was really written and
  // not the save data held in memory.
  static SAVEDATA StoredSave() {
    return ReadSaveJson(
        DecryptFromHexText(GameServices::Prefs().GetString(kSaveDataKey), GameSettings::DataKey()));
  }
  // After a save: whether the stored room 3 holds item `id` with content text `text`.
  bool SavedRoomHolds(int id, const std::string& text) {
    // Saves the game as a side effect before reading it back. The loop stops at the shorter of the
    // two lists, and the text has to match exactly, so a tank with a different set of fish does
    // not count.
    EXPECT_TRUE(Data().GuardarJuego());
    const SAVEDATA stored = StoredSave();
    const RoomLists& room = *stored.Room(3);
    for (std::size_t i = 0; i < room.Items.size() && i < room.Containable.size(); ++i)
      if (room.Items[i] == id && room.Containable[i] == text) return true;
    return false;
  }
};

// Two limits apply: a fish needs a place without children, and the text may not already name as
// many fish as there are places. The gifted text with two "pez" entries is refused in a two-place
// tank although both places are empty.
TEST_F(ContainerInsertionTest, FishGoIntoTheFreePlacesInTurnAndATankWithoutRoomRefuses) {
  struct Case {
    const char* what;
    int places;
    std::vector<int> taken;  // places holding something already
    std::string text;
    std::vector<int> fish;
    std::string expected;
    std::vector<int> placeOfEach;  // -1: refused, the carried fish stays
  } cases[] = {
      {"two fish into a new tank",
       3,
       {},
       "|type:fishTank",
       {kBlueTang, kClownFish},
       "|type:fishTank|pez:33100|pez:33101",
       {0, 1}},
      {"place 0 taken", 2, {0}, "|type:fishTank", {kBlueTang}, "|type:fishTank|pez:33100", {1}},
      {"every place taken", 1, {0}, "|type:fishTank", {kBlueTang}, "|type:fishTank", {-1}},
      {"a gifted text already names a fish for every place",
       2,
       {},
       "|type:fishTank|pez:x|pez:y",
       {kBlueTang},
       "|type:fishTank|pez:x|pez:y",
       {-1}},
      {"a number the catalogue lacks", 2, {}, "|type:fishTank", {kNotInCatalogue}, "|type:fishTank", {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& tank = Tank(c.places, c.text);
    engine::Transform& places = *tank.transform().GetChild(1);
    // Any child makes a place taken. With a rock in place 0 of two, the fish goes to place 1,
    // while the text simply gains one "pez" entry and does not record the place.
    for (int taken : c.taken) Child(places.GetChild(taken)->gameObject(), "Rock");
    for (std::size_t k = 0; k < c.fish.size(); ++k) {
      // A number without a catalogue entry has no template to make, so a real fish is carried and
      // only the number handed over is wrong.
      GameObject& carried = Made(c.fish[k] == kNotInCatalogue ? kBlueTang : c.fish[k]);
      // The reference turns empty once its object is destroyed, which is how the test tells a
      // used-up fish from a refused one.
      engine::Ref<GameObject> kept = &carried;
      ConfirmFish(tank, carried, c.fish[k]);
      const int place = c.placeOfEach[k];
      EXPECT_EQ(!kept, place >= 0) << "the carried fish is used up only when it went in";
      // A refused fish stays in the room, so it is removed by hand before the next case.
      if (kept) runtime->Destroy(*kept.Get());
      if (place < 0) continue;
      ASSERT_EQ(places.GetChild(place)->childCount(), 1);
      GameObject& swimmer = places.GetChild(place)->GetChild(0)->gameObject();
      EXPECT_EQ(swimmer.GetComponent<ObjetoInfo>()->ID, c.fish[k]);
      // What swims in the tank must no longer act as a loose item: no body to fall, a disabled box
      // and no tag, plus a layer and sorting order of its own.
      EXPECT_EQ(swimmer.GetComponent<engine::Rigidbody2D>(), nullptr);
      EXPECT_FALSE(swimmer.GetComponent<engine::BoxCollider2D>()->enabled());
      EXPECT_EQ(swimmer.tag(), "Untagged");
      EXPECT_EQ(swimmer.layer(), 9);
      EXPECT_EQ(swimmer.GetComponent<engine::SpriteRenderer>()->sortingOrder(), -38);
      EXPECT_NEAR(swimmer.transform().localScale().x, 1 / 1.5f, 1e-5);
      // Success clears the pending values, so the second fish of a case has to be handed over
      // afresh by ConfirmFish.
      EXPECT_FALSE(Pending().fishtankToModify);
      EXPECT_EQ(Pending().fishOverFishAreaID, kNoItem);
    }
    EXPECT_EQ(tank.GetComponent<ContainableCustomItem>()->contained, c.expected);
    // Two functions answer whether a tank has room, and they must agree on full, partly filled and
    // refused tanks alike.
    EXPECT_EQ(DragDropFood::CheckSlotsFishtank(tank), TankHasRoom(tank));
    runtime->Destroy(tank);
    runtime->RunFrames(1);
  }
}

// The dye must rewrite the sprites and the content text together. A wig whose holder has no parts
// keeps its text and leaves the dye unspent, yet the panel still closes.
TEST_F(ContainerInsertionTest, ADyeColoursTheNinePartsAndWritesTheEightDigitWigText) {
  // Entry k is the colour of part k. Entries 0 to 3 repeat as 4 to 7, so the order of the c and b
  // groups is pinned by the later dye test, which uses nine different colours.
  const char* blond[] = {"#AA8A4C", "#D4B66C", "#F5E6A4", "#FCF6D4", "#AA8A4C",
                         "#D4B66C", "#F5E6A4", "#FCF6D4", "#FFFFFF"};
  struct Case {
    const char* what;
    int parts;
    bool dyed;
  } cases[] = {{"nine parts", 9, true}, {"a wig without parts", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& wig = Wig(c.parts, true);
    GameObject& dye = Made(kDyeStation);
    auto& colours = *dye.GetComponent<WigDye>();
    colours.coloresHex.assign(std::begin(blond), std::end(blond));
    // Start turns the hexadecimal texts into colours, so it has to run again after the texts are
    // replaced and before the colours are copied into the pending values.
    colours.Start();
    engine::Ref<GameObject> kept = &dye;
    Pending().wigToModify = &wig;
    Pending().wigDyeToDestroy = &dye;
    Pending().colorsToSet = colours.colores;
    Confirm("wigDye");
    // The old text is replaced whole and each colour gains its alpha digits: "#AA8A4C" is fully
    // opaque and is written as "#AA8A4CFF".
    EXPECT_EQ(wig.GetComponent<ContainableCustomItem>()->contained,
              c.dyed ? "|type:customWig|b1:#AA8A4CFF|b2:#D4B66CFF|b3:#F5E6A4FF|b4:#FCF6D4FF|c1:#AA8A4CFF|"
                       "c2:#D4B66CFF|c3:#F5E6A4FF|c4:#FCF6D4FF|c5:#FFFFFFFF"
                     : "|type:customWig|b1:#AA8A4C");
    EXPECT_EQ(!kept, c.dyed) << "the dye is used up only when it dyed";
    for (int k = 0; k < c.parts; ++k) {
      const auto* sprite =
          wig.transform().GetChild(1)->GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>();
      // Compared as 8-bit channels, since the sprite holds its colour as floating-point values.
      EXPECT_EQ(engine::text::ToColor32(sprite->color()), *engine::text::ParseHtmlColor(blond[k])) << k;
    }
    EXPECT_FALSE(Panel()->activeSelf()) << "the panel closes either way";
  }
}

// Every other pending value is set as for a valid dye, so the wig not being custom is the one
// reason left for the panel to stay closed and the kind to stay empty.
TEST_F(ContainerInsertionTest, ADyeOverAWigThatIsNotCustomOpensNothingAndABadColourTextKeepsThatColour) {
  GameObject& wig = Wig(9, false);
  GameObject& dye = Made(kDyeStation);
  Pending().wigDyeOverArea = true;
  Pending().wigToModify = &wig;
  Pending().wigDyeToDestroy = &dye;
  Pending().typeOfInsertion = "";
  OpenWigDyeConfirmation();
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_EQ(Pending().typeOfInsertion, "");

  auto& colours = *dye.GetComponent<WigDye>();
  // Filled with white beforehand so that an entry whose text cannot be read is recognised by
  // having kept its old colour.
  colours.colores.assign(9, engine::Color::White());
  // Five texts for nine colours: entry 0 has six digits and gets alpha 255, entry 4 has eight and
  // gets alpha 0x80. A colour word, five digits and an empty text are all rejected, and entries 5
  // to 8 have no text at all.
  colours.coloresHex = {"#112233", "blue", "#12345", "", "#FF000080"};
  colours.Start();
  EXPECT_EQ(engine::text::ToColor32(colours.colores[0]), (engine::text::Color32{0x11, 0x22, 0x33, 255}));
  for (int k : {1, 2, 3, 5, 8}) EXPECT_EQ(colours.colores[k], engine::Color::White()) << k;
  EXPECT_EQ(engine::text::ToColor32(colours.colores[4]), (engine::text::Color32{255, 0, 0, 0x80}));
}

TEST_F(ContainerInsertionTest, AnItemGoesIntoAnEmptyGlobeWithItsNumberAndItsOwnText) {
  // In the expected texts idE is the item's number and cn its content: "na" for an item without
  // any, otherwise the item's whole text unescaped. A pony with "|type:pony|c:1|b:2" thus gives
  // "cn:|type:pony|c:1|b:2", so everything after "cn:" belongs to the inner item.
  struct Case {
    const char* what;
    int id;
    const char* innerKind;  // none: a plain item
    std::string innerText;
    const char* globeType;
    std::string expected;       // empty: refused
    float scale = 0.6f, y = 0;  // by default fitted: a 1 x 1 box in a 0.6 x 0.6 glass
  } cases[] = {
      {"a plain item", kBronzeTrophy, nullptr, "", "", "|type:customSnowglobe|idE:29|cn:na"},
      {"a pony keeps its whole text", kPony, "pony", "|type:pony|c:1|b:2", "",
       "|type:customSnowglobe|idE:400000|cn:|type:pony|c:1|b:2"},
      {"into a snow-globe hat", kBronzeTrophy, nullptr, "", "hat", "|type:customSnowglobe|idE:29|cn:na"},
      {"an item with its own globe place", kLittleSnowman, nullptr, "", "",
       "|type:customSnowglobe|idE:37829|cn:na", 0.55f, -0.06f},
      {"a globe hat holding a globe", kBronzeTrophy, "customSnowglobe",
       "|type:customSnowglobe|idE:30335|cn:|type:customSnowglobe|idE:29|cn:na", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& globe = Globe(c.globeType);
    GameObject& item = Made(c.id);
    // Gives the item content of its own; in the last case that content is a globe which already
    // holds another globe, and this depth of nesting is what gets refused.
    if (c.innerKind) Custom(item, c.innerKind, c.innerText);
    Pending().sphereToModify = &globe;
    Pending().itemToDestroy = &item;
    Confirm("snowglobe");
    engine::Transform& glass = *globe.transform().Find("Esfera");
    const std::string& text = globe.GetComponent<ContainableCustomItem>()->contained;
    // A refusal has to leave the globe a working drop target: empty text, empty glass and the area
    // tag still in place. The item was not used up, so the test destroys it itself.
    if (c.expected.empty()) {
      EXPECT_EQ(text, kEmptySnowglobeText);
      EXPECT_EQ(glass.childCount(), 0);
      EXPECT_EQ(glass.gameObject().tag(), "snowglobeArea");
      runtime->Destroy(item);
      runtime->Destroy(globe);
      runtime->RunFrames(1);
      continue;
    }
    EXPECT_EQ(text, c.expected);
    ASSERT_EQ(glass.childCount(), 1);
    // The very object that was carried is moved into the glass; no copy is made, so pointers to it
    // stay valid after insertion.
    EXPECT_EQ(&glass.GetChild(0)->gameObject(), &item);
    // A filled globe is no drop target; its inner item is a decoration.
    EXPECT_EQ(glass.gameObject().tag(), "Untagged");
    EXPECT_EQ(glass.gameObject().GetComponent<engine::BoxCollider2D>(), nullptr);
    // Without its ObjetoInfo the item can no longer be found by number among the room's items, and
    // without its box and "Collider" child it cannot be picked up out of the glass.
    EXPECT_EQ(item.GetComponent<ObjetoInfo>(), nullptr);
    EXPECT_EQ(item.GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(item.GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(item.transform().Find("Collider"), nullptr);
    EXPECT_EQ(item.tag(), "Untagged");
    EXPECT_EQ(item.layer(), 8);
    EXPECT_NEAR(item.transform().localPosition().x, 0, 1e-5);
    // Usually 0, but the little snowman brings its own place in the globe and sits at -0.06 with a
    // scale of 0.55 instead of the fitted 0.6.
    EXPECT_NEAR(item.transform().localPosition().y, c.y, 1e-5);
    EXPECT_NEAR(item.transform().localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(item.transform().localScale().y, c.scale, 1e-4);
    EXPECT_EQ(item.GetComponent<engine::SpriteRenderer>()->maskInteraction(),
              engine::MaskInteraction::kVisibleInsideMask);
    const auto* group = item.GetComponent<engine::SortingGroup>();
    // The sorting group is required only for the globe worn as a hat, so the other cases make no
    // claim about it.
    if (std::string(c.globeType) == "hat") {
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->sortingOrder(), 6);
    }

    // A second item finds the globe full.
    GameObject& second = Made(kBronzeTrophy);
    Pending().itemToDestroy = &second;
    Confirm("snowglobe");
    EXPECT_EQ(globe.GetComponent<ContainableCustomItem>()->contained, c.expected);
    EXPECT_EQ(glass.childCount(), 1);
    runtime->Destroy(second);
    runtime->Destroy(globe);
    runtime->RunFrames(1);
  }
}

// On insertion the last child named "Objeto" leads the masking: what lies below it, and the item itself,
// show only inside the glass; what lies below the first does not.
TEST_F(ContainerInsertionTest, TheItemGoingIntoAGlobeIsMaskedBelowItsLastNamedChild) {
  GameObject& globe = Globe();
  GameObject& item = Made(kBronzeTrophy);
  // The item gets two children named "Objeto". The second has a branch with a leaf below it, so
  // the test also shows that masking reaches deeper than one level.
  GameObject& first = Child(Child(item, "Objeto"), "Leaf");
  GameObject& last = Child(Child(Child(item, "Objeto"), "Branch"), "Leaf");
  // The branch gets a sprite as well as the two leaves, because the mask setting is read from the
  // sprite renderer.
  for (GameObject* part : {&first, &last, &last.transform().parent()->gameObject()})
    part->AddComponent<engine::SpriteRenderer>();
  Pending().sphereToModify = &globe;
  Pending().itemToDestroy = &item;
  Confirm("snowglobe");
  const auto masked = [](GameObject& part) {
    return part.GetComponent<engine::SpriteRenderer>()->maskInteraction() ==
           engine::MaskInteraction::kVisibleInsideMask;
  };
  EXPECT_TRUE(masked(item));
  EXPECT_TRUE(masked(last));
  EXPECT_TRUE(masked(last.transform().parent()->gameObject()));
  EXPECT_FALSE(masked(first));
}

TEST_F(ContainerInsertionTest, AConfirmationWithNothingPendingKeepsThePanelOpen) {
  // The panel is opened through its controller and not by a drag, so no container or item has been
  // handed over.
  CustomItemsUIController& controller = *SceneRegistry()->customItemUIController.Get();
  controller.EstadoPanelInsercion(true);
  runtime->RunFrames(1);
  EXPECT_TRUE(GameManager::Current().interactuandoUI) << "the overlay holds the movers off";
  // An empty kind and an unknown one are both ignored with the panel left open, and only
  // cancelling closes it. A known kind that is refused behaves differently: the wig test expects
  // the panel to close then.
  Pending().typeOfInsertion = "";
  Tap("ConfirmButton");
  EXPECT_TRUE(Panel()->activeSelf());
  Pending().typeOfInsertion = "rocket";
  Tap("ConfirmButton");
  EXPECT_TRUE(Panel()->activeSelf());
  Tap("CancelButton");
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_FALSE(GameManager::Current().interactuandoUI);
}

// Whatever the pending values point at, a confirmation changes nothing it cannot and never crashes.
TEST_F(ContainerInsertionTest, BrokenContainersAndStaleValuesAreRefusedQuietly) {
  // Each arrange step builds a broken container and points the pending values at it; kind selects
  // which insertion is then confirmed.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* kind;
  } cases[] = {
      {"no tank", [] {}, "fish"},
      {"a tank destroyed since",
       [this] {
         // The tank is handed over first and destroyed afterwards, so the pending reference is
         // stale by the time of the confirmation.
         GameObject& tank = Tank(2, "|type:fishTank");
         Pending().fishtankToModify = &tank;
         runtime->Destroy(tank);
       },
       "fish"},
      {"a tank without places", [this] { Pending().fishtankToModify = &Tank(0, "|type:fishTank"); }, "fish"},
      {"an object with a swimming area but no tank",
       [this] {
         // The box has a child 1, where a tank keeps its places, but no FishTank, and the content
         // component sits on that child instead of on the box.
         GameObject& box = runtime->CreateObject("Box", &RoomItems());
         Child(box, "A"), Child(box, "B").AddComponent<ContainableCustomItem>();
         Pending().fishtankToModify = &box;
       },
       "fish"},
      {"no wig", [] {}, "wigDye"},
      {"a wig without its part holder",
       [this] {
         // Marked as custom and given nine colours, so the missing part holder is the only thing
         // wrong with it.
         GameObject& wig = runtime->CreateObject("Wig", &RoomItems());
         wig.AddComponent<PetWig>().isCustomWig = true;
         Custom(wig, "customWig", "|type:customWig");
         Pending().wigToModify = &wig;
         Pending().colorsToSet = std::vector<engine::Color>(9, engine::Color::Black());
       },
       "wigDye"},
      {"three colours only",
       [this] {
         // Nine parts but three colours: the wig's text must stay untouched and not be rewritten
         // with only some of the colours.
         Pending().wigToModify = &Wig(9, true);
         Pending().colorsToSet = std::vector<engine::Color>(3, engine::Color::Black());
       },
       "wigDye"},
      {"no globe", [] {}, "snowglobe"},
      {"a globe without its glass",
       [this] {
         // Has the text of an empty globe but no "Esfera" child that could take the item.
         GameObject& globe = runtime->CreateObject("Globe", &RoomItems());
         Custom(globe, "customSnowglobe", std::string(kEmptySnowglobeText));
         Pending().sphereToModify = &globe;
         Pending().itemToDestroy = &Made(kBronzeTrophy);
       },
       "snowglobe"},
      {"the globe into itself",
       [this] {
         // The globe and the item are the same object, which would otherwise end up parented below
         // its own glass.
         GameObject& globe = Globe();
         Pending().sphereToModify = &globe;
         Pending().itemToDestroy = &globe;
       },
       "snowglobe"},
      {"an item the catalogue lacks",
       [this] {
         // A real trophy is renumbered after it was made, so its object is complete and only the
         // catalogue lookup can fail.
         GameObject& item = Made(kBronzeTrophy);
         item.GetComponent<ObjetoInfo>()->ID = kNotInCatalogue;
         Pending().sphereToModify = &Globe();
         Pending().itemToDestroy = &item;
       },
       "snowglobe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left pending, so that "no wig" or "no globe" really starts with
    // nothing handed over.
    ResetHandOverForHouseStart();
    c.arrange();
    // The frame runs before counting, so the tank destroyed while arranging is not mistaken for
    // something the confirmation used up.
    runtime->RunFrames(1);
    // Containers from earlier cases stay in the room, so the count is compared with its own start
    // value, and the loop below rechecks all of them.
    const int before = RoomItems().childCount();
    Confirm(c.kind);
    EXPECT_EQ(RoomItems().childCount(), before) << "nothing was used up";
    for (int i = 0; i < RoomItems().childCount(); ++i) {
      auto* custom = RoomItems().GetChild(i)->gameObject().GetComponent<ContainableCustomItem>();
      if (!custom) continue;
      // These three fragments are what a success would have written: a fish entry, an eight-digit
      // colour followed by the next part, and the trophy's number 29 in a globe.
      EXPECT_EQ(custom->contained.find("|pez:"), std::string::npos);
      EXPECT_EQ(custom->contained.find("FF|"), std::string::npos);
      EXPECT_EQ(custom->contained.find("idE:29"), std::string::npos);
    }
  }
}

// As a player: a fish carried out of the pantry and let go over a tank standing in the room asks first;
// confirmed, it swims in the tank's first place; saved and reopened, the room's tank draws it there again.
TEST_F(ContainerInsertionTest, AFishLetGoOverATankGoesInOnceConfirmedAndSwimsThereAfterAReopen) {
  SAVEDATA save = Furnished();
  save.miComida.push_back(kBlueTang);
  // Two fish are needed: the first is let go away from the tank and ends up lying in the room, the
  // second goes into the tank.
  save.miCantidadComida.push_back(2);
  LayInRoom3(save, kRoundTank, std::string(kNewFishTankText), {ScreenW() * 0.3f, ScreenH() * 0.55f});
  OpenRoom3With(save);
  GameObject* tank = RoomItemWithId(kRoundTank);
  ASSERT_NE(tank, nullptr);
  ASSERT_NE(tank->GetComponent<FishTank>(), nullptr) << "the tank's template brings its places";
  const engine::Vector2 over = ScreenOfWorld(tank->transform().position());
  OpenPantry();

  // Carried over the tank and away again, the fish asks nothing when it is let go.
  const engine::Vector2 away{ScreenW() * 0.8f, ScreenH() * 0.55f};
  // The path crosses the tank and leaves it again, so this checks that leaving the area clears the
  // pending tank and fish number, not merely that a drop elsewhere asks nothing.
  PullOut("Slot Food Panel", kBlueTang, {{over.x + 30, over.y}, over, away});
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_FALSE(Pending().fishtankToModify);
  EXPECT_EQ(Pending().fishOverFishAreaID, kNoItem);

  PullOut("Slot Food Panel", kBlueTang, {{over.x + 30, over.y}, over});
  ASSERT_TRUE(Panel()->activeSelf());
  EXPECT_EQ(Pending().typeOfInsertion, "fish");
  EXPECT_EQ(TextOf("MensajeInsercion")->text(), CurrentLanguage::Table().getString("label_insert_item"));
  Tap("ConfirmButton");
  runtime->RunFrames(2);

  EXPECT_FALSE(Panel()->activeSelf());
  const std::string stocked = "|type:fishTank|pez:33100";
  EXPECT_EQ(tank->GetComponent<ContainableCustomItem>()->contained, stocked);
  // Also requires the remaining places to be empty, so a fish drawn twice or in the wrong place
  // after the reopen is noticed.
  const auto expectFishInPlaceZero = [](GameObject& shown) {
    engine::Transform& places = *shown.transform().GetChild(1);
    ASSERT_EQ(places.GetChild(0)->childCount(), 1);
    EXPECT_EQ(places.GetChild(0)->GetChild(0)->gameObject().GetComponent<ObjetoInfo>()->ID, kBlueTang);
    for (int i = 1; i < places.childCount(); ++i) EXPECT_EQ(places.GetChild(i)->childCount(), 0) << i;
  };
  expectFishInPlaceZero(*tank);
  // Both units have left the pantry: one is loose in the room and one is in the tank.
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kBlueTang), 0);
  const int looseFish = RoomItemsWithId(kBlueTang);
  EXPECT_EQ(looseFish, 1) << "the fish let go away from the tank lies in the room, the other is used up";

  EXPECT_TRUE(SavedRoomHolds(kRoundTank, stocked)) << "the saved room holds the tank with its fish";
  SaveAndReopenRoom3();
  // Reopening builds the room anew, so the old pointer is dead and the tank has to be looked up
  // again.
  tank = RoomItemWithId(kRoundTank);
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(tank->GetComponent<ContainableCustomItem>()->contained, stocked);
  expectFishInPlaceZero(*tank);
  EXPECT_EQ(RoomItemsWithId(kBlueTang), looseFish) << "the fish in the tank is no room item of its own";
}

// As a player: the dye pulled out of the bag and let go over a custom wig lying in the room asks first;
// confirmed, the nine parts take the dye's colours and the dye is used up; saved and reopened, the wig
// lying in the room shows the same colours.
TEST_F(ContainerInsertionTest, ADyeLetGoOverACustomWigDyesItOnceConfirmedAndKeepsItsColoursAfterAReopen) {
  constexpr int kBlondWig = 34901;
  SAVEDATA save = Furnished();
  save.misItems.push_back(kDyeStation);
  save.miCantidadItems.push_back(1);
  // The wig starts from the default text, and its position is worked out while the previous room's
  // camera is still there, before the room is reopened.
  LayInRoom3(save, kBlondWig, std::string(kDefaultWigText), {ScreenW() * 0.3f, ScreenH() * 0.55f});
  OpenRoom3With(save);
  GameObject* wig = RoomItemWithId(kBlondWig);
  ASSERT_NE(wig, nullptr);
  const engine::Vector2 over = ScreenOfWorld(wig->transform().position());
  OpenBag();

  PullOut("Slot Panel", kDyeStation, {{over.x + 30, over.y}, over});
  ASSERT_TRUE(Panel()->activeSelf());
  EXPECT_EQ(Pending().typeOfInsertion, "wigDye");
  Tap("ConfirmButton");
  runtime->RunFrames(2);

  EXPECT_FALSE(Panel()->activeSelf());
  const std::string dyed =
      "|type:customWig|b1:#7FD1C7FF|b2:#7FB3F5FF|b3:#A98BE0FF|b4:#B98A62FF|c1:#F28AA5FF|c2:#FFB56BFF|"
      "c3:#FFE78AFF|c4:#8FD18BFF|c5:#FDFDFDFF";
  // Listed by part, while the text above is ordered by key. Parts 0 to 3 are c1 to c4, parts 4 to
  // 7 are b1 to b4 and part 8 is c5: c1 "#F28AA5FF" is on part 0 and b1 "#7FD1C7FF" on part 4.
  const char* partColours[] = {"#F28AA5", "#FFB56B", "#FFE78A", "#8FD18B", "#7FD1C7",
                               "#7FB3F5", "#A98BE0", "#B98A62", "#FDFDFD"};
  const auto expectDyed = [&](GameObject& shown) {
    EXPECT_EQ(shown.GetComponent<ContainableCustomItem>()->contained, dyed);
    engine::Transform& parts = *shown.transform().GetChild(1);
    // Checked before the loop, which fetches nine children without testing them for null.
    ASSERT_EQ(parts.childCount(), 9);
    for (int k = 0; k < 9; ++k) {
      const auto* sprite = parts.GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(engine::text::ToColor32(sprite->color()), *engine::text::ParseHtmlColor(partColours[k])) << k;
    }
  };
  expectDyed(*wig);
  EXPECT_EQ(RoomItemWithId(kDyeStation), nullptr) << "the dye is used up";

  EXPECT_TRUE(SavedRoomHolds(kBlondWig, dyed)) << "the saved room holds the wig with its colours";
  SaveAndReopenRoom3();
  // After the reopen the colours can only have come from the stored text, so the same check now
  // covers reading it back as well as writing it.
  wig = RoomItemWithId(kBlondWig);
  ASSERT_NE(wig, nullptr);
  expectDyed(*wig);
}

// As a player: a hat lying in the room, picked up and let go over an empty snow globe, asks first;
// confirmed, it sits inside the glass, clipped by its mask, and is no room item any more; saved and
// reopened, the globe draws the same hat inside.
TEST_F(ContainerInsertionTest, AHatLetGoOverAGlobeGoesInsideOnceConfirmedAndShowsThereAfterAReopen) {
  constexpr int kCrownHat = 36460;
  SAVEDATA save = Furnished();
  // The hat is saved with empty content, which is why the filled globe's text ends in "cn:na". It
  // lies well to the right of the globe so that the drag starts clear of the drop area.
  LayInRoom3(save, kCrownHat, "", {ScreenW() * 0.75f, ScreenH() * 0.55f});
  LayInRoom3(save, kWinterGlobe, std::string(kEmptySnowglobeText), {ScreenW() * 0.3f, ScreenH() * 0.55f});
  OpenRoom3With(save);
  GameObject* hat = RoomItemWithId(kCrownHat);
  GameObject* globe = RoomItemWithId(kWinterGlobe);
  ASSERT_NE(hat, nullptr);
  ASSERT_NE(globe, nullptr);
  ASSERT_NE(hat->GetComponent<engine::Rigidbody2D>(), nullptr) << "a garment in a room has a body";
  // Taken before the insertion and held by shared pointer, because the reopened room no longer has
  // this hat object and its picture is compared with the one drawn inside the globe.
  const std::shared_ptr<engine::Sprite> hatPicture = hat->GetComponent<engine::SpriteRenderer>()->sprite();
  OpenBag();

  const engine::Vector2 from = ScreenOfWorld(hat->transform().position());
  // The drag aims at the glass and not at the globe's own position, since the glass is the child
  // that carries the drop area.
  const engine::Vector2 over = ScreenOfWorld(globe->transform().Find("Esfera")->position());
  Drag({from, {from.x - 20, from.y}, {over.x + 30, over.y}, over}, 4);
  ASSERT_TRUE(Panel()->activeSelf());
  EXPECT_EQ(Pending().typeOfInsertion, "snowglobe");
  Tap("ConfirmButton");
  runtime->RunFrames(2);

  EXPECT_FALSE(Panel()->activeSelf());
  const std::string filled = "|type:customSnowglobe|idE:36460|cn:na";
  EXPECT_EQ(globe->GetComponent<ContainableCustomItem>()->contained, filled);
  engine::Transform* glass = globe->transform().Find("Esfera");
  ASSERT_EQ(glass->childCount(), 1);
  EXPECT_EQ(&glass->GetChild(0)->gameObject(), hat);
  // The inserted scale is recorded instead of a fixed number, so the reopened globe has to arrive
  // at the same size that the confirmation gave the hat.
  const engine::Vector3 inserted = hat->transform().localScale();
  const auto expectHatInside = [&](engine::Transform& shownGlass) {
    ASSERT_EQ(shownGlass.childCount(), 1);
    const auto* sprite = shownGlass.GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), hatPicture);
    EXPECT_EQ(sprite->sortingOrder(), 30);
    EXPECT_EQ(sprite->maskInteraction(), engine::MaskInteraction::kVisibleInsideMask);
    EXPECT_NEAR(shownGlass.GetChild(0)->localScale().x, inserted.x, 1e-4);
    EXPECT_NEAR(shownGlass.GetChild(0)->localScale().y, inserted.y, 1e-4);
    EXPECT_EQ(shownGlass.gameObject().GetComponent<engine::BoxCollider2D>(), nullptr) << "no drop target";
  };
  expectHatInside(*glass);
  EXPECT_TRUE(SavedRoomHolds(kWinterGlobe, filled));
  // Relies on SavedRoomHolds having just saved the game; read earlier, the stored room would still
  // list the hat.
  const SAVEDATA stored = StoredSave();
  for (std::int32_t id : stored.Room(3)->Items) EXPECT_NE(id, kCrownHat) << "the hat is the globe's now";

  SaveAndReopenRoom3();
  globe = RoomItemWithId(kWinterGlobe);
  ASSERT_NE(globe, nullptr);
  EXPECT_EQ(globe->GetComponent<ContainableCustomItem>()->contained, filled);
  expectHatInside(*globe->transform().Find("Esfera"));
  EXPECT_EQ(RoomItemWithId(kCrownHat), nullptr);
}

// As a player: a stocked fish tank pulled out of the bag stays in a room holding three tanks; in a room
// holding four it is refused with its message and goes back to the bag with its fish.
TEST_F(ContainerInsertionTest, AFifthFishTankPulledOutOfTheBagGoesBackWithItsFish) {
  // The fish entry sets this tank apart from the ones already standing in the room, which are laid
  // in with the text of a new tank.
  const std::string stocked = "|type:fishTank|pez:33101";
  struct Case {
    int tanksInRoom;
    bool kept;
  } cases[] = {{3, true}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tanksInRoom << " tanks in the room");
    SAVEDATA save = Furnished();
    // The content texts run parallel to the bag's items. The list is first filled with one empty
    // text per existing item, so with three items the tank lands at index 3 in both lists and its
    // text is not read as another item's.
    save.containedInventory.assign(save.misItems.size(), "");
    save.misItems.push_back(kRoundTank);
    save.miCantidadItems.push_back(1);
    save.containedInventory.push_back(stocked);
    // The tanks stand side by side at 0.15, 0.35, 0.55 and 0.75 of the screen width.
    for (int i = 0; i < c.tanksInRoom; ++i)
      LayInRoom3(save, kRoundTank, std::string(kNewFishTankText),
                 {ScreenW() * (0.15f + 0.2f * i), ScreenH() * 0.7f});
    OpenRoom3With(save);
    ASSERT_EQ(RoomItemsWithId(kRoundTank), c.tanksInRoom);
    OpenBag();

    // The result is null when the room refuses the tank, so the checks below either expect an
    // object or none, according to the case.
    GameObject* made = PullIntoRoom(kRoundTank, {ScreenW() * 0.5f, ScreenH() * 0.45f});
    runtime->RunFrames(2);
    EXPECT_EQ(made != nullptr, c.kept);
    // With three tanks the room goes to four; with four it stays at four.
    EXPECT_EQ(RoomItemsWithId(kRoundTank), c.tanksInRoom + (c.kept ? 1 : 0));
    GameObject* refusal = FindAny("PanelProhibidoEnJardin");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->activeSelf(), !c.kept);
    int inBag = 0;
    // Counts a slot only if both number and text match, so a tank that came back without its fish
    // would not be found.
    for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
      if (slot.item && slot.item->ID == kRoundTank && slot.contained == stocked) ++inBag;
    EXPECT_EQ(inBag, c.kept ? 0 : 1) << "a refused tank keeps its fish";
    if (made) {
      EXPECT_EQ(made->GetComponent<ContainableCustomItem>()->contained, stocked);
      ASSERT_EQ(made->transform().GetChild(1)->GetChild(0)->childCount(), 1) << "drawn with its fish";
    }
  }
}

// Draws the same room through an offscreen SDL renderer at 270 by 480, so that a frame can be
// compared with a stored picture.
class ContainerInsertionScreenshotTest : public ContainerInsertionTest {
 protected:
  void SetUp() override {
    // The final 0 keeps a video driver the environment has already chosen. Both this and the
    // screen size must be set before the base SetUp, which starts the renderer and lays out the
    // room.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    ContainerInsertionTest::SetUp();
  }
  // Called from the base SetUp just before the room opens, so the room is built with this renderer
  // already running.
  void Begin() override {
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The plain pointer is taken before the backend is moved into Start; afterwards the local
    // handle is empty.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    Start(std::move(backend));
  }
  void TearDown() override {
    ContainerInsertionTest::TearDown();
    // The screen size is static and would carry over into later tests, so the usual 540 by 960 is
    // put back.
    engine::Screen::SetSize(540, 960);
  }
  // Does not own the backend, which was handed over to Start.
  engine::SdlRenderBackend* sdl_ = nullptr;
};

// The question as the player sees it: the fish beside the tank it would go into, over the dimmed room.
TEST_F(ContainerInsertionScreenshotTest, TheConfirmationShowsTheFishBesideItsTank) {
  SAVEDATA save = Furnished();
  save.miComida.push_back(kBlueTang);
  save.miCantidadComida.push_back(1);
  OpenRoom3With(save);
  GameObject& tank = Tank(4, std::string(kNewFishTankText));
  Item* tankItem = ItemDB::Catalogue().InitDatabaseItem(kRoundTank);
  ASSERT_NE(tankItem, nullptr);
  // A tank built by hand has no pictures, so both the room sprite and the item picture are
  // borrowed from its catalogue entry.
  tank.AddComponent<engine::SpriteRenderer>().SetSprite(tankItem->SpritePet);
  tank.GetComponent<ObjetoInfo>()->spriteItem = tankItem->SpriteItem;
  const engine::Vector2 over{ScreenW() * 0.3f, ScreenH() * 0.55f};
  StandUnder(tank, over);
  OpenPantry();
  // The approach is 15 to the side instead of the 30 used elsewhere, matching a screen half as
  // wide.
  PullOut("Slot Food Panel", kBlueTang, {{over.x + 15, over.y}, over});
  ASSERT_TRUE(Panel()->activeSelf());
  // One more frame is drawn after the panel opened, so the compared picture contains it.
  runtime->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "insertion_fish_confirmation"));
}

}  // namespace
}  // namespace game
