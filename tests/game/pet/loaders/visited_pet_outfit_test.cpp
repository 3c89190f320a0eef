// The visited pet in a visitor room, dressed from the visited player's save with the visited slot table
// and laid out by its face flags.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/core/object_template.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/loaders/visited_pet_outfit.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/wearables/limb_pieces.h"
#include "game/pet/wearables/wearable_placement.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

using nlohmann::json;

// Dresses the visited pet of an open visitor room from small hand-written save trees and reads the
// result off the figure. SetUp loads the catalogue and the clothes package, downloads a visited
// save, opens the room and keeps the figure the visit has drawn. The tests then call
// DressVisitedPet or LayVisitedFace on that figure directly, and look under its anchors for
// pieces, sorting orders and positions. The catalogue and the clothes bundle are static, so
// templates built or replaced during a test last until TearDown clears them.
constexpr int kMask = 412, kTop = 421, kPants = 82, kGlasses = 415, kHat = 400, kTail = 442, kWings = 445,
              kShoes = 17, kWig = 409, kWand = 448, kCustomShirt = 38332;

class VisitedPetOutfit : public HouseFixture {
 protected:
  // The catalogue and the package are in place before the room opens, so the visit's own start-up
  // can already look items up. The fatal check at the end keeps a test body from running with a
  // null figure_.
  void SetUp() override {
    HouseFixture::SetUp();
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
    // The custom shirt comes with the clothes package, as the set-up scene downloads it.
    ItemDB::bundleClothes() = std::make_shared<engine::assets::Package>(
        "clothes", 1,
        engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) +
                                                 "/storage/Android33/clothes"));
    engine::assets::Resources::AddProvider(ItemDB::bundleClothes());
    Start();
    DownloadVisitedSave(SmallVisitedSave());
    Open("Room51");
    runtime->RunFrames(2);  // the visit's start-up has drawn its figure
    figure_ = runtime->FindWithTag("MascotaForanea");
    ASSERT_NE(figure_, nullptr);
  }
  // The house is taken down first, then the static item data is emptied. A catalogue entry left
  // built would change the next test's numbers, as the second dressing with the same glasses
  // shows.
  void TearDown() override {
    HouseFixture::TearDown();
    ItemDB::Catalogue().Clear();
    ItemDB::bundleClothes().reset();
  }
  // Gives the last child of the anchor, which is the piece hung most recently when several are
  // there. Null means either a bare anchor or a path the figure doesn't have, so a misspelt path
  // would pass a check for bareness.
  engine::GameObject* Worn(const char* anchor) const {
    engine::Transform* a = figure_->transform().Find(anchor);
    return a && a->childCount() > 0 ? &a->GetChild(a->childCount() - 1)->gameObject() : nullptr;
  }
  // The renderer has to sit on the root of the piece; it is used without a null check.
  static int Order(const engine::GameObject& piece) {
    return piece.GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  engine::Transform& Face(const char* part) const {
    return *figure_->transform().Find(std::string("PetFace/") + part);
  }
  // A null picture clears the sprite, which the layout counts as a newer nose.
  void Show(const char* part, const char* picture) {
    Face(part).gameObject().GetComponent<engine::SpriteRenderer>()->SetSprite(
        picture ? engine::Pictures::LoadSprite(std::string("Pet Parts/") + picture) : nullptr);
  }
  engine::GameObject* figure_ = nullptr;
};

TEST_F(VisitedPetOutfit, TheTenSlotsTakeTheVisitedOrders) {
  DressVisitedPet(*figure_, {{"Mascara", kMask},
                             {"Top", kTop},
                             {"Pants", kPants},
                             {"Lentes", kGlasses},
                             {"Sombrero", kHat},
                             {"Tail", kTail},
                             {"Alas", kWings},
                             {"Zapatos", kShoes},
                             {"Peluca", kWig},
                             {"AccesorioMano", kWand}});
  struct Row {
    const char* anchor;
    int order;
  };
  // These are the visited pet's own sorting orders, given as final sums. Pants, wings and shoes
  // are left out here, and pants and wings are checked by their place instead.
  for (const Row& row :
       {Row{"PetHead/PetMask", 165}, Row{"PetTop/PetTopCloth", 137}, Row{"PetHead/PetGlasses", 148},
        Row{"PetHead/PetHat", 167}, Row{"PetTop/PetTailCloth", 119}, Row{"PetHead/PetWig", 150},
        Row{"PetTop/PetRightArm/Acc", 160}}) {
    engine::GameObject* piece = Worn(row.anchor);
    ASSERT_NE(piece, nullptr) << row.anchor;
    EXPECT_EQ(Order(*piece), row.order) << row.anchor;
    // An untagged garment can't be returned by a search for the pet's own tag.
    EXPECT_EQ(piece->tag(), "Untagged") << row.anchor;
  }
  EXPECT_EQ(Worn("PetTop/PetPantsCloth")->transform().localPosition(), (engine::Vector3{0, -0.17f, 0}));
  EXPECT_EQ(Worn("PetTop/PetWings")->transform().localPosition().x, -0.08f);
  for (const char* anchor : {"PetTop/PetTopCloth", "PetTop/PetPantsCloth", "PetTop/PetShoes"})
    for (auto* piece : Worn(anchor)->GetComponentsInChildren<WearablePiece>(true))
      EXPECT_EQ(piece->tagMascota, "MascotaForanea") << anchor;
  // The same glasses on a later visit: their catalogue entry was built already.
  Worn("PetHead/PetGlasses")->transform().SetParent(nullptr);
  // The save value is the same as before, yet the order goes from 148 to 160, since the order
  // depends on whether the catalogue item was built before this dressing.
  DressVisitedPet(*figure_, {{"Lentes", kGlasses}});
  EXPECT_EQ(Order(*Worn("PetHead/PetGlasses")), 160);
}

