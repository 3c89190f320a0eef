// A new player's first minutes over real HTTP: sign up, make a pet, arrive home with it and be shown
// around once; the same pet on a second device; a dead server during the creation report keeps every choice
// and saves nothing.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/pet/creator/check_pet_creation.h"
#include "game/pet/creator/pet_customization.h"
#include "game/pet/look/pet_figure.h"
#include "game/progress/guided_tour.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

using game::IsShown;

// Typed as a player of another script would name a pet; markup stays plain text.
const std::string kPetName = "Пушок<b>";

// Fixture for the road from sign-up to the first room. SignUpAs comes first, as it leads to the
// creator where MakePet works; the tests then wait for Room1 before ExpectHomeWithThePet looks at
// the result. The driver holds both the game and the server, so a test can stop the server midway
// or compare the device's save with the stored one.
class PetCreatorRoad : public ::testing::Test {
 protected:
  void SetUp() override { driver_.Open(); }

  void SignUpAs(const std::string& name) { ASSERT_NO_FATAL_FAILURE(driver_.SignUp(name, "purr")); }

  void MakePet() { ASSERT_NO_FATAL_FAILURE(driver_.MakePet(kPetName)); }

  // Usable only while the PetCreator scene is loaded, since the lookup is dereferenced unchecked;
  // it is repeated at each call because a scene load replaces the object.
  game::PetCustomization& Creator() {
    return *driver_.game().runtime().FindObjectOfType<game::PetCustomization>();
  }
  game::MainTitleScript& title() { return driver_.title(); }

  // Checks the two things that must survive each trip through a save: the name and the chosen
  // look. Head 7 is the choice MakePet leaves in Progreso.Cabeza, and the room draws it as the
  // sprite petHead7.
  void ExpectHomeWithThePet() {
    driver_.game().RunFor(0.3f);
    engine::Runtime& runtime = driver_.game().runtime();
    engine::GameObject* label = runtime.Find("PetName");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(TitleDriver::TextOf(label), kPetName);
    // With rich text off, the "<b>" in the name is drawn as typed instead of turning the label
    // bold.
    EXPECT_FALSE(label->GetComponent<engine::Text>()->supportRichText());
    engine::GameObject* pet = runtime.FindWithTag("Mascota");
    ASSERT_NE(pet, nullptr);
    auto* head = game::FigureRenderer(*pet, "PetHead");
    ASSERT_TRUE(head && head->sprite());
    EXPECT_EQ(head->sprite()->name(), "petHead7");
  }

  TitleDriver driver_{"creator"};
};

TEST_F(PetCreatorRoad, NewPlayerMakesAPetArrivesHomeAndFindsItOnASecondDevice) {
  SignUpAs("cleo");
  MakePet();
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  // Still a first-time player here: the flag falls only once the tour has been walked, as the tour
  // test below shows.
  EXPECT_TRUE(game::GameManager::Current().primeraVezJugando);
  EXPECT_TRUE(game::IsSaveOfAccount(game::GameServices::Prefs().GetString("SaveData"), "cleo"));
  ExpectHomeWithThePet();
  ASSERT_TRUE(driver_.context().petCreations.Find("cleo"));
  const auto stored = driver_.context().saves.Find("cleo");
  ASSERT_TRUE(stored);
  // The server must hold the very text the game holds, character for character, not just an
  // equivalent save.
  EXPECT_EQ(stored->text, game::GameManager::Current().playerData);
  EXPECT_TRUE(driver_.context().petCreations.Look("cleo"));

  // The new device starts with no save, so the pet found after the log-in can only have come from
  // the server.
  driver_.OpenOnNewDevice();
  EXPECT_TRUE(game::GameServices::Prefs().GetString("SaveData").empty());
  driver_.Press("ContinueButton");
  // Signed up as "cleo" and typed as "Cleo": the letter case of the name must not matter at
  // log-in.
  driver_.Type(*title().LoginPanel, "UsernameField", "Cleo");
  driver_.Type(*title().LoginPanel, "PasswordField", "purr");
  driver_.Press("LoginButton", title().LoginPanel.Get());
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  ExpectHomeWithThePet();
}

TEST_F(PetCreatorRoad, DeadServerDuringTheReportKeepsThePetAndShowsTheMessage) {
  SignUpAs("dora");
  // Stopped after the sign-up, which needs the server, and before the pet is made, so the creation
  // report is the request that fails.
  driver_.server().Stop();
  MakePet();
  // The long limit leaves the failing request time to give up before the message appears.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return IsShown(Creator().panelError); }, 40));
  EXPECT_EQ(driver_.game().ActiveScene(), "PetCreator");
  EXPECT_EQ(TitleDriver::TextOf(Creator().panelError), TitleDriver::Label("label_connection_error"));
  EXPECT_TRUE(game::GameServices::Prefs().GetString("SaveData").empty());
  // The choices stay in the creator's memory although nothing was saved, so the player can try
  // again without picking them anew.
  EXPECT_EQ(Creator().Progreso.Cabeza, 7);
  EXPECT_EQ(Creator().Progreso.Ojos, 12);
  EXPECT_FALSE(Creator().Progreso.Genero);
  EXPECT_EQ(Creator().NombreMascota, kPetName);

  // The retry presses only create and confirm. The name and head checked at home are therefore the
  // ones kept through the failure.
  driver_.Press("BotonCerrar", Creator().panelError.Get());
  driver_.server().Restart();
  driver_.Press("BotonCrear");
  driver_.Press("BotonConfirmar");
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  ExpectHomeWithThePet();
}

