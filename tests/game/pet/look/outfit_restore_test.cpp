// Dressing the pet from the save: the slot table with the catalogue's own garments, the second-layout
// places of masks, glasses and wigs, the companion creature made once, and the outfit copied back.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/object_template.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/outfit_restore.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/wearables/wearable_placement.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

using nlohmann::json;

// Garments of the sample catalogue that live in the app's resources.
constexpr int kMask = 412, kTop = 421, kPants = 82, kGlasses = 415, kHat = 400, kTail = 442, kWings = 445,
              kShoes = 17, kWig = 409, kWand = 448;

// Dresses a real pet figure through HousePetLook, the way the house does it: Dress loads a save
// text into the record and hangs the garments from it. The checks read the pieces under the
// figure's anchors and the record in Progreso. Both the figure and the look component live in a
// small scene named Stage, built anew for each test.
class OutfitRestoreTest : public ::testing::Test {
 protected:
  // The reset comes first so that nothing static survives from an earlier test, and the resource
  // folder and the catalogue are set before the scene that draws on them is loaded.
  void SetUp() override {
    ResetAsNewProcess();
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    ItemDB::Catalogue().Load(text.str());
    InstallGame(runtime_, nullptr);
    runtime_.RegisterScene("Stage", [](engine::Scene& scene) {
      if (auto* own = MakePetFigure("Mascota", {1, 0, 0})) own->SetTag("Mascota");
      scene.CreateObject("DataInicialization").AddComponent<HousePetLook>();
    });
    runtime_.LoadScene("Stage");
    // The objects are built in the first frame and started in the second, so the look component
    // has started before a test calls it.
    runtime_.RunFrames(2);
    house_ = runtime_.FindObjectOfType<HousePetLook>();
    figure_ = runtime_.FindWithTag("Mascota");
    ASSERT_NE(figure_, nullptr);
  }
  void TearDown() override {
    ItemDB::Catalogue().Clear();
    ResetAsNewProcess();
  }
  // LoadSave fills the record and CargaRopa dresses from that record, so the order can't be
  // swapped. LoadSave's result isn't looked at, since some tests pass broken values on purpose.
  void Dress(const json& save) {
    house_->LoadSave(save.dump());  // a value of the wrong type spoils the record, never the tree
    house_->CargaRopa();
  }
  // Takes the last child, so after several dressings it is the latest piece. Null stands for a
  // bare anchor as well as for a path that isn't on the figure.
  engine::GameObject* Worn(const char* anchor) {
    engine::Transform* a = figure_->transform().Find(anchor);
    return a && a->childCount() > 0 ? &a->GetChild(a->childCount() - 1)->gameObject() : nullptr;
  }
  int Order(engine::GameObject& piece) {
    return piece.GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }

  engine::Runtime runtime_;
  HousePetLook* house_ = nullptr;
  engine::GameObject* figure_ = nullptr;
};

