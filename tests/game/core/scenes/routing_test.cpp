// The start-up routing from the set-up scene, as a table of cases over real files and preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/system_locale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/loader_scenes.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/recovery_panel.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Checks which scene a launch ends in, given the files and preferences left by earlier runs. A
// test writes those first, then calls Launch, which loads a reduced set-up scene and enables
// UserPreferences; that component reads the stored state and chooses the title or the main room.
// The targets are empty scenes, so only the active scene's name and the stored data are checked.
// Times are counted in frames, 60 to the second, so no real waiting is involved.
class RoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together give each test its own folder, so files from one case
    // cannot steer the routing of another.
    root = std::filesystem::temp_directory_path() /
           ("pethouse-routing-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    // The settings must be in place before any save text is made, because the data key for
    // encryption comes from them.
    GameSettings::Set(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")));
    GameServices::Start(root);
    ResetRunState();
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    engine::OverrideSystemLanguage(engine::SystemLanguage::kEnglish);
    runtime = std::make_unique<engine::Runtime>();
    RegisterLoaderScenes(*runtime);
    runtime->RegisterScene("MainTitle", [](engine::Scene&) {});
    runtime->RegisterScene("Room1", [](engine::Scene&) {});
    runtime->RegisterScene("EscenaCero", [this](engine::Scene& scene) {
      auto& canvas = ui::MakeCanvas(scene);
      auto& database = scene.CreateObject("Database");
      database.AddComponent<NextScene>();
      auto& prefs = database.AddComponent<UserPreferences>();
      // The component stays off while the scene is built, so routing cannot begin before the
      // recovery panel has been wired to it.
      prefs.SetEnabled(false);
      BuildRecoveryPanel(canvas.transform(), prefs);
      preferences = &prefs;
      runtime->DontDestroyOnLoad(database);
    });
  }
  void TearDown() override {
    // The runtime goes first, so that its components are gone before the services they use are
    // stopped and the folder is deleted.
    runtime.reset();
    GameServices::Stop();
    ResetRunState();
    engine::OverrideSystemLanguage(std::nullopt);
    std::filesystem::remove_all(root);
  }

  // Loads the set-up scene and switches the preferences on, as the catalogue does at 100 %.
  void Launch() {
    runtime->LoadScene("EscenaCero");
    // The load takes effect in this step; until then the builder has not run and preferences
    // refers to nothing.
    runtime->Step();
    preferences->SetEnabled(true);
  }
  bool RunUntilScene(const std::string& name, float seconds) {
    // The limit is a number of frames: 0.5 s gives 30. Running out of frames before the scene
    // appears gives false.
    return runtime->RunUntil([&] { return runtime->ActiveScene().name() == name; },
                             static_cast<int>(seconds * 60));
  }
  // Makes a save with only the pet's name set, encrypted under the game's own key so the routing
  // can read it. The same name must give the same text each time, since a test compares a stored
  // save with a newly made one.
  std::string SaveTextOfPet(const std::string& petName) {
    SAVEDATA save;
    save.PetName = petName;
    return EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey());
  }

  std::filesystem::path root;
  std::unique_ptr<engine::Runtime> runtime;
  engine::Ref<UserPreferences> preferences;
};

// Marker and save are both present, so only their order of precedence decides. The marker is
// deleted once used, while the save stays stored.
TEST_F(RoutingTest, ExpiredSessionMarkerWinsOverAStoredSave) {
  GameServices::Data().CreateFolder("/Data");
  GameServices::Data().WriteText(UserPreferences::datosMascotaNuevo, "x");
  GameServices::Prefs().SetString("SaveData", SaveTextOfPet("Bolt"));
  Launch();
  runtime->RunFrames(60);  // the title follows only after 2 s
  EXPECT_EQ(runtime->ActiveScene().name(), "EscenaCero");
  ASSERT_TRUE(RunUntilScene("MainTitle", 3));
  EXPECT_TRUE(GameManager::Current().sessionExpired);
  EXPECT_FALSE(GameServices::Data().Exists(UserPreferences::datosMascotaNuevo));
  EXPECT_FALSE(GameServices::Prefs().GetString("SaveData").empty());
}

TEST_F(RoutingTest, AStoredSaveGoesToTheMainRoomAtOnceAndAnEmptyOneCountsAsNone) {
  GameServices::Prefs().SetString("SaveData", SaveTextOfPet("Bolt"));
  Launch();
  // The limit of 30 frames is well below the 2 s taken by the way to the title, so a save that
  // waited like that would fail.
  ASSERT_TRUE(RunUntilScene("Room1", 0.5f));

  // The key stays present with an empty value, which must be treated like a missing save.
  GameServices::Prefs().SetString("SaveData", "");
  runtime->LoadScene("EscenaCero");
  runtime->Step();
  // Switching off first makes the next line a real change from disabled to enabled, which starts
  // the routing again.
  preferences->SetEnabled(false);
  preferences->SetEnabled(true);
  runtime->RunFrames(60);
  // After 60 frames, or 1 s, the title must not have appeared yet: the slower way without a save
  // is in use.
  EXPECT_NE(runtime->ActiveScene().name(), "MainTitle");
  ASSERT_TRUE(RunUntilScene("MainTitle", 3));
}

