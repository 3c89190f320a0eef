// The pet look readers on a real figure from content: each step's case table, the eye style table,
// the visited reader's records and tolerance of a broken visited save, and the face layout flags.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/eye_styles.h"
#include "game/pet/look/face_layout.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

using nlohmann::json;

// Draws pet figures from small JSON saves and compares the pictures, colours and places on them
// with what each save value should give. The scene holds the parts catalogue, the player's pet and
// a visited pet, a reader for each and the house's look component. Own and Visited swap in a new
// save and run the whole reading at once, so one test can walk a table of values on the same
// figure. A part the reader doesn't touch keeps its state from the row before, which is why
// several tests reset colours or places first and others rely on what remained.
class PetLookReaderTest : public ::testing::Test {
 protected:
  // The settings are in place before the game is installed. The four account names listed here
  // decide who may wear eye style 71, and the tests for that style depend on both the names and
  // their order.
  void SetUp() override {
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    GameSettings::Set(engine::Settings::FromJson(R"({"privilegedAccountNames":"Ann,Bo,Cy,Dee"})"));
    InstallGame(runtime_, nullptr);
    runtime_.RegisterScene("Stage", [](engine::Scene& scene) {
      scene.CreateObject("PetParts").AddComponent<PetParts>();
      if (auto* own = MakePetFigure("Mascota", {0, 0, 0})) own->SetTag("Mascota");
      if (auto* visited = MakePetFigure("MascotaForanea", {3, 0, 0})) visited->SetTag("MascotaForanea");
      scene.CreateObject("LeerMascota").AddComponent<LeerMascota>();
      scene.CreateObject("LeerMascotaForanea").AddComponent<LeerMascotaForanea>();
      scene.CreateObject("DataInicialization").AddComponent<HousePetLook>();
    });
    runtime_.LoadScene("Stage");
    runtime_.RunFrames(2);  // built at the end of the first frame, started in the second
    parts_ = runtime_.FindObjectOfType<PetParts>();
    ASSERT_NE(parts_, nullptr);
    ASSERT_NE(runtime_.FindWithTag("Mascota"), nullptr);
  }
  // The resource folder, the picture cache and the run state outlive the runtime, so they are put
  // back for the next test.
  void TearDown() override {
    engine::assets::Resources::Reset();
    engine::Pictures::ClearCache();
    ResetRunState();
  }

  // The player's reader, all steps, from `save`.
  PetLookReader& Own(const json& save) {
    // The values object is built from a raw pointer, so the tree is held in a member that lives on
    // after this call. The next Own or Visited replaces it and gives its reader a new source
    // before reading.
    tree_ = std::make_shared<json>(save);
    auto* reader = runtime_.FindObjectOfType<LeerMascota>();
    reader->SetSource(std::make_shared<TreeLookValues>(tree_.get()), parts_);
    reader->reader.ReadAll();
    return reader->reader;
  }
  // Returns the component itself, because the visited reader also notes the chosen sprites in
  // mascotaForanea, which tests read besides the figure.
  LeerMascotaForanea& Visited(const json& save) {
    tree_ = std::make_shared<json>(save);
    auto* reader = runtime_.FindObjectOfType<LeerMascotaForanea>();
    reader->SetValues(std::make_shared<TreeLookValues>(tree_.get()));
    reader->LeeMascotaForanea();
    return *reader;
  }
  // An empty text stands for no renderer as well as for no sprite, so "" in the case tables means
  // that nothing is drawn there. The tagged figure itself has to exist.
  std::string Shown(const char* tag, const char* path) {
    auto* r = FigureRenderer(*runtime_.FindWithTag(tag), path);
    return r && r->sprite() ? r->sprite()->name() : "";
  }
  engine::Color ColourOf(const char* tag, const char* path) {
    return FigureRenderer(*runtime_.FindWithTag(tag), path)->color();
  }
  engine::Transform& Part(const char* path) {
    return *runtime_.FindWithTag("Mascota")->transform().Find(path);
  }

  engine::Runtime runtime_;
  PetParts* parts_ = nullptr;
  std::shared_ptr<json> tree_;
};

// The tolerance is below one byte step, 1/255 or about 0.004, so a colour that is off by one in
// any channel still fails.
bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f &&
         std::abs(a.a - b.a) < 0.002f;
}