TEST_F(OutfitRestoreTest, EachSlotHangsUnderItsAnchorWithItsPlaceAndOrder) {
  Dress({{"Mascara", kMask},
         {"Top", kTop},
         {"Pants", kPants},
         {"Lentes", kGlasses},
         {"Sombrero", kHat},
         {"Tail", kTail},
         {"Alas", kWings},
         {"Zapatos", kShoes},
         {"Peluca", kWig},
         {"AccesorioMano", kWand}});
  // The place is the template's (posicionX, posicionY) unless fixed; the order is fixed, or the
  // template's base order plus the slot's offset.
  struct Row {
    const char* anchor;
    int item;
    std::optional<engine::Vector3> fixedPlace;
    int order;
    bool orderOverBase;
  };
  // An empty place means the template's own. With orderOverBase set, the number is only the slot's
  // share: a hat whose template says 3 over the pet would be expected at 62 + 3 = 65.
  const Row rows[] = {
      {"PetHead/PetMask", kMask, {}, 60, true},
      {"PetTop/PetTopCloth", kTop, {}, 77, false},
      {"PetTop/PetPantsCloth", kPants, engine::Vector3{0, -0.17f, 0}, 10, false},
      {"PetHead/PetGlasses", kGlasses, engine::Vector3{0.001f, -0.191f, 0}, 31, true},
      {"PetHead/PetHat", kHat, {}, 62, true},
      {"PetTop/PetTailCloth", kTail, {}, 69, false},
      {"PetTop/PetWings", kWings, {}, 10, false},
      {"PetTop/PetShoes", kShoes, engine::Vector3{0, -0.17f, 0}, 10, false},
      {"PetHead/PetWig", kWig, {}, 90, false},
      {"PetTop/PetRightArm/Acc", kWand, {}, 50, true},
  };
  for (const Row& row : rows) {
    engine::GameObject* piece = Worn(row.anchor);
    ASSERT_NE(piece, nullptr) << row.anchor;
    // The expected place and offset come from the catalogue template and not from the worn copy,
    // whose position and order are what is being checked.
    const auto* place =
        ItemDB::Catalogue().InitDatabaseItem(row.item)->ObjetoRoot()->GetComponent<PetWearable>();
    ASSERT_NE(place, nullptr) << row.anchor;
    // Wings are half fixed: x is -0.08 whatever the template says, while y still comes from the
    // template. That is why their row has no fixed place.
    const bool wings = row.item == kWings;
    const engine::Vector3 at =
        row.fixedPlace.value_or(engine::Vector3{wings ? -0.08f : place->posicionX, place->posicionY, 0});
    EXPECT_EQ(piece->transform().localPosition(), at) << row.anchor;
    EXPECT_EQ(Order(*piece), row.order + (row.orderOverBase ? place->orderInLayerOverPet : 0)) << row.anchor;
    EXPECT_EQ(piece->tag(), "Untagged");
    // A garment hangs on the pet and must not act as a physical object of its own: it has no rigid
    // body, and its colliders are switched off down to the inactive children.
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody2D>(), nullptr) << row.anchor;
    for (auto* collider : piece->GetComponentsInChildren<engine::Collider2D>(true))
      EXPECT_FALSE(collider->enabled()) << row.anchor;
  }
  // Children 1 and 2 of the top are looked at as sleeves. One without a WearablePiece is passed
  // over, so the tag is checked only where there is a piece to carry it.
  for (int i : {1, 2}) {
    auto* sleeve =
        Worn("PetTop/PetTopCloth")->transform().GetChild(i)->gameObject().GetComponent<WearablePiece>();
    if (sleeve) {
      EXPECT_EQ(sleeve->tagMascota, "Mascota");
    }
  }
  EXPECT_EQ(house_->Progreso.Tail, kTail);
}

TEST_F(OutfitRestoreTest, EmptySlotsAndMissingKeys) {
  // A left-over 7 in the record shows that a save without a Tail key resets the slot to -1, the
  // empty value, and doesn't keep what was there.
  house_->Progreso.Tail = 7;
  // Four kinds of empty slot: -1, 0, a value of the wrong type and a number the catalogue doesn't
  // hold.
  Dress({{"Sombrero", -1}, {"Lentes", 0}, {"Top", "broken"}, {"Peluca", 999999}});
  for (const char* anchor : {"PetHead/PetHat", "PetHead/PetGlasses", "PetTop/PetTopCloth", "PetHead/PetWig"})
    EXPECT_EQ(Worn(anchor), nullptr) << anchor;
  EXPECT_EQ(house_->Progreso.Tail, -1);
  EXPECT_EQ(house_->Progreso.AccesorioMano, -1);
}