// No preferences file exists at this point, so the device language decides. The spelling must be
// Italiano in the static language, the text table and the file, since that name is the one the
// table knows.
TEST_F(RoutingTest, FirstLaunchInItalianWritesTheDefaultsWithTheLanguageItaliano) {
  engine::OverrideSystemLanguage(engine::SystemLanguage::kItalian);
  Launch();
  ASSERT_TRUE(RunUntilScene("MainTitle", 3));
  EXPECT_EQ(Lenguajes::lenguaje(), "Italiano");
  EXPECT_EQ(CurrentLanguage::Get(), "Italiano");
  EXPECT_TRUE(Lenguajes::sonido());
  EXPECT_TRUE(Lenguajes::efectos());
  auto stored = UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->lenguaje, "Italiano");
  EXPECT_EQ(stored->identifier, GameServices::DeviceId());
  EXPECT_FALSE(CurrentLanguage::Table().getString("label_from_login").empty());
}

TEST_F(RoutingTest, StoredPreferencesAreAppliedAndADamagedFileIsReplacedWithoutTouchingTheSave) {
  // The values are language, music, effects, user name and identifier in that order, so music is
  // off and effects are on.
  UserPrefsFile::Write(GameServices::Data(), {"French", false, true, "ana", "old"}, GameSettings::DataKey());
  Launch();
  runtime->RunFrames(10);
  EXPECT_EQ(Lenguajes::lenguaje(), "French");
  EXPECT_FALSE(Lenguajes::sonido());

  // Damaged preferences must cost only the preferences: the launch still reaches the room through
  // the save, a readable file replaces the bad one, and the save text is unchanged.
  GameServices::Data().WriteText(UserPreferences::archivo, "garbage that does not decrypt");
  GameServices::Prefs().SetString("SaveData", SaveTextOfPet("Bolt"));
  runtime->LoadScene("EscenaCero");
  runtime->Step();
  preferences->SetEnabled(false);
  preferences->SetEnabled(true);
  ASSERT_TRUE(RunUntilScene("Room1", 1));
  EXPECT_TRUE(UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey()));
  EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), SaveTextOfPet("Bolt"));
}

TEST_F(RoutingTest, ALocallyKeptSaveIsOfferedAndRecovered) {
  GameServices::Data().CreateFolder("/Data");
  const std::string saveText = SaveTextOfPet("Pip");
  GameServices::Data().WriteText(UserPreferences::datosMascota, saveText);
  Launch();
  // Twelve frames are 0.2 s, enough for the panel to be offered.
  runtime->RunFrames(12);
  ASSERT_TRUE(preferences->panelExistePartida->activeSelf());
  EXPECT_FALSE(preferences->textoBotonLocal->text().empty());
  EXPECT_NE(preferences->textoDescripcion->text().find('.'), std::string::npos);
  preferences->botonLocal->onClick().Invoke();
  // The button locks as soon as it is pressed, so a second press cannot start another recovery
  // during the wait.
  EXPECT_FALSE(preferences->botonLocal->interactable());
  ASSERT_TRUE(RunUntilScene("Room1", 4));
  // Recovery moves the text without changing it: it lands in the stored save, in playerData and in
  // the provisional file, and the file it came from is removed.
  EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), saveText);
  EXPECT_EQ(GameManager::Current().playerData, saveText);
  EXPECT_TRUE(GameManager::Current().nuevoIngreso);
  EXPECT_FALSE(GameServices::Data().Exists(UserPreferences::datosMascota));
  EXPECT_EQ(GameServices::Data().ReadText(UserPreferences::progresoProvisional), saveText);
}

TEST_F(RoutingTest, ARecoveryFileThatDoesNotDecryptToJsonSendsToTheTitleAndStays) {
  GameServices::Data().CreateFolder("/Data");
  // The text is encrypted with the right key, so decryption works and the check for JSON is what
  // turns it down. Nothing may reach the stored save, and the file must remain.
  GameServices::Data().WriteText(UserPreferences::datosMascota,
                                 EncryptToHexText("not json", GameSettings::DataKey()));
  Launch();
  runtime->RunFrames(12);
  preferences->InicializaCargaLocal();
  ASSERT_TRUE(RunUntilScene("MainTitle", 1));
  EXPECT_TRUE(GameServices::Data().Exists(UserPreferences::datosMascota));
  EXPECT_TRUE(GameServices::Prefs().GetString("SaveData").empty());
}

TEST_F(RoutingTest, GuardaPrefsKeepsTheStoredNameWhenTheUserNameIsEmpty) {
  Launch();
  runtime->RunFrames(10);
  // The name is set in memory only; GuardaPrefs then writes it because the user name is empty.
  // With a user name present, that one replaces it.
  preferences->userprefs.uname = "stored";
  GameManager::Current().username = "";
  preferences->GuardaPrefs();
  EXPECT_EQ(UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey())->uname, "stored");
  GameManager::Current().username = "newname";
  preferences->GuardaPrefs();
  EXPECT_EQ(UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey())->uname, "newname");
}

}  // namespace
}  // namespace game