// Pins the counts of declared fields and a few sample entries, so a field lost from the catalogue
// or tied to the wrong picture is noticed here before it shows as a wrong face.
TEST_F(PetLookReaderTest, CatalogueHoldsThePaletteAndEveryDeclaredField) {
  EXPECT_EQ(PetParts::SpriteFields().size(), 344u);
  EXPECT_EQ(PetParts::PlacementPairs().size(), 422u);
  EXPECT_TRUE(Near(*parts_->BodyColour(2), {0.624f, 0.624f, 0.624f, 1}));  // grey, never black2
  EXPECT_TRUE(Near(*parts_->BodyColour(25), parts_->brightred));
  EXPECT_FALSE(parts_->BodyColour(26));
  EXPECT_TRUE(Near(parts_->cejaBlue, engine::Color::FromBytes(45, 62, 92)));
  // Each ear has a picture of its own, 16 to 20 as well: what the creator shows is what the house draws.
  for (const char* ear : {"ear14", "ear16", "ear20"})
    EXPECT_EQ(parts_->Sprite(ear)->name(), "petEar" + std::string(ear + 3));
  EXPECT_EQ(parts_->Sprite("eyebrow32x")->name(), "petEyebrow32x");
  EXPECT_EQ(parts_->Sprite("mouth1"), nullptr);  // supplied by the scene
  EXPECT_EQ(parts_->Sprite("eye60"), nullptr);   // not declared
  EXPECT_EQ(*parts_->Placement("mouth17Pos"), (engine::Vector2{0.8f, -5.03f}));
  EXPECT_EQ(*parts_->Placement("eye9scaleL"), (engine::Vector2{16, 16}));
  EXPECT_EQ(*parts_->Placement("eye51PosL"), (engine::Vector2{-9.689f, -3.295f}));
  EXPECT_EQ(*parts_->Placement("eye8PosL"), (engine::Vector2{}));  // left to the scene
  // 25 of the 344 declared fields are expected to be empty, which leaves 319 with a picture.
  int filled = 0;
  for (const auto& field : PetParts::SpriteFields()) filled += parts_->Sprite(field) != nullptr;
  EXPECT_EQ(filled, 344 - 22 - 3);  // every loaded field found its picture
}

TEST_F(PetLookReaderTest, BodyColourByPaletteOrPackedValue) {
  const engine::Color start{0.5f, 0.5f, 0.5f, 1};
  // Numbers up to 25 pick from the palette and 26 is already a packed colour, blue 26. Negative
  // values are packed too: the low 24 bits of -271426 are 0xFBDBBE, that is 251, 219, 190. Whole
  // numbers written as text count as well. A bool, an array, a fraction type such as 5.0, a word,
  // or 4294967296, which doesn't fit in 32 bits, leaves the colour as it was.
  const std::pair<json, engine::Color> cases[] = {
      {25, parts_->brightred},
      {"5", parts_->orange},
      {26, engine::Color::FromBytes(0, 0, 26)},
      {0, engine::Color::Black()},
      {-271426, engine::Color::FromBytes(251, 219, 190)},
      {"-271426", engine::Color::FromBytes(251, 219, 190)},
      {true, start},
      {json::array({1}), start},
      {5.0, start},
      {"pink", start},
      {4294967296LL, start},
  };
  for (const auto& [value, expected] : cases) {
    // Both body parts go back to a neutral grey, or a value that is ignored would show the colour
    // of the row before.
    for (const char* body : {"PetTop", "PetHead"})
      FigureRenderer(*runtime_.FindWithTag("Mascota"), body)->SetColor(start);
    Own({{"Color", value}});
    EXPECT_TRUE(Near(ColourOf("Mascota", "PetTop"), expected)) << value.dump();
    EXPECT_TRUE(Near(ColourOf("Mascota", "PetHead"), ColourOf("Mascota", "PetTop")));
  }
}

