// The pet creator as a new player uses it: part buttons change the record and the preview, the tabs
// show one section at a time, the name check opens its panels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>
#include "engine/assets/resources.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_services.h"
#include "tests/support/source_files.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/pet/creator/feature_tabs.h"
#include "game/pet/creator/pet_customization.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

// Runs the real creator scene in a runtime with no render backend and uses it through its buttons.
// SetUp starts the services on an empty temporary folder, installs the game, loads the scene and
// finds the PetCustomization whose record the tests read. Press fires a button and runs a frame,
// after which Shown and the record tell what changed. Refused input is given to the setters
// directly, and the reply check at the end needs no scene at all.
class PetCreatorSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAsNewProcess();
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing it first clears what an earlier process with the same id may have left.
    root_ = std::filesystem::temp_directory_path() / ("pethouse-creator-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    InstallGame(runtime_, nullptr);
    // The user name is set before the scene loads, and the upload form is later expected to carry
    // it exactly as typed here.
    GameManager::Current().username = "NewPlayer";
    runtime_.LoadScene(scenes::kPetCreator);
    runtime_.RunFrames(3);
    creator_ = engine::FindObjectOfType<PetCustomization>();
    // A fatal failure in SetUp makes the framework skip the test body, so tests can use creator_
    // without checking it.
    ASSERT_NE(creator_, nullptr);
  }
  void TearDown() override {
    // The services are stopped before their folder is deleted, so they are not left running on a
    // removed folder.
    StopServices();
    std::filesystem::remove_all(root_);
    ResetAsNewProcess();
  }

  // The click event is invoked directly, so the button's place on screen plays no part, but its
  // section must be open or the check for active objects fails. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  void Press(const char* name) {
    engine::GameObject* object = runtime_.Find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(object->activeInHierarchy()) << name;
    object->GetComponent<engine::Button>()->onClick().Invoke();
    runtime_.RunFrames(1);
  }
  // An object under a hidden parent counts as hidden. So does a name that is not found, which
  // means a false answer alone does not prove that the object exists.
  bool Shown(const char* name) {
    engine::GameObject* object = runtime_.Find(name);
    return object && object->activeInHierarchy();
  }
  // An empty link gives a null picture, so pictures can be compared without checking the link
  // first.
  std::shared_ptr<engine::Sprite> Picture(const engine::Ref<engine::SpriteRenderer>& link) {
    return link ? link->sprite() : nullptr;
  }

  std::filesystem::path root_;
  engine::Runtime runtime_;
  PetCustomization* creator_ = nullptr;
};

TEST_F(PetCreatorSceneTest, OpensWithTheStarterLookMaleAndTheHeadSection) {
  const SAVEDATA& r = creator_->Progreso;
  EXPECT_EQ(r.Cabeza, 1);
  EXPECT_EQ(r.Ojos, 3);
  EXPECT_EQ(r.Color, 3);
  EXPECT_TRUE(r.Genero);
  EXPECT_EQ(r.rooms[0].Items.size(), 12u);
  EXPECT_TRUE(Shown("HeadSection"));
  EXPECT_FALSE(Shown("EyeSection"));
  auto* headTab = runtime_.FindWithTag("baseTab1")->GetComponent<engine::Image>();
  auto* eyeTab = runtime_.FindWithTag("baseTab3")->GetComponent<engine::Image>();
  // The tab of the open section is tinted, while the eye tab keeps plain white.
  EXPECT_EQ(headTab->color(), (engine::Color{0.682f, 0.588f, 0.537f, 1}));
  EXPECT_EQ(eyeTab->color(), engine::Color::White());
}

TEST_F(PetCreatorSceneTest, PartButtonsStoreTheirNumberAndRedrawThePreview) {
  const PetFigureLinks& links = creator_->preview->reader.links;
  // Holding the shared pointer keeps the old picture alive, so a new one can't take its address
  // and compare equal by chance.
  const auto headBefore = Picture(links.petHead);
  Press("head7");
  EXPECT_EQ(creator_->Progreso.Cabeza, 7);
  EXPECT_NE(Picture(links.petHead), headBefore);
  // The tab has to come first: Press refuses a button whose section is hidden, and only one
  // section is open at a time.
  Press("TabEyes");
  EXPECT_TRUE(Shown("EyeSection"));
  EXPECT_FALSE(Shown("HeadSection"));
  Press("eyes53");
  // Two choices in a row show that the later one replaces the earlier: 53, then 12.
  Press("eyes12");
  EXPECT_EQ(creator_->Progreso.Ojos, 12);
  Press("TabMouth");
  Press("petMouth45");
  EXPECT_EQ(creator_->Progreso.Boca, 45);
  Press("TabPattern");
  Press("patron0");
  EXPECT_EQ(creator_->Progreso.Patron, 0);
  // The colour is stored as its palette number, which for lightGreen is 11.
  Press("lightGreen");
  EXPECT_EQ(creator_->Progreso.Color, 11);
  Press("GeneroFemenino");
  EXPECT_FALSE(creator_->Progreso.Genero);
  Press("GeneroMasculino");
  EXPECT_TRUE(creator_->Progreso.Genero);
  EXPECT_EQ(runtime_.Find("GeneroMasculino")->GetComponent<engine::Image>()->sprite(),
            creator_->GeneroMasculinoActivado);
}