TEST_F(VisitedPetOutfit, EmptyMissingAndUnknownSlotsStayBare) {
  struct Case {
    const char* what;
    json save;
    std::vector<const char*> dressed;
  };
  // Three ways for a slot to stay bare: the value -1, an absent key, and a value that leads to no
  // item, such as the unknown number 999999 or the text "x". The hat in the last two cases shows
  // that a bad slot doesn't stop the others from being dressed.
  const Case cases[] = {
      {"every slot -1",
       {{"Mascara", -1},
        {"Top", -1},
        {"Pants", -1},
        {"Lentes", -1},
        {"Sombrero", -1},
        {"Tail", -1},
        {"Alas", -1},
        {"Zapatos", -1},
        {"Peluca", -1},
        {"AccesorioMano", -1}},
       {}},
      {"no Tail nor AccesorioMano", {{"Sombrero", kHat}}, {"PetHead/PetHat"}},
      {"an item the catalogue lacks",
       {{"Top", 999999}, {"Tail", "x"}, {"Sombrero", kHat}},
       {"PetHead/PetHat"}},
  };
  for (const Case& c : cases) {
    // The hat is the one garment these cases put on, so its anchor alone is emptied between them.
    // Detaching child 0 shortens the list, and the loop ends when the count reaches zero.
    for (engine::Transform* anchor : {figure_->transform().Find("PetHead/PetHat")})
      while (anchor->childCount() > 0) anchor->GetChild(0)->SetParent(nullptr);
    DressVisitedPet(*figure_, c.save);
    for (const char* anchor : {"PetHead/PetMask", "PetTop/PetTopCloth", "PetHead/PetHat",
                               "PetTop/PetTailCloth", "PetTop/PetRightArm/Acc"}) {
      // The string_view makes the search compare the anchor's text; two const char pointers would
      // be compared by address.
      const bool expected =
          std::find(c.dressed.begin(), c.dressed.end(), std::string_view(anchor)) != c.dressed.end();
      EXPECT_EQ(Worn(anchor) != nullptr, expected) << c.what << " " << anchor;
    }
  }
}

TEST_F(VisitedPetOutfit, AnEmptyShirtTextPrintsTheMascotsName) {
  DressVisitedPet(*figure_, {{"Top", kCustomShirt}, {"configPetShirt", ""}});
  engine::GameObject* top = Worn("PetTop/PetTopCloth");
  ASSERT_NE(top, nullptr);
  // The printed text sits three levels below the shirt's root, each time in the first child.
  auto* print =
      top->transform().GetChild(0)->GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), "Tobble");
}