TEST_F(PetLookReaderTest, HeadEarsMouthPatternAndNoseByTheirNumbers) {
  struct Case {
    const char* key;
    json value;
    const char* path;
    const char* picture;
  };
  // A number outside a part's range falls back to picture 1, as head 22 and ear 21 do. Text must
  // be written plainly: "9" is read, but "05" and " 5" fall back. Pattern 31 and nose 0 draw
  // nothing at all, while mouths 35 and 60 come out empty only because the fallback mouth1 has no
  // picture yet.
  const Case cases[] = {
      {"Cabeza", 20, "PetHead", "petHead20"},
      {"Cabeza", 0, "PetHead", "petHead1"},
      {"Cabeza", 22, "PetHead", "petHead1"},
      {"Cabeza", "05", "PetHead", "petHead1"},
      {"Cabeza", " 5", "PetHead", "petHead1"},
      {"Orejas", 16, "PetFace/PetEar", "petEar16"},
      {"Orejas", 20, "PetFace/PetEar", "petEar20"},
      {"Orejas", 21, "PetFace/PetEar", "petEar1"},
      {"Orejas", 15, "PetFace/PetEar", "petEar15"},
      {"Orejas", "9", "PetFace/PetEar", "petEar9"},
      {"Boca", 59, "PetFace/PetMouth", "petMouth59"},
      {"Boca", 35, "PetFace/PetMouth", ""},
      {"Boca", 60, "PetFace/PetMouth", ""},
      {"Patron", 31, "PetFace/PetFaceFill", ""},
      {"Patron", 38, "PetFace/PetFaceFill", "patron1"},
      {"Patron", 12, "PetFace/PetFaceFill", "patron12"},
      {"Nariz", 0, "PetFace/PetNose", ""},
      {"Nariz", 35, "PetFace/PetNose", "petNose1"},
      {"Nariz", 21, "PetFace/PetNose", "petNose21"},
  };
  for (const Case& c : cases) {
    Own({{c.key, c.value}});
    EXPECT_EQ(Shown("Mascota", c.path), c.picture) << c.key << " " << c.value.dump();
  }
  // Once mouth1 has a picture, the same mouth 35 shows it, so the empty result in the table came
  // from the fallback and not from a cleared mouth.
  parts_->SetSprite("mouth1", engine::Pictures::LoadSprite("Pet Parts/petMouth1"));
  Own({{"Boca", 35}});
  EXPECT_EQ(Shown("Mascota", "PetFace/PetMouth"), "petMouth1");
}

TEST_F(PetLookReaderTest, FixedPlacementsOfHead21Patterns32To37AndNoses31And32) {
  // The figure is moved away from the origin to tell world places from local ones. Head 21 lands
  // at the same world point (-0.0128, 1.131) although the figure stands at (2, 1), whereas the
  // pattern and the nose are placed relative to their parent.
  runtime_.FindWithTag("Mascota")->transform().SetPosition({2, 1, 0});
  Own({{"Cabeza", 21}, {"Patron", 33}, {"Nariz", 31}});
  EXPECT_NEAR(Part("PetHead").position().x, -0.0128f, 1e-5);
  EXPECT_NEAR(Part("PetHead").position().y, 1.131f, 1e-5);
  EXPECT_EQ(Part("PetFace/PetFaceFill").localPosition(), (engine::Vector3{0.06f, -0.83f, 0}));
  EXPECT_EQ(Part("PetFace/PetNose").localScale().x, 0.9439912f);
  const engine::Vector3 nose = Part("PetFace/PetNose").localPosition();
  Own({{"Nariz", 30}});
  EXPECT_EQ(Part("PetFace/PetNose").localPosition(), nose);  // a redraw keeps the earlier place
}

TEST_F(PetLookReaderTest, BrowsAndTheirTint) {
  const engine::Color plain{1, 1, 1, 1};
  struct Case {
    json brow;
    const char* left;
    const char* right;
    bool tinted;
  };
  // Brows 26 and 32 take the tint while 25 and the fallback brow 1 keep their own colour. Brow 32
  // also has a separate picture for the right side.
  const Case cases[] = {{32, "petEyebrow32", "petEyebrow32x", true},
                        {26, "petEyebrow26", "petEyebrow26", true},
                        {25, "petEyebrow25", "petEyebrow25", false},
                        {33, "petEyebrow1", "petEyebrow1", false},
                        {json(), "petEyebrow1", "petEyebrow1", false}};
  for (const Case& c : cases) {
    // A tint stays on the renderer until something overwrites it, so the brows are made white
    // before each row.
    for (const char* side : {"PetFace/PetEyebrowIzq", "PetFace/PetEyebrowDer"})
      FigureRenderer(*runtime_.FindWithTag("Mascota"), side)->SetColor(plain);
    Own({{"Cejas", c.brow}, {"colorCeja", -13434880}});
    EXPECT_EQ(Shown("Mascota", "PetFace/PetEyebrowIzq"), c.left) << c.brow.dump();
    EXPECT_EQ(Shown("Mascota", "PetFace/PetEyebrowDer"), c.right) << c.brow.dump();
    // The low 24 bits of -13434880 are 0x330000, which gives red 0x33 with no green or blue.
    const engine::Color expected = c.tinted ? engine::Color::FromBytes(0x33, 0, 0) : plain;
    EXPECT_TRUE(Near(ColourOf("Mascota", "PetFace/PetEyebrowDer"), expected)) << c.brow.dump();
  }
  Own({{"Cejas", 30}, {"colorCeja", "dark"}});  // an unreadable tint leaves the brows as they are
  EXPECT_TRUE(Near(ColourOf("Mascota", "PetFace/PetEyebrowIzq"), plain));
}