TEST_F(OutfitRestoreTest, SecondLayoutPlacesOfMasksGlassesAndWigs) {
  struct Case {
    json flags;
    float glassesY;
    bool maskLowered;
  };
  // The glasses go by the value of Anatomy2 alone. The mask goes by the two keys being there: it
  // is lowered by 0.015 in both rows that have them, whichever of the two is true.
  const Case cases[] = {
      {json::object(), -0.191f, false},
      {{{"Anatomy2", true}}, -0.2945005f, false},  // the mask needs both keys
      {{{"Anatomy2", false}, {"SLMUKOjos", true}}, -0.191f, true},
      {{{"Anatomy2", true}, {"SLMUKOjos", false}}, -0.2945005f, true},
  };
  for (const Case& c : cases) {
    // The pieces of the case before are detached, or Worn could return an old mask or pair of
    // glasses and hide a slot that was not dressed.
    for (const char* a : {"PetHead/PetMask", "PetHead/PetGlasses"})
      if (engine::GameObject* old = Worn(a)) old->transform().SetParent(nullptr);
    json save = c.flags;
    save["Mascara"] = kMask;
    save["Lentes"] = kGlasses;
    Dress(save);
    EXPECT_EQ(Worn("PetHead/PetGlasses")->transform().localPosition().y, c.glassesY) << c.flags.dump();
    const float maskY =
        ItemDB::Catalogue().InitDatabaseItem(kMask)->ObjetoRoot()->GetComponent<PetWearable>()->posicionY;
    EXPECT_EQ(Worn("PetHead/PetMask")->transform().localPosition().y, c.maskLowered ? maskY - 0.015f : maskY)
        << c.flags.dump();
  }
}

TEST_F(OutfitRestoreTest, TheCompanionCreatureIsMadeOnceBesideThePet) {
  Item* wand = ItemDB::Catalogue().InitDatabaseItem(kWand);
  ASSERT_NE(wand, nullptr);
  json tree = json::parse(R"({"name":"Wand","components":[{"type":"SpriteRenderer"},
      {"type":"HandAccessory","orderInLayerOverPet":12},{"type":"CompanionAnimal","Creatura":"CandyHat"}]})");
  // The wand's template in the shared catalogue is replaced by one that also carries a
  // CompanionAnimal, so putting the wand on has to bring the creature along.
  wand->Objeto = engine::ObjectTemplate::FromJson(tree);
  Dress({{"AccesorioMano", kWand}});
  engine::GameObject* creature = GameManager::Current().companionAnimal.Get();
  ASSERT_NE(creature, nullptr);
  const engine::Vector3 beside = figure_->transform().position() + engine::Vector3{2, 2, 0};
  EXPECT_EQ(creature->transform().position(), beside);
  // Dressing again with the same wand must find the creature the game manager already refers to; a
  // different pointer would mean a second one had been made.
  Dress({{"AccesorioMano", kWand}});
  EXPECT_EQ(GameManager::Current().companionAnimal.Get(), creature);
}

TEST_F(OutfitRestoreTest, BuiltInCustomTextsStandInForEmptyOnes) {
  // An empty text, a JSON null and a null pointer for an absent key all lead to the built-in text,
  // each tried on a different key. A text that is there comes back unchanged.
  const json empty = "", null, stored = "|type:customShirt|t:Mine";
  EXPECT_EQ(CustomOutfitText("configPetShirt", &empty), "|type:customShirt|t:Tobble");
  EXPECT_EQ(CustomOutfitText("configPetHat", &null), "|type:customSnowglobe|idE:na|cn:na");
  EXPECT_EQ(CustomOutfitText("configPetWig", nullptr),
            "|type:customWig|b1:#AA8A4C|b2:#D4B66C|b3:#F5E6A4|b4:#FCF6D4|c1:#AA8A4C|c2:#D4B66C|c3:#F5E6A4|"
            "c4:#FCF6D4|c5:#FFFFFF");
  EXPECT_EQ(CustomOutfitText("configPetShirt", &stored), "|type:customShirt|t:Mine");
}

TEST_F(OutfitRestoreTest, TheCapturedOutfitGoesIntoTheSaveRecord) {
  CapturedOutfit captured;
  captured._Sombrero = kHat;
  captured._AccesorioMano = kWand;
  captured._petPos = {1.5f, -2};
  captured._configPetWig = "|type:customWig|b1:#000000";
  house_->RopaAGuardar(captured);
  EXPECT_EQ(house_->Progreso.Sombrero, kHat);
  EXPECT_EQ(house_->Progreso.AccesorioMano, kWand);
  // The mask was not set in the capture, so the record gets the capture's default, -1.
  EXPECT_EQ(house_->Progreso.Mascara, -1);
  EXPECT_EQ(house_->Progreso.petPos, (engine::Vector2{1.5f, -2}));
  EXPECT_EQ(house_->Progreso.configPetWig, "|type:customWig|b1:#000000");
}

}  // namespace
}  // namespace game
