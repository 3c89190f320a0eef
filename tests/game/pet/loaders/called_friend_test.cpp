// A friend's pet called into an own room: copied from the friend's entry the way a friend tile does it,
// called by an outfit button, drawn by the friend's own look and the viewer's rights, and dressed in its
// own outfit or the fixed wedding outfits.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/color_text.h"
#include "engine/ui/button.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/core/world/creatures.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/friend_call.h"
#include "game/online/social/friend_entry.h"
#include "game/pet/loaders/called_friend.h"
#include "game/pet/loaders/called_friend_outfit.h"
#include "game/pet/look/eye_styles.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/wearables/limb_pieces.h"
#include "game/pet/wearables/wearable_placement.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

using nlohmann::json;

// Paths from the called figure's root, one for each wearable slot. WornItems walks the whole list,
// so a slot left out here would go uncounted, and the hand item hangs one level deeper than the
// rest.
constexpr const char* kAnchors[] = {"PetHead/PetMask",       "PetTop/PetTopCloth", "PetTop/PetPantsCloth",
                                    "PetHead/PetGlasses",    "PetHead/PetHat",     "PetTop/PetTailCloth",
                                    "PetTop/PetWings",       "PetTop/PetShoes",    "PetHead/PetWig",
                                    "PetTop/PetRightArm/Acc"};
// Garments of the sample catalogue.
constexpr int kMask = 412, kTop = 421, kPants = 82, kGlasses = 415, kHat = 400, kTail = 442, kWings = 445,
              kShoes = 17, kWig = 409, kWand = 448, kCompanionWand = 31300, kCustomWig = 34901;