TEST_F(PetLookReaderTest, EyeStyleRows) {
  struct Case {
    json style;
    const char* left;
    const char* right;
    const char* lash;
  };
  // Unknown numbers, gaps such as 38, and badly typed or badly written values all give style 3
  // with lash 2. Some styles borrow: 60 draws the eyes of 56 with its own lash, and 70 uses lash
  // 69. Styles 21 and 27 have no lash, so an earlier lash must be cleared. Style 56 has a second
  // picture for the right eye.
  const Case cases[] = {
      {3, "petEyes3", "petEyes3", "slash2"},       {0, "petEyes3", "petEyes3", "slash2"},
      {38, "petEyes3", "petEyes3", "slash2"},      {72, "petEyes3", "petEyes3", "slash2"},
      {-1, "petEyes3", "petEyes3", "slash2"},      {"", "petEyes3", "petEyes3", "slash2"},
      {"053", "petEyes3", "petEyes3", "slash2"},   {53.0, "petEyes3", "petEyes3", "slash2"},
      {json(), "petEyes3", "petEyes3", "slash2"},  {2, "petEyes2", "petEyes2", "slash3"},
      {21, "petEyes21", "petEyes21", ""},          {27, "petEyes27", "petEyes27", ""},
      {56, "petEyes56", "petEyes56x", "slash55"},  {60, "petEyes56", "petEyes56x", "slash60"},
      {"45", "petEyes45", "petEyes45", "slash45"}, {70, "petEyes70", "petEyes70", "slash69"},
      {71, "petEyes3", "petEyes3", "slash2"},  // no listed account
  };
  for (const Case& c : cases) {
    Own({{"Ojos", c.style}});
    EXPECT_EQ(Shown("Mascota", "PetFace/PetEyeLeft"), c.left) << c.style.dump();
    EXPECT_EQ(Shown("Mascota", "PetFace/PetEyeRight"), c.right) << c.style.dump();
    EXPECT_EQ(Shown("Mascota", "PetFace/PetEyelashLeft"), c.lash) << c.style.dump();
    EXPECT_EQ(Shown("Mascota", "PetFace/PetEyelashRight"), c.lash) << c.style.dump();
  }
}

TEST_F(PetLookReaderTest, MakeUpRowsMoveTheFaceAndTuneTheFollowFallbackLeavesThem) {
  // Taken by reference, so the checks further down see the limit and factor as each later reading
  // leaves them.
  auto& follow = *Part("PetFace/PetEyeLeft").gameObject().GetComponent<EyeMouseFollow>();
  Own({{"Ojos", 53}});
  EXPECT_EQ(Part("PetFace/CentroOjoIzq").localPosition(), (engine::Vector3{-0.68f, -0.39f, 0}));
  EXPECT_EQ(follow.limit, 0.04f);
  EXPECT_EQ(follow.factor, 95.0f);
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyelashLeftUp"), "lashes53");
  // Style 64 places only its upper lashes. The eye centre and the follow factor are still those of
  // style 53, so this step depends on the one before it.
  Own({{"Ojos", 64}});  // upper lashes only
  EXPECT_EQ(Part("PetFace/CentroOjoIzq").localPosition(), (engine::Vector3{-0.68f, -0.39f, 0}));
  EXPECT_EQ(Part("PetFace/PetEyelashLeftUp").localPosition(), (engine::Vector3{-0.758f, -0.399f, 0}));
  EXPECT_EQ(follow.factor, 95.0f);
  Own({{"Ojos", 62}});
  // A negative x scale mirrors the left lash.
  EXPECT_LT(Part("PetFace/PetEyelashLeft").localScale().x, 0);
  // Style 99 isn't in the table. The fallback leaves the upper lashes alone, so those of style 62
  // are still shown.
  Own({{"Ojos", 99}});
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyelashLeftUp"), "lashes62");
  EXPECT_EQ(follow.limit, 0.05f);
}

