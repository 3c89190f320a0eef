// Log-in roads over real HTTP: an account with a save enters "Room1", the refusals keep the screen usable.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "server/lib/accounts.h"
#include "server/lib/operator_settings.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

using game::IsShown;

// Checks what the title does with each kind of log-in answer, from entering a scene to refusals,
// an unreadable reply and a dead server. Every test gets its own fixture, and with it a new
// server, app data folder and opened title. A test first seeds accounts in the server's stores,
// then logs in through the panel and compares the shown panels, the stored save and the
// GameManager state. Accepted log-ins are awaited with WaitForScene and the others with
// WaitForAnswer, which needs the title to stay loaded.
class TitleLogin : public ::testing::Test {
 protected:
  // A fatal failure while opening the title makes the test framework skip the test body.
  void SetUp() override { driver_.Open(); }

  // Opens the log-in panel, types the two fields and presses the button.
  void LogIn(const std::string& name, const std::string& password) {
    // The title must be free of other panels at this point, so tests that log in twice close what
    // the first try left open.
    driver_.Press("ContinueButton");
    ASSERT_TRUE(IsShown(title().LoginPanel));
    driver_.Type(*title().LoginPanel, "UsernameField", name);
    driver_.Type(*title().LoginPanel, "PasswordField", password);
    driver_.Press("LoginButton", title().LoginPanel.Get());
  }

  game::MainTitleScript& title() { return driver_.title(); }
  bool LoginButtonOn() { return title().loginButton && title().loginButton->interactable(); }
  // The save as the device keeps it in its preferences; an empty string is how the tests recognise
  // that nothing was stored.
  std::string StoredSave() { return game::GameServices::Prefs().GetString("SaveData"); }

  TitleDriver driver_{"login"};
};

TEST_F(TitleLogin, AccountWithASaveEntersTheMainRoomWithThatSave) {
  driver_.AddAccount("ann", "secret", "Biscuit");
  // Typed with a capital on purpose: the log-in must still find "ann", and the username checked
  // below is the account's spelling, not the typed one.
  LogIn("Ann", "secret");
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  EXPECT_EQ(driver_.holder().nextScene, "Room1");
  const std::string save = driver_.SaveText("ann", "Biscuit");
  EXPECT_EQ(StoredSave(), save);
  EXPECT_EQ(game::GameManager::Current().playerData, save);
  EXPECT_EQ(game::GameManager::Current().username, "ann");
  EXPECT_TRUE(game::GameManager::Current().nuevoIngreso);
  // The scene is active before its labels are filled, so the pet's name is read a few frames
  // later.
  driver_.game().RunFor(0.2f);
  engine::GameObject* petName = driver_.game().runtime().Find("PetName");
  ASSERT_NE(petName, nullptr);
  EXPECT_EQ(TitleDriver::TextOf(petName), "Biscuit");
}

TEST_F(TitleLogin, AccountWithoutAPetOpensThePetCreator) {
  driver_.AddAccount("bea", "secret");
  LogIn("bea", "secret");
  ASSERT_TRUE(driver_.WaitForScene("PetCreator"));
  EXPECT_EQ(game::GameManager::Current().username, "bea");
  EXPECT_TRUE(game::GameManager::Current().nuevoIngreso);
  EXPECT_EQ(StoredSave(), "");
}

TEST_F(TitleLogin, WrongPasswordAndUnknownUserSayTheUserDoesNotExist) {
  driver_.AddAccount("ann", "secret", "Biscuit");
  // Both cases must show the same message, so the player cannot tell a wrong password from an
  // unknown name.
  for (const auto& [name, password] : {std::pair{"ann", "wrong"}, std::pair{"nobody", "secret"}}) {
    LogIn(name, password);
    ASSERT_TRUE(driver_.WaitForAnswer());
    EXPECT_EQ(driver_.game().ActiveScene(), "MainTitle");
    EXPECT_TRUE(IsShown(driver_.login().userNotFoundTextLog)) << name;
    EXPECT_EQ(TitleDriver::TextOf(driver_.login().userNotFoundTextLog),
              TitleDriver::Label("label_user_not_exists"));
    EXPECT_TRUE(IsShown(title().LoginPanel));
    EXPECT_TRUE(LoginButtonOn()) << "the player can try again";
    EXPECT_EQ(StoredSave(), "");
    // Closes the panel so that the next pass can open it again from the continue button.
    driver_.Press("Close", title().LoginPanel.Get());
  }
}