// Read and parsed afresh on each call, so a caller can keep or change its copy. A file that can't
// be opened gives no text, and json::parse then throws, which ends the test there instead of going
// on with an empty save.
json MascotSave() {
  std::ifstream in(std::string(PETHOUSE_BINARY_DIR) + "/server/mascot_save.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// Each test opens the room, fills the scene's ClickToCallFriend through CopyFriendToCall or
// PlainFriend, calls with an outfit word and then inspects the object tagged PetFriend. The holder
// has to be filled before the call, because the figure is drawn and dressed from it. The holder
// outlives the figure, so loops reset it and send the old figure away between cases.
class CalledFriendPet : public HouseFixture {
 protected:
  // The catalogue and the clothes package are static and shared by the whole process, so they are
  // filled for each test here and emptied again in TearDown.
  void SetUp() override {
    HouseFixture::SetUp();
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
    // The wedding garments come with the clothes package, as the set-up scene downloads it.
    ItemDB::bundleClothes() = std::make_shared<engine::assets::Package>(
        "clothes", 1,
        engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) +
                                                 "/storage/Android33/clothes"));
    // Registering the package as a provider lets resource lookups find the garments inside it;
    // setting bundleClothes alone keeps just the pointer.
    engine::assets::Resources::AddProvider(ItemDB::bundleClothes());
  }
  // The reverse of SetUp: the room goes first, while the catalogue and package that its clothes
  // came from still exist.
  void TearDown() override {
    HouseFixture::TearDown();
    ItemDB::Catalogue().Clear();
    ItemDB::bundleClothes().reset();
  }
  // The editor shows the call button beside a selected calling item; its press opens the call mode.
  void PressCallButton() {
    // No item is selected in these tests, so the button is switched on by hand. Its listeners are
    // then invoked directly, without a pointer press that would depend on where the button lies.
    FindAny("callFriendButtonX")->SetActive(true);
    FindAny("callFriendButtonX")->GetComponent<engine::Button>()->onClick().Invoke();
  }
  // A backend is passed in by the screenshot tests, while the others leave it null. Start has to
  // come before Open, and the wait lets the fade end before a test taps anything.
  void OpenRoom(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    Start(std::move(backend));
    Open("Room1");
    WaitForFade();
  }
  // Needs an open room, since the holder is a component of the scene. The reference belongs to
  // that scene and is good for as long as the room stays open.
  ClickToCallFriend& Holder() {
    ClickToCallFriend* holder = ClickToCallFriend::OfScene();
    EXPECT_NE(holder, nullptr);
    return *holder;
  }
  // The holder as a freshly visited friend with the first of each part and nothing worn.
  void PlainFriend() {
    ClickToCallFriend& h = Holder();
    h.color = 8, h.cabeza = h.orejas = h.ojos = h.boca = h.cejas = h.nariz = 1, h.patron = 0;
    // -1 marks an empty slot in all ten wearables, so whatever a test finds on the figure was put
    // there by its own settings or by the wedding dresser.
    for (std::int32_t* slot : {&h.mascara, &h.top, &h.pants, &h.lentes, &h.sombrero, &h.tail, &h.alas,
                               &h.zapatos, &h.peluca, &h.accesorio})
      *slot = -1;
    // The reader writes its own result into makeup during a call, so a loop that didn't reset it
    // would carry one case's flag into the next.
    h.anatomy = h.makeup = false;
    // With no colour text the wig takes default colours, whatever an earlier copied entry had set.
    h.configPetWig.clear();
  }
  // Calls with the outfit word, as the buttons do, and lets the figure start.
  engine::GameObject* Call(const std::string& word) {
    // The word is written straight to the scene's OutfitType, the same place the outfit buttons
    // leave it, so no panel has to be open. A refused call makes no new figure, and Figure then
    // returns whichever one is already there, or null.
    runtime->FindObjectOfType<OutfitType>()->type = word;
    Holder().LlamaAmigo();
    runtime->RunFrames(2);
    return Figure();
  }
  // The frame lets the destruction finish. Without it the next call could still find the old
  // PetFriend and be refused, as the second call in the bride test is. With no figure present it
  // just runs the frame.
  void SendAway() {
    if (engine::GameObject* friendPet = Figure()) engine::Destroy(*friendPet);
    runtime->RunFrames(1);
  }
  engine::GameObject* Figure() const { return runtime->FindWithTag("PetFriend"); }
  // Takes the last child, the piece attached most recently, so children already under the anchor
  // don't hide a new garment. Null covers no figure, no such anchor and an anchor with nothing on
  // it.
  engine::GameObject* Worn(const char* anchor) const {
    engine::Transform* a = Figure() ? Figure()->transform().Find(anchor) : nullptr;
    return a && a->childCount() > 0 ? &a->GetChild(a->childCount() - 1)->gameObject() : nullptr;
  }
  // The catalogue numbers of what the figure wears, by the names of the items' templates.
  std::multiset<int> WornItems(std::initializer_list<int> candidates) const {
    // A multiset, so a garment put on twice counts twice and fails the comparison. A piece that
    // matches no candidate goes in as 0, which makes an unexpected garment visible too instead of
    // being passed over.
    std::multiset<int> worn;
    for (const char* anchor : kAnchors) {
      engine::Transform* a = Figure()->transform().Find(anchor);
      for (int i = 0; a && i < a->childCount(); ++i) {
        const std::string name = a->GetChild(i)->gameObject().name();
        int found = 0;
        for (int id : candidates) {
          const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
          // An instantiated copy carries its template's name with "(Clone)" added, and that is the
          // link back to the catalogue number. Items the catalogue lacks, or that have no
          // template, are skipped.
          if (item && item->ObjetoRoot() && name == item->ObjetoRoot()->name() + "(Clone)") found = id;
        }
        worn.insert(found);
      }
    }
    return worn;
  }
  // Returns an empty name when the part, its renderer or its sprite is missing, so a comparison
  // fails with a readable message instead of a crash.
  std::string Shown(const char* part) const {
    auto* t = Figure()->transform().Find(std::string("PetFace/") + part);
    auto* r = t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : "";
  }
  engine::Color BodyColour() const {
    return Figure()->transform().Find("PetTop")->gameObject().GetComponent<engine::SpriteRenderer>()->color();
  }
  // Uses the state in the hierarchy, so an object that is itself on but sits under a closed panel
  // counts as not shown.
  bool Active(std::string_view name) {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
};

// Follows the path a player takes: the call mode, a copied friend, the outfit panel and the word's
// button. The second half repeats it with the first friend still in the room.
TEST_F(CalledFriendPet, ABrideAppearsLeftOfThePetAndASecondCallShowsTheError) {
  OpenRoom();
  PressCallButton();
  EXPECT_TRUE(GameManager::Current().callFriendActivado);
  EXPECT_TRUE(Active("PanelAmigos"));
  const std::string entry = *friends::CompleteEntry(MascotSave(), "7", "Tobble");
  ASSERT_TRUE(CopyFriendToCall(entry, Holder()));
  FindAny("PanelOutfit")->SetActive(true);  // what the tile's call button shows
  Tap("Bride");
  runtime->RunFrames(2);
  engine::GameObject* friendPet = Figure();
  ASSERT_NE(friendPet, nullptr);
  const engine::Vector3 pet = runtime->FindWithTag("Mascota")->transform().position();
  EXPECT_FLOAT_EQ(friendPet->transform().position().x, pet.x - 2);
  EXPECT_FLOAT_EQ(friendPet->transform().position().y, pet.y);
  EXPECT_EQ(runtime->FindObjectOfType<OutfitType>()->type, "Bride");
  // Comparing the full set proves three things at once: all six wedding garments are on, none is
  // doubled, and none of the friend's own clothes was added.
  EXPECT_EQ(WornItems({35413, 35415, 35414, 35412, 35416, 35411}),
            (std::multiset<int>{35413, 35415, 35414, 35412, 35416, 35411}));
  ASSERT_NE(Holder().Humo.Get(), nullptr);
  EXPECT_EQ(Holder().Humo->transform().position().x, pet.x) << "the puff rises where the player's pet is";
  EXPECT_FALSE(GameManager::Current().callFriendActivado);
  // 0.3 s goes just past the 0.2 s delay, so the check comes after the panel has closed.
  PassTime(0.3);
  EXPECT_FALSE(Active("PanelAmigos")) << "the panel closes 0.2 s after the call";

  // The first call ended the call mode, so it has to be opened again before a second attempt.
  PressCallButton();
  FindAny("PanelOutfit")->SetActive(true);
  Tap("Groom");
  runtime->RunFrames(2);
  EXPECT_TRUE(Active("PanelError"));
  // Counts the tagged objects instead of using Figure, which returns a single one and couldn't
  // show that a second pet had been added.
  int called = 0;
  for (engine::GameObject* object : runtime->FindGameObjectsWithTag("PetFriend")) called += object != nullptr;
  EXPECT_EQ(called, 1);
  EXPECT_EQ(runtime->FindObjectOfType<OutfitType>()->type, "Groom") << "the word is kept though refused";
}

// The word is set without tapping an outfit button, so the call button must take it from
// OutfitType. The plain friend wears nothing, so the five garments found all come from the groom's
// outfit.
TEST_F(CalledFriendPet, TheOutfitPanelsCallButtonCallsWithTheLastWord) {
  OpenRoom();
  PressCallButton();
  PlainFriend();
  runtime->FindObjectOfType<OutfitType>()->type = "Groom";
  FindAny("PanelOutfit")->SetActive(true);
  Tap("LlamarButton");
  runtime->RunFrames(2);
  ASSERT_NE(Figure(), nullptr);
  EXPECT_EQ(WornItems({35408, 35406, 35407, 35409, 35378}),
            (std::multiset<int>{35408, 35406, 35407, 35409, 35378}));
  EXPECT_FALSE(Active("PanelOutfit"));
}

TEST_F(CalledFriendPet, TheOutfitWordChoosesTheDresser) {
  OpenRoom();
  const std::string entry = *friends::CompleteEntry(MascotSave(), "7", "Tobble");
  ASSERT_TRUE(CopyFriendToCall(entry, Holder()));
  const json save = MascotSave();
  // These two come from the save itself, so the expected set for "Free" follows the sample. That
  // set also states that the sample's other slots put nothing on the figure.
  const int hat = save["Sombrero"], top = save["Top"];
  struct Case {
    const char* word;
    std::multiset<int> worn;
  };
  // The last two rows pin the rule for other words: the friend still appears, but undressed. The
  // match is exact, so "free" in lower case is not "Free".
  const Case cases[] = {
      {"Free", {hat, top}},
      {"Bride", {35413, 35415, 35414, 35412, 35416, 35411}},
      {"Groom", {35408, 35406, 35407, 35409, 35378}},
      {"", {}},
      {"free", {}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Call(c.word), nullptr) << c.word;
    // The candidates cover all three outfits, so a garment from the wrong dresser shows up under
    // its own number in the failure message.
    EXPECT_EQ(
        WornItems({hat, top, 35413, 35415, 35414, 35412, 35416, 35411, 35408, 35406, 35407, 35409, 35378}),
        c.worn)
        << c.word;
    SendAway();
  }
}

TEST_F(CalledFriendPet, TheWeddingWigIsDarkAndItsPartsKeepTheirOrders) {
  OpenRoom();
  PlainFriend();
  for (const char* word : {"Bride", "Groom"}) {
    Call(word);
    engine::GameObject* wig = Worn("PetHead/PetWig");
    ASSERT_NE(wig, nullptr) << word;
    // The wig's second child holds its nine parts, numbered 0 to 8 in both checks below.
    engine::Transform& parts = *wig->transform().GetChild(1);
    const auto colour = [&](int part) {
      // Compared as bytes, because a colour parsed from hex and one kept as floats may differ by a
      // rounding step.
      return engine::text::ToColor32(
          parts.GetChild(part)->gameObject().GetComponent<engine::SpriteRenderer>()->color());
    };
    EXPECT_EQ(colour(0), *engine::text::ParseHtmlColor("#2B1C12")) << word;
    EXPECT_EQ(colour(4), *engine::text::ParseHtmlColor("#2B1C12")) << word;
    EXPECT_EQ(colour(3), *engine::text::ParseHtmlColor("#6D472D")) << word;
    EXPECT_EQ(colour(7), *engine::text::ParseHtmlColor("#6D472D")) << word;
    EXPECT_EQ(colour(8), *engine::text::ParseHtmlColor("#FFFFFF")) << word;
    // Parts 0 to 3 draw at 90 to 93, parts 4 to 7 well below them at 65 to 68, and part 8 on top
    // at 94. Recolouring the wig must leave these as they are.
    const int orders[] = {90, 91, 92, 93, 65, 66, 67, 68, 94};
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(parts.GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(),
                orders[k]);
    SendAway();
  }
}

TEST_F(CalledFriendPet, TheOwnOutfitsSlotsPlacesAndOrders) {
  OpenRoom();
  PlainFriend();
  ClickToCallFriend& h = Holder();
  h.mascara = kMask, h.top = kTop, h.pants = kPants, h.lentes = kGlasses, h.sombrero = kHat, h.tail = kTail;
  h.alas = kWings, h.zapatos = kShoes, h.peluca = kWig, h.accesorio = kWand;
  Call("Free");
  // Reads the placement from the template, not the worn copy, so the expected values keep
  // following the catalogue if an item's numbers change.
  const auto place = [](int item) {
    return ItemDB::Catalogue().InitDatabaseItem(item)->ObjetoRoot()->GetComponent<PetWearable>();
  };
  const auto order = [](engine::GameObject* piece) {
    return piece->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  };
  // Masks, glasses, hats and hand items add a fixed step to the item's own order: 60, 31, 62 and
  // 50. The top and the tail ignore the item's order and get 77 and 64.
  EXPECT_EQ(order(Worn("PetHead/PetMask")), place(kMask)->orderInLayerOverPet + 60);
  EXPECT_EQ(order(Worn("PetTop/PetTopCloth")), 77);
  EXPECT_EQ(order(Worn("PetHead/PetGlasses")), place(kGlasses)->orderInLayerOverPet + 31);
  EXPECT_EQ(order(Worn("PetHead/PetHat")), place(kHat)->orderInLayerOverPet + 62);
  EXPECT_EQ(order(Worn("PetTop/PetTailCloth")), 64);
  EXPECT_EQ(order(Worn("PetTop/PetRightArm/Acc")), place(kWand)->orderInLayerOverPet + 50);
  EXPECT_EQ(Worn("PetTop/PetPantsCloth")->transform().localPosition(), (engine::Vector3{0, -0.17f, 0}));
  EXPECT_EQ(Worn("PetTop/PetShoes")->transform().localPosition(), (engine::Vector3{0, -0.17f, 0}));
  EXPECT_EQ(Worn("PetTop/PetWings")->transform().localPosition().x, -0.08f);
  // The limb pieces serve the called pet, at its own orders.
  for (const char* anchor : {"PetTop/PetTopCloth", "PetTop/PetPantsCloth", "PetTop/PetShoes"})
    for (auto* piece : Worn(anchor)->GetComponentsInChildren<WearablePiece>(true))
      EXPECT_EQ(piece->tagMascota, "PetFriend") << anchor;
  // The clothes must not carry a pet's tag, or a lookup by tag could return a garment instead of
  // the figure.
  for (const char* anchor : kAnchors) {
    engine::GameObject* piece = Worn(anchor);
    ASSERT_NE(piece, nullptr) << anchor;
    EXPECT_EQ(piece->tag(), "Untagged") << anchor;
  }
  // The pants are checked again after a few frames, since a component on the garment could move
  // them on its first updates, which a check straight after the call would miss.
  runtime->RunFrames(5);
  EXPECT_EQ(Worn("PetTop/PetPantsCloth")->transform().localPosition(), (engine::Vector3{0, -0.17f, 0}))
      << "the garment's slot behaviour leaves the friend's clothes where they were put";
}

TEST_F(CalledFriendPet, EmptySlotsAndItemsTheCatalogueLacksStayUndressed) {
  OpenRoom();
  PlainFriend();
  ClickToCallFriend& h = Holder();
  // Covers the ways a slot can be empty: 0 and -1 for nothing worn, and 999999 for a number with
  // no catalogue item. The hat is real, to show that these don't stop the dressing.
  h.tail = 0, h.accesorio = 0, h.mascara = -1, h.top = 999999, h.sombrero = kHat;
  Call("Free");
  for (const char* anchor :
       {"PetTop/PetTailCloth", "PetTop/PetRightArm/Acc", "PetHead/PetMask", "PetTop/PetTopCloth"})
    EXPECT_EQ(Worn(anchor), nullptr) << anchor;
  EXPECT_NE(Worn("PetHead/PetHat"), nullptr) << "the slots after a missing item are still dressed";
}

TEST_F(CalledFriendPet, TheGlassesFollowTheLayoutOnlyAndTheWigItsSecondPlace) {
  OpenRoom();
  struct Case {
    bool anatomy, makeup;
    float glassesY;
    bool wigSecond;
  };
  // The glasses drop from -0.191 to -0.2945005 with anatomy alone. The wig's second place and the
  // mask's shift of 0.015 need either flag, so the row with makeup alone is the one that tells the
  // two rules apart.
  const Case cases[] = {{false, false, -0.191f, false},
                        {false, true, -0.191f, true},
                        {true, false, -0.2945005f, true},
                        {true, true, -0.2945005f, true}};
  const PetWig* wigPlace = ItemDB::Catalogue().InitDatabaseItem(kWig)->ObjetoRoot()->GetComponent<PetWig>();
  ASSERT_NE(wigPlace, nullptr);
  // The wig must offer a second place, or the rows that expect one would have nothing to test.
  ASSERT_TRUE(wigPlace->Anatomy2);
  for (const Case& c : cases) {
    PlainFriend();
    Holder().lentes = kGlasses, Holder().peluca = kWig, Holder().mascara = kMask;
    Holder().anatomy = c.anatomy;
    // The reader classifies the face before the dressing: a newer eye style makes `makeup` true.
    Holder().ojos = c.makeup ? 53 : 1;
    Call("Free");
    // PlainFriend set this to false, so a true value here was worked out by the reader from eye
    // style 53 during the call.
    EXPECT_EQ(Holder().makeup, c.makeup);
    EXPECT_FLOAT_EQ(Worn("PetHead/PetGlasses")->transform().localPosition().y, c.glassesY);
    EXPECT_FLOAT_EQ(Worn("PetHead/PetWig")->transform().localPosition().y,
                    c.wigSecond ? wigPlace->posicionY2 : wigPlace->posicionY);
    const float maskY =
        ItemDB::Catalogue().InitDatabaseItem(kMask)->ObjetoRoot()->GetComponent<PetWearable>()->posicionY;
    EXPECT_FLOAT_EQ(Worn("PetHead/PetMask")->transform().localPosition().y,
                    c.wigSecond ? maskY - 0.015f : maskY);
    SendAway();
  }
}

TEST_F(CalledFriendPet, AMasksInnerPicturesAreRaisedAndTheCompanionIsMadeOnce) {
  OpenRoom();
  PlainFriend();
  Holder().mascara = kMask;
  Holder().accesorio = kCompanionWand;
  const engine::GameObject* mask = ItemDB::Catalogue().InitDatabaseItem(kMask)->ObjetoRoot();
  // Orders taken from the template before the call, as the base for the +60 check. A mask with
  // fewer than two children leaves the list empty, and the comparison loop then has no turns.
  std::vector<int> inner;
  if (mask->transform().childCount() > 1)
    for (engine::Transform* child : mask->transform().GetChild(1)->children())
      if (auto* r = child->gameObject().GetComponent<engine::SpriteRenderer>())
        inner.push_back(r->sortingOrder());
  // Counted beforehand because the room may hold creatures of its own; exactly one more afterwards
  // means the wand made its companion once.
  const std::size_t creaturesBefore = runtime->FindObjectsOfType<CreatureBehaviour>().size();
  Call("Free");
  engine::GameObject* worn = Worn("PetHead/PetMask");
  ASSERT_NE(worn, nullptr);
  for (std::size_t i = 0; i < inner.size(); ++i)
    EXPECT_EQ(worn->transform()
                  .GetChild(1)
                  ->GetChild(static_cast<int>(i))
                  ->gameObject()
                  .GetComponent<engine::SpriteRenderer>()
                  ->sortingOrder(),
              inner[i] + 60);
  engine::GameObject* wand = Worn("PetTop/PetRightArm/Acc");
  ASSERT_NE(wand, nullptr);
  ASSERT_NE(wand->GetComponent<CompanionAnimal>(), nullptr);
  const auto creatures = runtime->FindObjectsOfType<CreatureBehaviour>();
  ASSERT_EQ(creatures.size(), creaturesBefore + 1);
  CreatureBehaviour* made = creatures.back();
  EXPECT_EQ(made->mascota.Get(), Figure());
  const engine::Vector3 beside = Figure()->transform().position() + engine::Vector3{2, 2, 0};
  EXPECT_EQ(made->transform().position(), beside);
}

TEST_F(CalledFriendPet, TheReaderDrawsTheFriendsValuesByItsTables) {
  OpenRoom();
  const PetParts* parts = runtime->FindObjectOfType<PetParts>();
  ASSERT_NE(parts, nullptr);
  struct Colour {
    int value;
    engine::Color expected;
  };
  // 0 is black, 1 and 25 are looked up in the palette, and a negative number is a packed colour.
  // For -271426, adding 16777216 gives 16505790, which is 251 * 65536 + 219 * 256 + 190, so the
  // bytes are 251, 219 and 190.
  const Colour colours[] = {{0, engine::Color::FromBytes(0, 0, 0, 255)},
                            {-271426, engine::Color::FromBytes(251, 219, 190, 255)},
                            {1, *parts->BodyColour(1)},
                            {25, *parts->BodyColour(25)}};
  for (const Colour& c : colours) {
    PlainFriend();
    Holder().color = c.value;
    Call("Free");
    EXPECT_EQ(engine::text::ToColor32(BodyColour()), engine::text::ToColor32(c.expected)) << c.value;
    SendAway();
  }
  struct Ear {
    int value;
    const char* shown;
  };
  // 15 is the last ear this reader draws; 16 and above fall back to ear 1. The stylist's own
  // reader already falls back at 15, so the two limits must not be merged.
  for (const Ear& e : {Ear{5, "petEar5"}, Ear{15, "petEar15"}, Ear{16, "petEar1"}, Ear{20, "petEar1"}}) {
    PlainFriend();
    Holder().orejas = e.value;
    Call("Free");
    EXPECT_EQ(Shown("PetEar"), e.shown) << e.value;
    SendAway();
  }
}

TEST_F(CalledFriendPet, StyleSeventyOneGoesByTheViewersAccount) {
  OpenRoom();
  // The viewer's name goes into the house data and not into the friend's values, since it is the
  // account looking on that decides.
  const auto eyesFor = [&](int style, const std::string& viewer) {
    HouseData()->Progreso.username = viewer;
    PlainFriend();
    Holder().ojos = style;
    Call("Free");
    const std::string shown = Shown("PetEyeLeft");
    SendAway();
    return shown;
  };
  const std::string privileged = PrivilegedAccountNames().at(0);
  const std::string styleThree = eyesFor(3, "ann");
  // Style 71 falls back to style 3 for an ordinary viewer. Both sides are drawn by the game, so
  // the test doesn't depend on a picture's name.
  EXPECT_EQ(eyesFor(71, "ann"), styleThree);
  EXPECT_NE(eyesFor(71, privileged), styleThree);
}

TEST_F(CalledFriendPet, TheFaceFlagsAreWhatTheDrawnPicturesAre) {
  OpenRoom();
  struct Case {
    int eyes;
    bool entrySaid, drawn;
  };
  // Each row starts from the opposite of the right answer, so a reader that just kept the entry's
  // flag would fail both.
  for (const Case& c : {Case{1, true, false}, Case{53, false, true}}) {
    PlainFriend();
    Holder().ojos = c.eyes;
    Holder().makeup = c.entrySaid;
    Call("Free");
    EXPECT_EQ(Holder().makeup, c.drawn) << c.eyes;
    EXPECT_FALSE(Holder().makeupBoca);
    SendAway();
  }
}

TEST_F(CalledFriendPet, TheFirstLayoutWithTheLayoutOffAndTheSecondWithItOn) {
  OpenRoom();
  const auto mouth = [&] { return Figure()->transform().Find("PetFace/PetMouth")->localPosition(); };
  PlainFriend();
  Call("Free");
  EXPECT_EQ(mouth(), (engine::Vector3{0.015f, -0.85f, 0}));
  EXPECT_EQ(Figure()->transform().Find("PetFace/PetEyeRight")->localScale(),
            (engine::Vector3{1.543222f, 1.537157f, 1}));
  const engine::Vector3 first = mouth();
  SendAway();
  PlainFriend();
  Holder().anatomy = true;
  Call("Free");
  // The same mouth is drawn in both calls, so the anatomy flag alone accounts for the different
  // position.
  EXPECT_NE(mouth(), first) << "the second layout moves an older mouth";
}

TEST_F(CalledFriendPet, AnotherPlayersBrokenEntryStillDrawsASanePet) {
  OpenRoom();
  ClickToCallFriend& h = Holder();
  PlainFriend();
  // A copy of the values from before the refused entry, to show that a refusal leaves the holder's
  // colour untouched.
  const ClickToCallFriend before = h;
  EXPECT_FALSE(CopyFriendToCall(friends::PlaceholderEntry("newfriend"), h)) << "visit first";
  EXPECT_EQ(h.color, before.color);
  // Holds a word for a colour, parts far out of range, an empty and a negative value, a separator
  // inside the name, a wig colour that isn't hex, 1e9 for a garment and a word for a flag. The
  // entry is still accepted, and each bad value falls back by itself.
  const std::string broken =
      "ID:3|Siguiendo:bea|color:pink|cabeza:99|orejas:77|ojos:|boca:-5|nombre:Bo|b|peluca:34901|"
      "configPetWig:|c1:#zz|c2:#D4B66C|top:1e9|makeUpNariz:maybe";
  ASSERT_TRUE(CopyFriendToCall(broken, h));
  EXPECT_EQ(h.color, 0);
  EXPECT_EQ(h.top, 0);
  EXPECT_EQ(h.peluca, kCustomWig);
  EXPECT_TRUE(h.configPetWig.empty()) << "a wig whose colours are no colours takes the default";
  EXPECT_FALSE(h.makeupNariz);
  ASSERT_NE(Call("Free"), nullptr);
  EXPECT_EQ(Shown("PetEar"), "petEar1");
  engine::GameObject* wig = Worn("PetHead/PetWig");
  ASSERT_NE(wig, nullptr);
  const auto part0 =
      wig->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(engine::text::ToColor32(part0->color()), *engine::text::ParseHtmlColor("#AA8A4C"))
      << "the blond default";
  // A figure missing a part skips that step.
  engine::Destroy(Figure()->transform().Find("PetFace/PetNose")->gameObject());
  runtime->RunFrames(1);
  auto* loader = Figure()->GetComponent<LeerFriend>();
  // The reader reaches the nose through this link, so it is cleared as well before the nose and
  // colour steps run again. Getting to the last check without a crash is the result being tested.
  loader->reader.links.petNose = nullptr;
  loader->LeeNariz();
  loader->LeeColor();
  EXPECT_NE(Figure(), nullptr);
}

class CalledFriendScreenshot : public CalledFriendPet {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps a video driver already chosen in the environment. It has to be
    // set before SDL starts its video.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // A wide screen shows both pets side by side.
    engine::Screen::SetSize(720, 960);
    CalledFriendPet::SetUp();
  }
  void Shoot(const std::string& word, const std::string& reference) {
    auto backend = engine::SdlRenderBackend::Offscreen(720, 960);
    // OpenRoom takes ownership of the backend, so this plain pointer is kept to read the finished
    // picture. It is good while the runtime holds the backend.
    engine::SdlRenderBackend* sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    // Seeded before the room opens, so that random choices made during loading and play come out
    // the same on each run and the picture can be compared.
    ResetRunRandom(46);
    OpenRoom(std::move(backend));
    ASSERT_TRUE(CopyFriendToCall(*friends::CompleteEntry(MascotSave(), "7", "Tobble"), Holder()));
    PressCallButton();
    FindAny("PanelOutfit")->SetActive(true);
    // The word doubles as the name of the button, so Shoot can be given just "Free", "Bride" or
    // "Groom".
    Tap(word);
    PassTime(1);
    runtime->RunFrames(60);  // the puff has gone
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference));
  }
};

TEST_F(CalledFriendScreenshot, InItsOwnOutfit) {
  Shoot("Free", "called_friend_own_outfit");
}

TEST_F(CalledFriendScreenshot, AsABride) {
  Shoot("Bride", "called_friend_bride");
}

TEST_F(CalledFriendScreenshot, AsAGroom) {
  Shoot("Groom", "called_friend_groom");
}

}  // namespace
}  // namespace game