TEST_F(PetLookReaderTest, Style71OnlyForListedAccountsWrittenExactly) {
  // "Bo" is on the list and gets the style; "bo" below does not, as the case of the letters
  // counts.
  Own({{"Ojos", 71}, {"username", "Bo"}});
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyeLeft"), "petEyes71");
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyelashLeftUp"), "lashes71");
  auto& follow = *Part("PetFace/PetEyeRight").gameObject().GetComponent<EyeMouseFollow>();
  // With a limit of 0 the eye can't leave its centre, so even a far target such as (5, 5) gives
  // the centre's own position.
  EXPECT_EQ(follow.limit, 0);
  EXPECT_EQ(follow.FollowPoint({5, 5, 0}), Part("PetFace/CentroOjoDer").position());
  Own({{"Ojos", 71}, {"username", "bo"}});
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyeLeft"), "petEyes3");
}

TEST_F(PetLookReaderTest, VisitedReaderRecordsItsFaceAndTestsTheVisitedAccount) {
  // The low 24 bits of -16777216 are all zero, so this packed tint is black.
  auto& visited = Visited({{"Ojos", 56}, {"Boca", 35}, {"Cejas", 32}, {"colorCeja", -16777216}});
  EXPECT_EQ(visited.mascotaForanea->spriteOjoActual->name(), "petEyes56");
  EXPECT_EQ(visited.mascotaForanea->spriteOjoActual2->name(), "petEyes56x");
  EXPECT_EQ(visited.mascotaForanea->spriteBocaActual, nullptr);  // mouth1 is the scene's, not supplied here
  EXPECT_EQ(Shown("MascotaForanea", "PetFace/PetEyebrowDer"), "petEyebrow32x");
  EXPECT_TRUE(Near(ColourOf("MascotaForanea", "PetFace/PetEyebrowIzq"), engine::Color::Black()));
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyeLeft"), "petEyes1");  // the own pet is untouched

  struct Case {
    const char* visitedAccount;
    std::optional<std::string> requestedFor;
    const char* eye;
  };
  // Ann is recognised by the user name inside the visited save, Dee by the account the visit was
  // asked for. So a save of "Dee" with no requested account falls back to style 3, while a save of
  // "Zed" requested as "Dee" gets style 71, and "Zed" requested as "Ann" does not.
  const Case cases[] = {{"Ann", std::nullopt, "petEyes71"},
                        {"Dee", std::nullopt, "petEyes3"},  // the last name goes by the visit's account
                        {"Zed", "Dee", "petEyes71"},
                        {"Zed", "Ann", "petEyes3"}};
  for (const Case& c : cases) {
    // Set in every round, to nothing as well, so the account requested in one case doesn't carry
    // over to the next.
    GameManager::Current().visitedFriendUsername = c.requestedFor;
    auto& v = Visited({{"Ojos", 71}, {"username", c.visitedAccount}});
    EXPECT_EQ(v.mascotaForanea->spriteOjoActual->name(), c.eye) << c.visitedAccount;
  }
}

TEST_F(PetLookReaderTest, BrokenVisitedSaveDrawsFallbacksAndNeverThrows) {
  // Values of the wrong type, out of range or too large for 32 bits are each treated like an
  // absent key. Even 21.0 isn't taken for head 21, and an array holding a listed name doesn't
  // count as that name.
  const json broken[] = {
      json::object(),
      {{"Color", json::object()},
       {"Cabeza", json::array()},
       {"Orejas", nullptr},
       {"Ojos", true},
       {"Boca", -5},
       {"Cejas", "x"},
       {"colorCeja", 1e40},
       {"Patron", 99999999999LL},
       {"Nariz", 1.5}},
      {{"Color", "99999999999"}, {"Cabeza", 21.0}, {"Ojos", 71}, {"username", json::array({"Ann"})}},
  };
  for (const json& save : broken) {
    EXPECT_NO_THROW(Visited(save)) << save.dump();
    EXPECT_EQ(Shown("MascotaForanea", "PetHead"), "petHead1") << save.dump();
    EXPECT_EQ(Shown("MascotaForanea", "PetFace/PetEyeLeft"), "petEyes3") << save.dump();
    // An unreadable or absent nose gives nose 1, unlike the number 0, which draws no nose.
    EXPECT_EQ(Shown("MascotaForanea", "PetFace/PetNose"), "petNose1") << save.dump();
    EXPECT_EQ(Shown("MascotaForanea", "PetFace/PetEyebrowIzq"), "petEyebrow1") << save.dump();
  }
  auto* reader = runtime_.FindObjectOfType<LeerMascotaForanea>();
  // A reader without any values has to return quietly too.
  reader->SetValues(nullptr);
  EXPECT_NO_THROW(reader->LeeMascotaForanea());
}

