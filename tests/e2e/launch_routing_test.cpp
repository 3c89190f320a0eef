// From the app's first scene to the right screen, through the real notice, set-up and loader scenes
// against the reference server: the routing cases of a launch.
#include <gtest/gtest.h>

#include "engine/platform/system_locale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "tests/e2e/support/online_game.h"
#include "tests/support/deep_json.h"

namespace e2e {
namespace {

using game::GameServices;
using game::UserPreferences;

// Launches the game at its notice scene with different files and preferences in place, and checks
// which scene it ends up in. This helper makes the encrypted save text that most cases plant.
// Launch only starts the first scene, so a test plants its data right after it, and the waiting in
// Reaches then carries the game on to the routing. App folder and server live as long as the
// fixture, so a second Launch sees what the first one left behind.
std::string SaveTextOfPet(const std::string& petName) {
  game::SAVEDATA save;
  save.PetName = petName;
  return game::EncryptToHexText(game::WriteSaveJson(save), game::GameSettings::DataKey());
}

class LaunchRoutingTest : public ::testing::Test {
 protected:
  // The run is ended while the language override still holds; the override is global and must not
  // reach the next test.
  void TearDown() override {
    game_.reset();
    engine::OverrideSystemLanguage(std::nullopt);
  }
  GameRun& Launch() {
    // The old run is destroyed before the new one is built, so two runs never share the app
    // folder.
    game_.reset();
    game_ = std::make_unique<GameRun>(appData_.path(), server_.url());
    game_->Start(std::string(game::scenes::kAviso));
    return *game_;
  }
  bool Reaches(const std::string& scene, float seconds = 60) {
    return game_->RunUntil([&] { return game_->ActiveScene() == scene; }, seconds);
  }
  // Gives an empty text for a missing object or label too, so a check for some text also proves
  // that the label exists.
  std::string LabelText(const std::string& name) {
    engine::GameObject* object = game_->runtime().Find(name);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    return label ? label->text() : "";
  }
  UserPreferences& Preferences() { return *game_->runtime().FindObjectOfType<UserPreferences>(); }

  // Members are destroyed in reverse order, so the folders outlive the server and the game that
  // use them.
  TempFolder serverData_{"server"}, appData_{"app"};
  ReferenceServer server_{serverData_.path()};
  std::unique_ptr<GameRun> game_;
};

TEST_F(LaunchRoutingTest, FirstLaunchInItalianShowsTheEnglishNoticeThenTheTitleInItaliano) {
  engine::OverrideSystemLanguage(engine::SystemLanguage::kItalian);
  Launch();
  game_->RunFor(1);
  EXPECT_EQ(game_->ActiveScene(), "Aviso");
  EXPECT_NE(LabelText("Texto").find("This game features online functions"), std::string::npos);
  // This makes 5.5 seconds in all, still short of the notice's 6.
  game_->RunFor(4.5f);
  EXPECT_EQ(game_->ActiveScene(), "Aviso");  // the notice lives 6 s
  ASSERT_TRUE(Reaches("MainTitle"));
  EXPECT_EQ(game::Lenguajes::lenguaje(), "Italiano");
  // Read back from the file, which shows that the chosen language was stored and not only set in
  // memory.
  auto prefs = game::UserPrefsFile::Read(GameServices::Data(), game::GameSettings::DataKey());
  ASSERT_TRUE(prefs);
  EXPECT_EQ(prefs->lenguaje, "Italiano");
  EXPECT_TRUE(prefs->sonido && prefs->efectos);
}

TEST_F(LaunchRoutingTest, AStoredSaveGoesToTheMainRoomWithThePetsName) {
  Launch();
  GameServices::Prefs().SetString("SaveData", SaveTextOfPet("Bolt"));
  ASSERT_TRUE(Reaches("Room1"));
  game_->RunFor(0.2f);
  EXPECT_EQ(LabelText("PetName"), "Bolt");
}

TEST_F(LaunchRoutingTest, TheExpiredSessionMarkerWinsOnceAndTheNextLaunchGoesHome) {
  Launch();
  GameServices::Prefs().SetString("SaveData", SaveTextOfPet("Bolt"));
  GameServices::Data().CreateFolder("/Data");
  // A valid save is present as well, so reaching the title shows that the marker is looked at
  // first.
  GameServices::Data().WriteText(UserPreferences::datosMascotaNuevo, "expired");
  ASSERT_TRUE(Reaches("MainTitle"));
  EXPECT_TRUE(game::GameManager::Current().sessionExpired);
  Launch();
  // Nothing was planted again: the save is still there, and the marker no longer counts after one
  // launch.
  ASSERT_TRUE(Reaches("Room1"));
}

TEST_F(LaunchRoutingTest, TheLocallyKeptSaveIsRecoveredAndTheNextLaunchGoesStraightHome) {
  Launch();
  GameServices::Data().CreateFolder("/Data");
  const std::string saveText = SaveTextOfPet("Pip");
  GameServices::Data().WriteText(UserPreferences::datosMascota, saveText);
  ASSERT_TRUE(game_->RunUntil([&] {
    auto* panel = game_->runtime().Find("PanelExistePartida");
    return panel && panel->activeInHierarchy();
  })) << game_->ActiveScene();
  EXPECT_FALSE(LabelText("Descripcion").empty()) << game_->ActiveScene();
  Preferences().botonLocal->onClick().Invoke();
  ASSERT_TRUE(Reaches("Room1"));
  // The recovered text is taken over unchanged, and the recovery file is then gone, so the next
  // launch has nothing to offer and goes straight to the room.
  EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), saveText);
  EXPECT_FALSE(GameServices::Data().Exists(UserPreferences::datosMascota));
  Launch();
  ASSERT_TRUE(Reaches("Room1"));
}