TEST_F(VisitedPetOutfit, AHatsInnerPicturesAndAWigWithoutASecondPlace) {
  // InitDatabaseItem hands out the catalogue's own item, so a template assigned to its Objeto is
  // what the dressing below builds from.
  Item* hat = ItemDB::Catalogue().InitDatabaseItem(kHat);
  hat->Objeto = engine::ObjectTemplate::FromJson(json::parse(R"({"name":"Hat","components":[
      {"type":"SpriteRenderer"},{"type":"PetHat","orderInLayerOverPet":3}],"children":[
      {"name":"Collider","components":[]},{"name":"Inner","children":[
        {"name":"a","components":[{"type":"SpriteRenderer","sortingOrder":5}]},
        {"name":"b","components":[{"type":"SpriteRenderer","sortingOrder":6}]},
        {"name":"c","components":[{"type":"SpriteRenderer","sortingOrder":7}]}]}]})"));
  Item* wig = ItemDB::Catalogue().InitDatabaseItem(kWig);
  wig->Objeto = engine::ObjectTemplate::FromJson(json::parse(R"({"name":"Wig","components":[
      {"type":"SpriteRenderer"},{"type":"PetWig","posicionX":0.1,"posicionY":0.2,"posicionX2":0.3,
       "posicionY2":0.4,"Anatomy2":false}]})"));
  // The save asks for the second layout, but the wig's template has its own Anatomy2 off. The wig
  // therefore stays at its first place (0.1, 0.2) and doesn't go to (0.3, 0.4).
  DressVisitedPet(*figure_, {{"Sombrero", kHat}, {"Peluca", kWig}, {"Anatomy2", true}});
  // Child 0 is the collider, so the inner pictures hang under child 1. Their template orders 5, 6
  // and 7 end up as 165, 166 and 167, which keeps them stacked the same way.
  engine::Transform& inner = *Worn("PetHead/PetHat")->transform().GetChild(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Order(inner.GetChild(i)->gameObject()), 165 + i);
  EXPECT_EQ(Worn("PetHead/PetWig")->transform().localPosition(), (engine::Vector3{0.1f, 0.2f, 0}));
}

TEST_F(VisitedPetOutfit, TheFaceLayoutByTheFlagsAndThePictures) {
  const engine::Vector3 firstMouth{0.015f, -0.85f, 0}, secondMouth{0.015f, -0.873f, 0}, away{9, 9, 0};
  // Read before anything is moved off; the last check uses it as the first-layout place of the
  // eye.
  const engine::Vector3 eyeAtStart = Face("CentroOjoIzq").localPosition();
  struct Case {
    const char* what;
    json save;
    const char* mouth;
    const char* nose;
    bool mouthMoves, eyesMove, browsMove;
    bool boca, nariz;
  };
  // With the layout on, only parts that aren't newer move: petMouth3 takes the second place while
  // the newer eyes stay. With the layout off, a single newer part, such as petMouth12 or an empty
  // nose, keeps the whole face where it is. A save without the keys moves nothing and reports both
  // flags as false.
  const Case cases[] = {
      {"newer eyes, mouth petMouth3, nose petNose31",
       {{"Anatomy2", true}, {"SLMUKOjos", true}},
       "petMouth3",
       "petNose31",
       true,
       false,
       true,
       false,
       true},
      {"layout off, mouth petMouth12",
       {{"Anatomy2", false}, {"SLMUKOjos", false}},
       "petMouth12",
       "petNose1",
       false,
       false,
       false,
       true,
       false},
      {"a nose without a picture is newer",
       {{"Anatomy2", false}, {"SLMUKOjos", false}},
       "petMouth1",
       nullptr,
       false,
       false,
       false,
       false,
       true},
      {"no key: nothing", json::object(), "petMouth1", "petNose1", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    for (const char* part : {"PetMouth", "CentroOjoIzq", "PetEyebrowIzq"})
      Face(part).SetLocalPosition(away);  // moved off, to see what the layout puts back
    Show("PetMouth", c.mouth);
    Show("PetNose", c.nose);
    const VisitedFaceFlags flags = LayVisitedFace(*figure_, c.save);
    EXPECT_EQ(flags.SLMUKBoca, c.boca) << c.what;
    EXPECT_EQ(flags.SLMUKNariz, c.nariz) << c.what;
    // The mouth is compared with an exact place, the eyes and brows only for having left the
    // far-off point. In these four cases the eyes stay put; their move back is checked after the
    // loop.
    const engine::Vector3 mouthAt = c.mouthMoves ? secondMouth : away;
    EXPECT_EQ(Face("PetMouth").localPosition(), mouthAt) << c.what;
    EXPECT_EQ(Face("CentroOjoIzq").localPosition() != away, c.eyesMove) << c.what;
    EXPECT_EQ(Face("PetEyebrowIzq").localPosition() != away, c.browsMove) << c.what;
  }
  // Layout off with nothing newer: every part at the first layout.
  for (const char* part : {"PetMouth", "CentroOjoIzq"}) Face(part).SetLocalPosition({9, 9, 0});
  Show("PetMouth", "petMouth1");
  Show("PetNose", "petNose1");
  LayVisitedFace(*figure_, {{"Anatomy2", false}, {"SLMUKOjos", false}});
  EXPECT_EQ(Face("PetMouth").localPosition(), firstMouth);
  EXPECT_EQ(Face("CentroOjoIzq").localPosition(), eyeAtStart);
}

}  // namespace
}  // namespace game