TEST_F(PetLookReaderTest, NewerPartSetsByPictureName) {
  // Eyes turn newer from 53 on, and a trailing x doesn't matter. Mouths and noses have no single
  // threshold: mouths 11 and 17 are newer, 18 is not and 51 is again, while nose 16 is newer and
  // 30 is not.
  EXPECT_FALSE(IsNewerEye("petEyes52"));
  EXPECT_TRUE(IsNewerEye("petEyes53"));
  EXPECT_TRUE(IsNewerEye("petEyes56x"));
  EXPECT_FALSE(IsNewerMouth("petMouth10"));
  EXPECT_TRUE(IsNewerMouth("petMouth11"));
  EXPECT_TRUE(IsNewerMouth("petMouth17"));
  EXPECT_FALSE(IsNewerMouth("petMouth18"));
  EXPECT_TRUE(IsNewerMouth("petMouth51"));
  EXPECT_FALSE(IsNewerNose("petNose30"));
  EXPECT_TRUE(IsNewerNose("petNose16"));
  EXPECT_TRUE(IsNewerNose(""));  // no nose picture
}

TEST_F(PetLookReaderTest, SecondLayoutForEachFlagCombination) {
  const engine::Vector3 secondEye{-0.7107201f, -0.3879918f, 0}, secondMouth{0.015f, -0.873f, 0};
  const engine::Vector3 secondBrow{-0.689f, 0.188f, 0};
  struct Case {
    bool eyesNewer, mouthNewer, noseNewer;
  };
  for (int bits = 0; bits < 8; ++bits) {
    // Each bit stands for one newer part. With bits = 5, for example, the eyes and the nose are
    // newer, so the eyes stay at zero and the mouth alone of the two takes its second place.
    const Case c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    Own({{"Ojos", 1}, {"Boca", c.mouthNewer ? 52 : 40}, {"Nariz", c.noseNewer ? 33 : 5}, {"Cejas", 4}});
    // Zeroed after the reading, so that whatever the reading placed can't be mistaken for the work
    // of the layout.
    Part("PetFace/PetEyeLeft").SetLocalPosition({});
    Part("PetFace/PetMouth").SetLocalPosition({});
    // The third flag turns the second layout on, and the last says that the eyes are newer. The
    // newness of the mouth comes from the picture shown, not from a flag.
    auto result = ApplyFaceLayout(*runtime_.FindWithTag("Mascota"), {true, true, true, c.eyesNewer});
    EXPECT_EQ(result.newer.mouth, c.mouthNewer);
    EXPECT_EQ(Part("PetFace/PetEyeLeft").localPosition(), c.eyesNewer ? engine::Vector3{} : secondEye)
        << bits;
    EXPECT_EQ(Part("PetFace/PetMouth").localPosition(), c.mouthNewer ? engine::Vector3{} : secondMouth)
        << bits;
    // The brow moves in all eight combinations, whatever else is newer.
    EXPECT_EQ(Part("PetFace/PetEyebrowIzq").localPosition(), secondBrow) << bits;
  }
  // Brow 10 checks the right side, which has a place of its own under the second layout.
  Own({{"Cejas", 10}});
  ApplyFaceLayout(*runtime_.FindWithTag("Mascota"), {true, true, true, false});
  EXPECT_EQ(Part("PetFace/PetEyebrowDer").localPosition(), (engine::Vector3{0.495f, 0.052f, 0}));
}

