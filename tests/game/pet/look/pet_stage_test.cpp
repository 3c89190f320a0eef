// The main room's stand-in as a returning player reaches it: the stored save's pet, in its look and
// outfit, with its name; a save that cannot be read shows the template pet and no name. The pet
// creator shows a new pet.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Enters game scenes with real services over a private temporary folder and reads the resulting
// objects instead of pixels. SetUp must start the services before a test stores a save, and the
// save must be stored before EnterRoom installs the game and loads the scene. Shown then gives the
// picture name on one part of the pet tagged "Mascota".
class RoomStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAsNewProcess();
    // The process number keeps test runs that go on at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("pethouse-petstage-" + std::to_string(::getpid()));
    // A run that ended before TearDown may have left a folder under the same number.
    std::filesystem::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
  }
  void TearDown() override {
    // The services stop before their folder is removed from under them.
    StopServices();
    std::filesystem::remove_all(root_);
    ResetAsNewProcess();
  }
  void EnterRoom(engine::Runtime& runtime) {
    InstallGame(runtime, nullptr);
    runtime.LoadScene("Room1");
    runtime.RunFrames(3);
  }
  // A part with no renderer or no sprite gives an empty string, but the pet itself must exist
  // because the lookup is dereferenced; callers assert that first.
  std::string Shown(engine::Runtime& runtime, const char* path) {
    auto* r = FigureRenderer(*runtime.FindWithTag("Mascota"), path);
    return r && r->sprite() ? r->sprite()->name() : "";
  }
  std::filesystem::path root_;
};

TEST_F(RoomStandInTest, ShowsTheStoredPetInItsLookWithItsName) {
  SAVEDATA save;
  save.PetName = "Bolt";
  save.Cabeza = 7;
  save.Ojos = 58;
  save.Boca = 44;
  save.Color = 14;
  // The save goes in as JSON, encrypted and written as hex text, with the key GameSettings holds
  // once the services have started.
  GameServices::Prefs().SetString("SaveData", EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
  engine::Runtime runtime;
  EnterRoom(runtime);
  ASSERT_NE(runtime.FindWithTag("Mascota"), nullptr);
  EXPECT_EQ(Shown(runtime, "PetHead"), "petHead7");
  EXPECT_EQ(Shown(runtime, "PetFace/PetEyeRight"), "petEyes58");
  EXPECT_EQ(Shown(runtime, "PetFace/PetMouth"), "petMouth44");
  // The save sets no lashes of its own: the upper lash picture follows the eye number, 58.
  EXPECT_EQ(Shown(runtime, "PetFace/PetEyelashLeftUp"), "lashes58");
  const engine::Color body = FigureRenderer(*runtime.FindWithTag("Mascota"), "PetTop")->color();
  EXPECT_NEAR(body.g, 0.8f, 1e-3);  // aquablue
  EXPECT_EQ(runtime.Find("PetName")->GetComponent<engine::Text>()->text(), "Bolt");
}

TEST_F(RoomStandInTest, AnUnreadableSaveLeavesTheRoomForTheTitleAndKeepsTheText) {
  GameServices::Prefs().SetString("SaveData", "not a save");
  engine::Runtime runtime;
  EnterRoom(runtime);
  EXPECT_EQ(runtime.ActiveScene().name(), "MainTitle");
  // The text must survive, so failing to read a save does not overwrite it.
  EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), "not a save");
}

TEST_F(RoomStandInTest, ThePetCreatorShowsANewPet) {
  engine::Runtime runtime;
  InstallGame(runtime, nullptr);
  runtime.LoadScene("PetCreator");
  runtime.RunFrames(3);
  ASSERT_NE(runtime.FindWithTag("Mascota"), nullptr);
  EXPECT_EQ(Shown(runtime, "PetHead"), "petHead1");
  EXPECT_EQ(Shown(runtime, "PetFace/PetEyeLeft"), "petEyes3");
  const engine::Color body = FigureRenderer(*runtime.FindWithTag("Mascota"), "PetTop")->color();
  // Comparing with the field in PetParts keeps the test valid if the shade is changed there.
  EXPECT_EQ(body, runtime.FindObjectOfType<PetParts>()->lightPink);
}

}  // namespace
}  // namespace game