TEST_F(PetCreatorRoad, APetOnTheDeviceIsSentUpAndEnteredInsteadOfReplaced) {
  SignUpAs("eve");
  MakePet();
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  // As if the upload after the first save had failed: the pet lives only on the device.
  driver_.context().db.Execute("DELETE FROM saves WHERE account = 'eve'");
  // Copied before the creator is loaded again, so that a replaced or rewritten save would show as
  // a difference.
  const std::string onDevice = game::GameServices::Prefs().GetString("SaveData");

  // The creator is loaded directly, without a log-in, so the account it works for is set by hand.
  game::GameManager::Current().username = "eve";
  driver_.game().runtime().LoadScene("PetCreator");
  // No button is pressed between the two scenes: the creator finds the device's pet and goes on to
  // the room by itself.
  ASSERT_TRUE(driver_.WaitForScene("PetCreator"));
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  EXPECT_EQ(game::GameServices::Prefs().GetString("SaveData"), onDevice);
  ExpectHomeWithThePet();
  const auto stored = driver_.context().saves.Find("eve");
  ASSERT_TRUE(stored);
  // The row deleted above is back with the device's exact text, which proves the upload.
  EXPECT_EQ(stored->text, onDevice);
}

TEST_F(PetCreatorRoad, TheNewPetsFirstRoomShowsTheTourOnceAndTheNextLogInDoesNot) {
  SignUpAs("gus");
  MakePet();
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(0.3f);
  engine::Runtime& runtime = driver_.game().runtime();
  auto* tour = runtime.FindObjectOfType<game::TutorialTobble>();
  ASSERT_NE(tour, nullptr);
  ASSERT_NO_FATAL_FAILURE(driver_.WalkTheTour());
  EXPECT_EQ(tour->tutorialIndex, game::kTourEnd);
  EXPECT_FALSE(tour->enabled());
  EXPECT_FALSE(game::GameManager::Current().primeraVezJugando);
  // The panel stays active after the tour, so its being shown is no sign of a running tour; the
  // index and the enabled flag are.
  EXPECT_TRUE(runtime.Find("Canvas")->transform().Find("PanelTutorial")->gameObject().activeInHierarchy());

  // On a fresh device the knowledge that the tour is over has to come from the account's save on
  // the server.
  driver_.OpenOnNewDevice();
  driver_.Press("ContinueButton");
  driver_.Type(*title().LoginPanel, "UsernameField", "gus");
  driver_.Type(*title().LoginPanel, "PasswordField", "purr");
  driver_.Press("LoginButton", title().LoginPanel.Get());
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(0.3f);
  auto* again = driver_.game().runtime().FindObjectOfType<game::TutorialTobble>();
  ASSERT_NE(again, nullptr);
  // The component is still in the room but switched off, and its guide exists but is hidden, so
  // both are first found and then checked for their state.
  EXPECT_FALSE(again->enabled());
  engine::Transform* guide =
      driver_.game().runtime().Find("Canvas")->transform().Find("TutorialTobble/Tobble");
  ASSERT_NE(guide, nullptr);
  EXPECT_FALSE(guide->gameObject().activeInHierarchy());
}

// The title's pet-creation road, run from its public entry as a bound button would.
class PetCreationCheck : public ::testing::Test {
 protected:
  void SetUp() override { driver_.Open(); }
  // Sets the account in the device's log-in, the game manager and the title's input before
  // starting the check, as a log-in through the panel is skipped. The check goes on over later
  // frames, so each caller waits for its outcome.
  void Run(const std::string& account) {
    driver_.LogInOnDevice(account, "secret");
    game::GameManager::Current().username = account;
    auto* check = driver_.game().runtime().FindObjectOfType<game::CheckPetCreation>();
    ASSERT_NE(check, nullptr);
    driver_.login().inputUserName = account;
    check->ChecaCreacionMascota();
  }
  std::string StoredSave() { return game::GameServices::Prefs().GetString("SaveData"); }
  TitleDriver driver_{"check"};
};

TEST_F(PetCreationCheck, AccountWithASaveDownloadsItAndEntersTheMainRoom) {
  driver_.AddAccount("ann", "secret", "Biscuit");
  Run("ann");
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  EXPECT_EQ(StoredSave(), driver_.SaveText("ann", "Biscuit"));
  EXPECT_EQ(game::GameManager::Current().playerData, StoredSave());
}

TEST_F(PetCreationCheck, AccountWithoutASaveOpensTheCreatorEvenAfterAReport) {
  driver_.AddAccount("bea", "secret");
  // A creation report without a save is no pet to enter with, so the creator must open all the
  // same.
  driver_.context().petCreations.Report("bea", 1);
  Run("bea");
  ASSERT_TRUE(driver_.WaitForScene("PetCreator", 30));
  EXPECT_TRUE(StoredSave().empty());
}

TEST_F(PetCreationCheck, NewerSaveOrDeadServerEndsOnTheTitleWithTheDeviceSaveKept) {
  // A marker text rather than a real save; any download or write on the way would replace it.
  game::GameServices::Prefs().SetString("SaveData", "kept");
  // The fourth argument gives the stored save a version newer than the game accepts, which must
  // end in the error panel instead of a download.
  driver_.AddAccount("cyd", "secret", "Pip", "103.0");
  Run("cyd");
  ASSERT_TRUE(driver_.game().RunUntil([&] { return IsShown(driver_.title().ErrorPanel); }, 10));
  driver_.server().Stop();
  Run("cyd");
  // A fixed time passes here, because the first run already showed the error panel and waiting for
  // it could end too early.
  driver_.game().RunFor(2);
  EXPECT_EQ(driver_.game().ActiveScene(), "MainTitle");
  EXPECT_TRUE(IsShown(driver_.title().ErrorPanel));
  EXPECT_EQ(StoredSave(), "kept");
}

}  // namespace
}  // namespace e2e