TEST_F(PetLookReaderTest, FaceLayoutNeedsBothKeysAndFallsBackToTheFirstLayout) {
  auto& figure = *runtime_.FindWithTag("Mascota");
  Own({{"Ojos", 1}, {"Boca", 40}, {"Nariz", 5}});
  Part("PetFace/PetMouth").SetLocalPosition({});
  // Without the keys the layout doesn't run at all; with only one of them, as in the next call, it
  // runs but moves nothing.
  EXPECT_FALSE(ApplyFaceLayout(figure, {false, false, true, false}).ran);
  EXPECT_TRUE(ApplyFaceLayout(figure, {true, false, true, false}).ran);  // classified, nothing moved
  EXPECT_EQ(Part("PetFace/PetMouth").localPosition(), (engine::Vector3{}));
  ApplyFaceLayout(figure, {true, true, false, false});  // second layout off: the first layout
  EXPECT_EQ(Part("PetFace/PetMouth").localPosition(), (engine::Vector3{0.015f, -0.85f, 0}));
  // Mouth 52 is newer, and with the second layout off one such part is enough to keep the whole
  // face still, so the zeroed mouth stays at zero.
  Own({{"Ojos", 1}, {"Boca", 52}, {"Nariz", 5}});
  Part("PetFace/PetMouth").SetLocalPosition({});
  ApplyFaceLayout(figure, {true, true, false, false});  // any newer part: nothing moves
  EXPECT_EQ(Part("PetFace/PetMouth").localPosition(), (engine::Vector3{}));
}

TEST_F(PetLookReaderTest, HouseStartDrawsThePetAndRecordsTheShownEyeSet) {
  auto* house = runtime_.FindObjectOfType<HousePetLook>();
  // The save says the eyes are not newer, but eye 54 is. The layout goes by the stored flag first,
  // and the record then takes on what is really shown, so the two checks on the eyes below don't
  // contradict each other.
  ASSERT_TRUE(house->LoadSave(R"({"Ojos":54,"Boca":52,"Nariz":2,"Anatomy2":true,"SLMUKOjos":false})"));
  house->CargaPartesCorporales();
  EXPECT_EQ(Shown("Mascota", "PetFace/PetEyeLeft"), "petEyes54");
  EXPECT_TRUE(house->Progreso.SLMUKOjos);  // this run's eyes are newer
  EXPECT_TRUE(house->SLMUKBoca);
  EXPECT_FALSE(house->SLMUKNariz);
  // Nose 2 isn't newer, so it moves to its second place, unlike mouth 52.
  EXPECT_EQ(Part("PetFace/PetNose").localPosition(), (engine::Vector3{0.009000037f, -0.5449999f, 0}));
  // The stored eye flag was off, so the eyes took the second layout over the make-up row.
  EXPECT_EQ(Part("PetFace/PetEyeLeft").localPosition(), (engine::Vector3{-0.7107201f, -0.3879918f, 0}));
  // The start-up runs the face layout a second time: nothing moves further.
  const engine::Vector3 mouth = Part("PetFace/PetMouth").localPosition();
  // The eye flag in the record has changed since the first run, so this run works from different
  // input and must still leave the mouth where it is.
  house->ChecaAnatomia();
  EXPECT_EQ(Part("PetFace/PetMouth").localPosition(), mouth);
  EXPECT_FALSE(house->LoadSave("not json"));
}

TEST_F(PetLookReaderTest, TheMouthIsReadAgainAFifthOfASecondLater) {
  auto* house = runtime_.FindObjectOfType<HousePetLook>();
  ASSERT_TRUE(house->LoadSave(R"({"Boca":44,"Anatomy2":true,"SLMUKOjos":false})"));
  house->CargaPartesCorporales();
  const engine::Vector3 placed = Part("PetFace/PetMouth").localPosition();
  auto* mouth = FigureRenderer(*runtime_.FindWithTag("Mascota"), "PetFace/PetMouth");
  // Another mouth is put on by hand to make the second reading visible.
  mouth->SetSprite(parts_->Sprite("mouth25"));
  runtime_.RunFrames(6);  // 0.1 s
  EXPECT_EQ(mouth->sprite()->name(), "petMouth25");
  // 15 frames make 0.25 s, past the fifth of a second, so the saved mouth 44 has replaced the one
  // put on by hand. At 0.1 s it had not yet. The repeated reading must not shift the place the
  // layout gave.
  runtime_.RunFrames(9);
  EXPECT_EQ(mouth->sprite()->name(), "petMouth44");
  EXPECT_EQ(Part("PetFace/PetMouth").localPosition(), placed);
}

}  // namespace
}  // namespace game