TEST_F(LaunchRoutingTest, ARecoveryFileThatIsNotASaveSendsToTheTitleAndStays) {
  Launch();
  GameServices::Data().CreateFolder("/Data");
  // These are valid hex digits, but they do not decrypt to a save, so the offer appears and the
  // failure comes only once it is accepted.
  GameServices::Data().WriteText(UserPreferences::datosMascota, "0011aabbccddeeff");
  ASSERT_TRUE(game_->RunUntil([&] {
    auto* panel = game_->runtime().Find("PanelExistePartida");
    return panel && panel->activeInHierarchy();
  }));
  Preferences().botonLocal->onClick().Invoke();
  ASSERT_TRUE(Reaches("MainTitle"));
  // A failed recovery must not delete the player's only copy.
  EXPECT_TRUE(GameServices::Data().Exists(UserPreferences::datosMascota));
}

// Its tree would overflow the stack of a recursive walk; the start reads it as an unreadable save instead.
TEST_F(LaunchRoutingTest, ASaveNestedFarTooDeepSendsEveryLaunchToTheTitleAndIsKept) {
  Launch();
  const std::string deep =
      game::EncryptToHexText(engine::testing::DeeplyNestedSave(400'000), game::GameSettings::DataKey());
  GameServices::Prefs().SetString("SaveData", deep);
  // The first pass uses the run started above and the second starts anew, which shows that the
  // kept text leads to the same route again.
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    if (launch > 0) Launch();
    // The stored text is enough to be sent to Room1; the way back to the title follows from there,
    // so both scenes are awaited in this order.
    ASSERT_TRUE(Reaches("Room1"));
    ASSERT_TRUE(Reaches("MainTitle"));
    EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), deep);
  }
}

TEST_F(LaunchRoutingTest, ARecoveryFileNestedFarTooDeepSendsToTheTitleAndStays) {
  Launch();
  GameServices::Data().CreateFolder("/Data");
  GameServices::Data().WriteText(
      UserPreferences::datosMascota,
      game::EncryptToHexText(engine::testing::DeeplyNestedSave(400'000), game::GameSettings::DataKey()));
  ASSERT_TRUE(game_->RunUntil([&] {
    auto* panel = game_->runtime().Find("PanelExistePartida");
    return panel && panel->activeInHierarchy();
  }));
  Preferences().botonLocal->onClick().Invoke();
  ASSERT_TRUE(Reaches("MainTitle"));
  EXPECT_TRUE(GameServices::Data().Exists(UserPreferences::datosMascota));
  // The unreadable text was not copied into the preferences, where it would have counted as the
  // stored save on the next launch.
  EXPECT_TRUE(GameServices::Prefs().GetString("SaveData").empty());
}

TEST_F(LaunchRoutingTest, ADamagedPreferencesFileDoesNotStopTheStart) {
  Launch();
  GameServices::Data().CreateFolder("/Data");
  GameServices::Data().WriteText(UserPreferences::archivo, "not a preferences file");
  GameServices::Prefs().SetString("SaveData", SaveTextOfPet("Bolt"));
  ASSERT_TRUE(Reaches("Room1"));
  // The file planted above was plain text, so a successful read means that the start replaced it
  // with a proper one.
  EXPECT_TRUE(game::UserPrefsFile::Read(GameServices::Data(), game::GameSettings::DataKey()));
}

}  // namespace
}  // namespace e2e