TEST_F(PetCreatorSceneTest, RefusedStyleNamesAndTabArgumentsChangeNothing) {
  // A copy, not a reference. With a reference the comparison after the setters would hold the
  // record against itself and pass whatever they changed.
  const SAVEDATA before = creator_->Progreso;
  for (const char* style : {"head21", "Head3", "head03"}) creator_->ChangeHead(style);
  creator_->ChangeEyes("eyes25");
  creator_->ChangeMouth("petMouth21");
  creator_->ChangeNose("nose0");
  creator_->ChangeEyebrow("eyebrow0");
  creator_->CambiarPatron("patron21");
  creator_->ChangeColor("black1");
  EXPECT_EQ(creator_->Progreso, before);
  // Cabeza is not an argument the tabs accept, so the head section open since the start has to
  // stay.
  engine::FindObjectOfType<SeccionesMascota>()->SeccionesControllerEnable("Cabeza");
  runtime_.RunFrames(1);
  EXPECT_TRUE(Shown("HeadSection"));
}

TEST_F(PetCreatorSceneTest, NameCheckShowsTheEmptyNamePanelOrTheConfirmation) {
  Press("BotonCrear");
  EXPECT_TRUE(Shown("PanelNombreVacio"));
  EXPECT_TRUE(Shown("IMGB"));
  Press("BotonCerrar");
  EXPECT_FALSE(Shown("PanelNombreVacio"));
  auto* field = runtime_.Find("InputNombreMascota")->GetComponent<engine::InputField>();
  for (const char* refused : {"Two Words", "a|b", "a;b"}) {
    field->SetText(refused);
    Press("BotonCrear");
    EXPECT_TRUE(Shown("PanelNombreVacio")) << refused;
    // The panel is closed in each round. Left open, it would make the check for the next name pass
    // without that name being refused.
    creator_->CierraPanelEmptyName();
  }
  field->SetText("قطة");
  // Setting the field's text is enough to update NombreMascota; no button press comes between.
  EXPECT_EQ(creator_->NombreMascota, "قطة");
  Press("BotonCrear");
  EXPECT_TRUE(Shown("PanelMascotaConfirmacion"));
  EXPECT_FALSE(Shown("PanelNombreVacio"));
  Press("BotonCancelar");
  EXPECT_FALSE(Shown("PanelMascotaConfirmacion"));
  EXPECT_FALSE(Shown("IMGB"));
}

TEST_F(PetCreatorSceneTest, SceneStarterValuesAreThoseOfTheContent) {
  // The scene's values are held against the content file, so changing a starter value in just one
  // of the two places fails here.
  const auto content =
      nlohmann::json::parse(engine::testing::ReadSourceFile("content/items/data_values.json"));
  const DataValues* values = engine::FindObjectOfType<DataValues>();
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->starterCoins, content["starterCoins"]);
  EXPECT_EQ(values->starterPremiumCoins, content["starterPremiumCoins"]);
  EXPECT_EQ(values->starterRoomItems, content["starterRoomItems"].get<std::vector<int>>());
  EXPECT_EQ(values->miStarterInventoryItems, content["miStarterInventoryItems"].get<std::vector<int>>());
  EXPECT_EQ(values->miStarterInventoryFood, content["miStarterInventoryFood"].get<std::vector<int>>());
  EXPECT_EQ(values->miStarterInventoryClothes, content["miStarterInventoryClothes"].get<std::vector<int>>());
}

TEST_F(PetCreatorSceneTest, PetUploadFormCarriesTheLookInItsFieldOrder) {
  Press("TabEyes");
  Press("eyes53");
  Press("GeneroFemenino");
  creator_->RecibirNombreMascota("Pip");
  const engine::FormFields form = creator_->PetUploadForm("token");
  // The comparison covers order as well as values. The lashes follow the eyes, so both carry 53,
  // and the gender is sent as the words True or False. Unlike in the save, the user name keeps its
  // capitals.
  const engine::FormFields expected = {
      {"hash", "token"},     {"cabezaPost", "1"}, {"bocaPost", "1"},       {"ojoPost", "53"},
      {"pestanaPost", "53"}, {"cejaPost", "1"},   {"generoPost", "False"}, {"colorPost", "3"},
      {"orejaPost", "1"},    {"patronPost", "0"}, {"narizPost", "1"},      {"usernamePost", "NewPlayer"},
      {"nombrePost", "Pip"}};
  EXPECT_EQ(form, expected);
  Press("GeneroMasculino");
  // Index 6 is the place of generoPost in the list above and must move with it if fields are added
  // before.
  EXPECT_EQ(creator_->PetUploadForm("token")[6].second, "True");
}

// The reply check is called without an object, so this test does without the scene fixture and its
// start-up.
TEST(PetCreationReplyTest, RefusalWordsAndAnEmptyBodyAreNoSuccess) {
  for (const char* body : {"", "error", "Ocurrio un error"})
    EXPECT_FALSE(PetCustomization::IsCreationAccepted(body));
  for (const char* body : {"OK", "1"}) EXPECT_TRUE(PetCustomization::IsCreationAccepted(body));
}

}  // namespace
}  // namespace game