TEST_F(TitleLogin, EmptyFieldAsksForEveryFieldAndSendsNothing) {
  driver_.Press("ContinueButton");
  driver_.Type(*title().LoginPanel, "UsernameField", "ann");
  // The password is left empty. The checks follow without a wait because the refusal comes from
  // the game itself, and a loading screen would be the sign of a request.
  driver_.Press("LoginButton", title().LoginPanel.Get());
  EXPECT_TRUE(IsShown(driver_.login().fillFieldsTextLog));
  EXPECT_EQ(TitleDriver::TextOf(driver_.login().fillFieldsTextLog), TitleDriver::Label("label_fill_fields"));
  EXPECT_FALSE(IsShown(title().LoadingScreen));
  EXPECT_TRUE(LoginButtonOn());
}

TEST_F(TitleLogin, AccountHeldByAnotherDeviceShowsTheSessionPanel) {
  driver_.AddAccount("ann", "secret", "Biscuit");
  // The rule is switched on before the log-in, and the account is then held under a device id that
  // is not this run's, so the server has a conflict to report.
  driver_.context().operatorSettings.SetUidRule(true);
  driver_.context().accounts.HoldLogin("ann", "someone-elses-phone", driver_.context().Now());
  LogIn("ann", "secret");
  ASSERT_TRUE(driver_.WaitForAnswer());
  game::Login& login = driver_.login();
  ASSERT_TRUE(IsShown(login.panelSesionYaIniciada));
  EXPECT_EQ(TitleDriver::TextOf(login.panelSesionYaIniciada), TitleDriver::Label("label_session_exist"));
  EXPECT_FALSE(IsShown(title().LoginPanel));
  EXPECT_TRUE(IsShown(title().imagenBloqueo));
  driver_.Press("Close", login.panelSesionYaIniciada.Get());
  EXPECT_FALSE(IsShown(login.panelSesionYaIniciada));
  EXPECT_FALSE(IsShown(title().imagenBloqueo));
  // The log-in panel was hidden by the session panel, so it is opened again to see that its button
  // works.
  driver_.Press("ContinueButton");
  EXPECT_TRUE(LoginButtonOn());
  EXPECT_EQ(StoredSave(), "");
}

TEST_F(TitleLogin, SaveOfANewerGameIsRefusedAndNothingIsStored) {
  // The save is marked 102.5, above the 102.0 that AddAccount uses by default and that the first
  // test logs in with.
  driver_.AddAccount("ann", "secret", "Biscuit", "102.5");
  LogIn("ann", "secret");
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(title().ErrorPanel));
  EXPECT_FALSE(IsShown(title().LoginPanel));
  EXPECT_EQ(StoredSave(), "");
  // A refused save must leave no half-made log-in behind, so the username stays empty too.
  EXPECT_EQ(game::GameManager::Current().username, "");
  driver_.Press("Close", title().ErrorPanel.Get());
  EXPECT_FALSE(IsShown(title().ErrorPanel));
  EXPECT_FALSE(IsShown(title().imagenBloqueo));
  driver_.Press("ContinueButton");
  EXPECT_TRUE(LoginButtonOn());
}

TEST_F(TitleLogin, AnswerThatDoesNotDecryptShowsTheErrorPanelAndGivesTheButtonBack) {
  driver_.AddAccount("ann", "secret", "Biscuit");
  auto settings = engine::text::Json::parse(R"({})");
  settings["webServer"] = driver_.server().url();
  // The address and data key stay as they were, leaving the reply pass phrase as the one
  // deliberate mismatch: the request arrives, but its answer cannot be read.
  settings["dataKey"] = game::GameSettings::DataKey();
  settings["replyPassPhrase"] = "notTheOne11";
  game::GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  LogIn("ann", "secret");
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(title().ErrorPanel));
  EXPECT_FALSE(IsShown(title().LoadingScreen));
  EXPECT_EQ(StoredSave(), "");
  driver_.Press("Close", title().ErrorPanel.Get());
  driver_.Press("ContinueButton");
  EXPECT_TRUE(LoginButtonOn());
}

TEST_F(TitleLogin, DeadServerShowsTheErrorPanelAndTheNextTryWorks) {
  // The account is stored while the server is up, since context() goes through the running server.
  driver_.AddAccount("ann", "secret", "Biscuit");
  driver_.server().Stop();
  LogIn("ann", "secret");
  // A failed connection also ends the request, so this wait covers a server that never replies.
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(title().ErrorPanel));
  EXPECT_FALSE(IsShown(title().LoginPanel));
  EXPECT_TRUE(LoginButtonOn());
  driver_.Press("Close", title().ErrorPanel.Get());
  // The server returns on the same port with the same data folder, so the game's address still
  // fits and the account is still there.
  driver_.server().Restart();
  LogIn("ann", "secret");
  EXPECT_TRUE(driver_.WaitForScene("Room1"));
}

}  // namespace
}  // namespace e2e
