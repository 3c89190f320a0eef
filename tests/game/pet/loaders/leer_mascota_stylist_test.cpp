// The stylist's loader on the real scene: its reader's ranges, the colour and the picker, the eye flag,
// the outfit with its older-save keys, the face layout after the saved eyes, and a device without a
// readable save.
#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/creator/pet_stylist_scene.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/wearables/wearable_placement.h"
#include "game/registry/game_start.h"
#include "tests/game/pet/creator/stylist_fixture.h"

namespace game {
namespace {

using nlohmann::json;

// Catalogue numbers of one garment for each head slot under test; the expected places are mostly
// read from these items' templates.
constexpr int kMask = 412, kGlasses = 415, kHat = 400, kWig = 409;

// Each case writes a changed copy of the basic save, opens the stylist on it and then reads the
// figure, the picker and the loader's fields. A scene can be opened several times in one test, so
// pointers into the figure must be fetched again after each OpenWith.
class StylistLoader : public testing::StylistFixture {
 protected:
  void OpenWith(const json& changes) {
    json save = BasicSave();
    for (const auto& [key, value] : changes.items()) {
      // A null in the changes removes the key, which is how the tests imitate an older save. A
      // save that really holds a null can't be made this way.
      if (value.is_null()) {
        save.erase(key);
      } else {
        save[key] = value;
      }
    }
    // Stored before the scene opens, because the loader reads the save while it starts.
    StoreSave(save);
    Open();
  }
  // Returns null for a missing anchor as well as an empty one, so tests that expect a piece assert
  // that it isn't null before reading its place.
  engine::GameObject* Worn(const char* anchor) {
    engine::Transform* a = Figure().transform().Find(anchor);
    return a && a->childCount() > 0 ? &a->GetChild(0)->gameObject() : nullptr;
  }
};

TEST_F(StylistLoader, TheStylistsRangesAndPlacements) {
  struct Case {
    json save;
    const char* path;
    const char* picture;
  };
  // Pairs around the limits: head 20 is drawn but 21 becomes head 1, ear 14 is drawn but 15
  // becomes ear 1. Mouth 48 and nose 33 are still in range.
  const Case cases[] = {
      {{{"Cabeza", 21}}, "PetHead", "petHead1"},          {{{"Cabeza", 20}}, "PetHead", "petHead20"},
      {{{"Orejas", 15}}, "PetFace/PetEar", "petEar1"},    {{{"Orejas", 14}}, "PetFace/PetEar", "petEar14"},
      {{{"Boca", 48}}, "PetFace/PetMouth", "petMouth48"}, {{{"Nariz", 33}}, "PetFace/PetNose", "petNose33"},
  };
  for (const Case& c : cases) {
    OpenWith(c.save);
    EXPECT_EQ(Picture(c.path), c.picture) << c.save.dump();
  }
  // A part that fell back must also get the fallback's place, not just its picture, while nose 33
  // brings a place and scale of its own.
  OpenWith({{"Cabeza", 21}, {"Nariz", 33}});
  const engine::Vector3 head = Figure().transform().Find("PetHead")->localPosition();
  EXPECT_EQ(head.y, 1.13f) << "head 1 at the head's scene place";
  EXPECT_EQ(FacePart("PetNose").localPosition(), (engine::Vector3{0.013f, -0.354f, 0}));
  EXPECT_EQ(FacePart("PetNose").localScale(), (engine::Vector3{0.9439912f, 0.9439912f, 1}));
}

TEST_F(StylistLoader, APaletteColourStartsThePickerOnItAndAPackedOneOnItsBytes) {
  // The colour is stored as text here and must still be read as palette entry 3. The sliders start
  // on that entry's bytes, but the progress keeps the 3, so saving without a change doesn't turn a
  // palette colour into a packed one.
  OpenWith({{"Color", "3"}});
  const auto* parts = runtime_->FindObjectOfType<PetParts>();
  EXPECT_EQ(FigureRenderer(Figure(), "PetHead")->color(), *parts->BodyColour(3));
  EXPECT_EQ(picker().redSlider->value(), 255);
  EXPECT_EQ(picker().greenSlider->value(), 206);
  EXPECT_EQ(picker().selectedColor, picker::Pack({255, 206, 206}));
  EXPECT_EQ(loader().Progreso.Color, 3) << "the colour saved as text is the one a save writes back";

  // As 32 bits this number is FFFBDBBE: alpha 255, then FB = 251, DB = 219 and BE = 190. The
  // picker hands back the same number, so nothing is lost on the way through the sliders.
  OpenWith({{"Color", -271426}});
  EXPECT_EQ(FigureRenderer(Figure(), "PetHead")->color(),
            (engine::text::Color32{251, 219, 190, 255}.ToColor()));
  EXPECT_EQ(picker().redSlider->value(), 251);
  EXPECT_EQ(picker().selectedColor, -271426);
}

TEST_F(StylistLoader, TheSavedEyesSetTheMakeUpFlagAndStyle71NeedsAListedAccount) {
  struct Case {
    json save;
    const char* leftEye;
    bool slmukOjos;
  };
  // The flag follows the eyes that are drawn and not the save: style 5 clears a saved true, and
  // style 71 falls back to 3 and counts as ordinary eyes. Style 60 shows petEyes56, so a style's
  // number isn't always its picture's number.
  const Case cases[] = {
      {{{"Ojos", 71}, {"username", "someone"}}, "petEyes3", false},
      {{{"Ojos", 71}, {"username", "someone"}, {"Anatomy2", nullptr}, {"SLMUKOjos", nullptr}},
       "petEyes3",
       false},
      {{{"Ojos", 60}}, "petEyes56", true},
      {{{"Ojos", 5}, {"SLMUKOjos", true}}, "petEyes5", false},
  };
  for (const Case& c : cases) {
    OpenWith(c.save);
    EXPECT_EQ(Picture("PetFace/PetEyeLeft"), c.leftEye) << c.save.dump();
    EXPECT_EQ(loader().SLMUKOjos, c.slmukOjos) << c.save.dump();
  }
  // Reads the figure left by the last case, style 5, whose lashes have to change along with the
  // eyes.
  EXPECT_EQ(Picture("PetFace/PetEyelashLeft"), "slash5");
}

TEST_F(StylistLoader, TheFaceLayoutFollowsTheSavedEyesNotTheScenesFirstPicture) {
  OpenWith({{"Anatomy2", true}, {"Ojos", 60}});
  // Special eyes keep their own centres; the brows take the second layout.
  EXPECT_EQ(FacePart("CentroOjoDer").localPosition(), (engine::Vector3{0.84f, -0.38f, 0}));
  // Classified before the eyes were drawn, the eyes would take the second layout's smaller scale.
  EXPECT_EQ(FacePart("PetEyeRight").localScale(), (engine::Vector3{1.543222f, 1.537157f, 1}));
  EXPECT_TRUE(loader().SLMUKOjos);
  EXPECT_EQ(FacePart("PetEyebrowIzq").localPosition(), (engine::Vector3{-0.689f, 0.188f, 0}));
  // The same layout with older eyes: now the centre moves to the second layout's place, which
  // shows that the first half kept its centres because of the eye style.
  OpenWith({{"Anatomy2", true}, {"Ojos", 5}});
  EXPECT_EQ(FacePart("CentroOjoDer").localPosition(), (engine::Vector3{0.749f, -0.4109999f, 0}));
  EXPECT_EQ(FacePart("PetMouth").localPosition(), (engine::Vector3{0.015f, -0.873f, 0}));
}

TEST_F(StylistLoader, OlderSavesWithoutTheLayoutKeysAndTheHandSlot) {
  // With both layout keys gone, everything takes its first place: the glasses at -0.191, and the
  // mask and wig at the heights their own templates give.
  OpenWith({{"Anatomy2", nullptr},
            {"SLMUKOjos", nullptr},
            {"AccesorioMano", nullptr},
            {"Mascara", kMask},
            {"Lentes", kGlasses},
            {"Peluca", kWig}});
  ASSERT_NE(Worn("PetHead/PetGlasses"), nullptr);
  EXPECT_EQ(Worn("PetHead/PetGlasses")->transform().localPosition(), (engine::Vector3{0.001f, -0.191f, 0}));
  const auto* mask = ItemDB::Catalogue().InitDatabaseItem(kMask)->ObjetoRoot()->GetComponent<PetWearable>();
  EXPECT_EQ(Worn("PetHead/PetMask")->transform().localPosition().y, mask->posicionY);
  const auto* wig = ItemDB::Catalogue().InitDatabaseItem(kWig)->ObjetoRoot()->GetComponent<PetWig>();
  EXPECT_EQ(Worn("PetHead/PetWig")->transform().localPosition().y, wig->posicionY);
  EXPECT_EQ(FacePart("CentroOjoDer").localPosition(), (engine::Vector3{0.6923598f, -0.3f, 0}))
      << "the face-layout fix does nothing";
  // A missing hand key is read as -1, the empty slot, so no item is looked up for the hand.
  EXPECT_EQ(loader().Progreso.AccesorioMano, -1);
  EXPECT_EQ(Worn("PetTop/PetRightArm/Acc"), nullptr);

  // Now the second layout is on: the glasses go to -0.2945005 and the mask sits 0.015 lower than
  // its template says.
  OpenWith({{"Anatomy2", true}, {"Lentes", kGlasses}, {"Mascara", kMask}});
  EXPECT_EQ(Worn("PetHead/PetGlasses")->transform().localPosition().y, -0.2945005f);
  EXPECT_EQ(Worn("PetHead/PetMask")->transform().localPosition().y, mask->posicionY - 0.015f);
  EXPECT_EQ(Worn("PetHead/PetGlasses")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 79);
  runtime_->RunFrames(5);
  EXPECT_EQ(Worn("PetHead/PetGlasses")->transform().localPosition().y, -0.2945005f)
      << "the copies stand still";
}

TEST_F(StylistLoader, SlotsTheCatalogueLacksStayEmptyAndAnEmptyGlobeHatTextTakesTheBuiltInOne) {
  RegisterGameParts();  // the template below names the game's components
  // This changes the item in the shared catalogue, so it must come before OpenWith, where the
  // loader copies the template onto the figure.
  Item* hat = ItemDB::Catalogue().InitDatabaseItem(kHat);
  hat->Objeto = engine::ObjectTemplate::FromJson(json::parse(R"({"name":"GlobeHat","components":[
      {"type":"SpriteRenderer"},{"type":"PetHat"},{"type":"ContainableCustomItem","typeOf":"customSnowglobe"}],
      "children":[{"name":"Esfera","components":[{"type":"SpriteRenderer"}]}]})"));
  // 999999 has no catalogue item and 0 means nothing worn; both leave their anchors empty while
  // the hat is still put on.
  OpenWith({{"Sombrero", kHat}, {"configPetHat", ""}, {"Top", 999999}, {"Lentes", 0}});
  ASSERT_NE(Worn("PetHead/PetHat"), nullptr);
  EXPECT_EQ(Worn("PetHead/PetHat")->GetComponent<ContainableCustomItem>()->contained,
            "|type:customSnowglobe|idE:na|cn:na");
  EXPECT_EQ(Worn("PetHead/PetHat")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 108);
  EXPECT_EQ(Worn("PetTop/PetTopCloth"), nullptr);
  EXPECT_EQ(Worn("PetHead/PetGlasses"), nullptr);
}

TEST_F(StylistLoader, OddLookValuesDrawTheFallbacksAndTheScreenStillWorks) {
  // Wrong types, a negative, a missing key, a fraction and a number too large for an int, all in
  // one save. Each value has to fall back separately, so that one bad field doesn't stop the rest
  // of the figure from being drawn.
  OpenWith({{"Cabeza", "abc"},
            {"Orejas", -4},
            {"Ojos", nullptr},
            {"Color", json::object()},
            {"Cejas", 99.5},
            {"Boca", true},
            {"Patron", json::array()},
            {"Nariz", 1e12},
            {"PetName", 7}});
  EXPECT_EQ(Picture("PetHead"), "petHead1");
  EXPECT_EQ(Picture("PetFace/PetEar"), "petEar1");
  // Eyes fall back to style 3, unlike the head, ears, mouth and brows, which fall back to 1.
  EXPECT_EQ(Picture("PetFace/PetEyeLeft"), "petEyes3");
  EXPECT_EQ(Picture("PetFace/PetMouth"), "petMouth1");
  EXPECT_EQ(Picture("PetFace/PetEyebrowIzq"), "petEyebrow1");
  // Drawing isn't enough: a tap must still reach the progress, which shows that the screen
  // finished setting up after the bad values.
  Press("TabEars");
  Press("ear3");
  EXPECT_EQ(loader().Progreso.Orejas, 3);
}

TEST_F(StylistLoader, AMakeUpKitInTheBagOrRooms1To27OpensItsGroup) {
  struct Case {
    json where;
    bool open;
  };
  // The kit counts in the bag and up to room 27, but not in room 28 or among the clothes. The
  // number written as text doesn't count either, though other fields, such as the colour, do
  // accept text.
  const Case cases[] = {
      {{{"misItems", {5, kHalloweenMakeUpKit}}}, true},
      {{{"room27Items", {kHalloweenMakeUpKit}}}, true},
      {{{"room28Items", {kHalloweenMakeUpKit}}}, false},
      {{{"miRopa", {kHalloweenMakeUpKit}}}, false},
      {{{"misItems", {std::to_string(kHalloweenMakeUpKit)}}}, false},  // not an item number
  };
  for (const Case& c : cases) {
    OpenWith(c.where);
    // An empty list would let the loop below pass without checking a button.
    ASSERT_FALSE(loader().HalloweenFeatures.empty());
    for (const auto& button : loader().HalloweenFeatures) {
      EXPECT_EQ(button->interactable(), c.open) << c.where.dump();
      const auto* lock =
          button->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<engine::Image>();
      // Both sides are truth values: the picture must be the lock icon when the group is closed
      // and something else when it is open.
      EXPECT_EQ(lock->sprite() == loader().lockIcon, !c.open) << c.where.dump();
    }
    // The Halloween kit opens its own group; the rainbow buttons stay closed in all five cases.
    for (const auto& button : loader().RainbowFeatures) EXPECT_FALSE(button->interactable());
  }
}

TEST_F(StylistLoader, APaletteColourTintsThePartIconsAndAPackedOneTheBodyOnly) {
  OpenWith({{"Color", 16}});
  const auto* parts = runtime_->FindObjectOfType<PetParts>();
  const auto* icon = Find("Icon", "head3")->GetComponent<engine::Image>();
  EXPECT_EQ(icon->color(), *parts->BodyColour(16));
  OpenWith({{"Color", -271426}});
  // Looked up again because OpenWith has opened the scene anew, and the earlier pointer belongs to
  // the previous one. White means the icon is drawn untinted.
  icon = Find("Icon", "head3")->GetComponent<engine::Image>();
  EXPECT_EQ(icon->color(), engine::Color::White());
}

TEST_F(StylistLoader, ADeviceWithoutAReadableSaveGoesToTheTitleAndKeepsWhatItHolds) {
  // The last text is encrypted with the game's own key, so it can be decrypted and fails later,
  // when it is parsed as JSON. This way both stages of reading are covered.
  for (const std::string& stored : {std::string(), std::string("0123456789abcdef"),
                                    EncryptToHexText("not json", GameSettings::DataKey())}) {
    StoreSaveText(stored);
    Open(50);
    // The extra frames let the change to the title scene take effect before the active scene is
    // asked for.
    runtime_->RunFrames(2);
    EXPECT_EQ(runtime_->ActiveScene().name(), scenes::kMainTitle) << stored;
    // The stored text must be exactly what was there before: a failed load may not write a fresh
    // save over data that might still be recovered.
    EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), stored);
  }
}

}  // namespace
}  // namespace game
