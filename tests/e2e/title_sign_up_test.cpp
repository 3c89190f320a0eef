// Sign-up and guest roads over real HTTP: a new account opens the pet creator, refusals show their lines.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "engine/text/json.h"
#include "game/core/scenes/fading.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/md5_sum.h"
#include "game/core/world/sonidos.h"
#include "game/pet/creator/pet_customization.h"
#include "server/lib/accounts.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

using game::IsShown;

// Every test gets a fresh fixture, so each starts with its own driver and the title already open.
// Tests choose themselves whether to wait for a scene, for an answer or for nothing.
class TitleSignUp : public ::testing::Test {
 protected:
  void SetUp() override { driver_.Open(); }

  // Opens the panel, fills it and presses the button, but does not wait for the outcome. A second
  // try within a test types into the open panel directly instead of calling this again. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void SignUp(const std::string& name, const std::string& mail, const std::string& password) {
    driver_.Press("NewGameButton");
    ASSERT_TRUE(IsShown(title().SignUpPanel));
    driver_.Type(*title().SignUpPanel, "UsernameField", name);
    driver_.Type(*title().SignUpPanel, "MailField", mail);
    driver_.Type(*title().SignUpPanel, "PasswordField", password);
    driver_.Press("SignUpButton", title().SignUpPanel.Get());
  }

  game::MainTitleScript& title() { return driver_.title(); }

  TitleDriver driver_{"signup"};
};

TEST_F(TitleSignUp, NewAccountOpensThePetCreatorAndCanLogInAfterwards) {
  driver_.game().RunFor(1.5f);  // the title's fade-in is over
  // Empty when no Fading object exists, which differs from an alpha of 0: the ASSERT below
  // therefore checks both that the cover is there and that it is fully clear.
  const auto cover = [this] {
    auto* fading = driver_.game().runtime().FindObjectOfType<game::Fading>();
    return fading ? std::optional(fading->alpha) : std::nullopt;
  };
  ASSERT_EQ(cover(), 0.0f);
  SignUp("Cleo", "Cleo@Mail.COM", "purr");
  float lastCover = 0;
  // The cover is read before the scene is tested, and a moment without a Fading object keeps the
  // previous value, so lastCover holds the latest alpha seen by the time the creator is active.
  ASSERT_TRUE(driver_.game().RunUntil([&] {
    lastCover = cover().value_or(lastCover);
    return driver_.game().ActiveScene() == "PetCreator";
  }));
  EXPECT_GT(lastCover, 0.6f);  // the title was covering up for the fade's 0.8 s before the loader came
  // The name was typed as "Cleo"; the game and the server both know the account in lower case.
  EXPECT_EQ(game::GameManager::Current().username, "cleo");
  EXPECT_TRUE(game::GameManager::Current().nuevoIngreso);
  EXPECT_TRUE(driver_.context().accounts.Exists("cleo"));
  // The server's check is given the MD5 sum of the password, not the typed text.
  EXPECT_TRUE(driver_.context().accounts.CheckPassword("cleo", game::Md5Sum("purr")));
}

TEST_F(TitleSignUp, TakenNameAndTakenAddressShowTheirLines) {
  driver_.AddAccount("ann", "secret");
  SignUp("ann", "other@mail.com", "pw");
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(driver_.signUp().userYaExiste));
  EXPECT_EQ(TitleDriver::TextOf(driver_.signUp().userYaExiste), TitleDriver::Label("label_user_exists"));
  EXPECT_EQ(driver_.game().ActiveScene(), "MainTitle");

  // The address of "ann" under a new name; editing the address keeps the address line, the name hides it.
  driver_.Type(*title().SignUpPanel, "UsernameField", "anna");
  driver_.Type(*title().SignUpPanel, "MailField", "ANN@mail.com");
  driver_.Press("SignUpButton", title().SignUpPanel.Get());
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(driver_.signUp().mailInUseGO));
  EXPECT_FALSE(IsShown(driver_.signUp().userYaExiste));
  driver_.Type(*title().SignUpPanel, "MailField", "anna@mail.com");
  EXPECT_TRUE(IsShown(driver_.signUp().mailInUseGO));
  // The password field hides the address line just as the name field does; only editing the
  // address itself leaves it standing.
  driver_.Type(*title().SignUpPanel, "PasswordField", "pw2");
  EXPECT_FALSE(IsShown(driver_.signUp().mailInUseGO));
}

TEST_F(TitleSignUp, MalformedAddressAndEmptyFieldSendNothing) {
  // The address has no dot after the @. The refusal is checked straight after the press, with no
  // waiting, because it is decided on the device.
  SignUp("dora", "dora@x", "pw");
  EXPECT_TRUE(IsShown(driver_.signUp().enterValidMailGO));
  EXPECT_EQ(TitleDriver::TextOf(driver_.signUp().enterValidMailGO),
            TitleDriver::Label("label_enter_valid_email"));
  EXPECT_FALSE(IsShown(title().LoadingScreen));
  // The bad address is still in its field, so this also fixes the order of the checks: an empty
  // field is reported first, and the address line goes away.
  driver_.Type(*title().SignUpPanel, "PasswordField", "");
  driver_.Press("SignUpButton", title().SignUpPanel.Get());
  EXPECT_TRUE(IsShown(driver_.signUp().fillFieldsText));
  EXPECT_FALSE(IsShown(driver_.signUp().enterValidMailGO));
  // Gives a request that was sent by mistake time to reach the server before the account is looked
  // for.
  driver_.game().RunFor(0.3f);
  EXPECT_FALSE(driver_.context().accounts.Exists("dora"));
}

TEST_F(TitleSignUp, GuestGetsANameFromTheServerAndOpensThePetCreator) {
  driver_.Press("GuestButton");
  ASSERT_TRUE(IsShown(title().panelJugarComoInvitado));
  EXPECT_EQ(title().jugarComoInvitadoDescription->text(),
            TitleDriver::Label("label_play_as_a_guest_description"));
  driver_.Press("GuestAccessButton", title().panelJugarComoInvitado.Get());
  ASSERT_TRUE(driver_.WaitForScene("PetCreator"));
  const std::string name = game::GameManager::Current().username;
  EXPECT_EQ(name.rfind("guest", 0), 0u) << name;
  // A guest's password is the guest name itself, summed like any other password.
  EXPECT_TRUE(driver_.context().accounts.CheckPassword(name, game::Md5Sum(name)));
  // Lets the new scene run a little before its creator object is looked up and its progress is
  // read.
  driver_.game().RunFor(0.1f);
  const auto* creator = driver_.game().runtime().FindObjectOfType<game::PetCustomization>();
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->Progreso.username, name);
}

TEST_F(TitleSignUp, AnswerThatDoesNotDecryptShowsTheErrorPanelAndTheScreenStaysUsable) {
  auto settings = engine::text::Json::parse(R"({})");
  // The address of the running server is kept, so the request is still answered; only the pass
  // phrase for reading the reply is wrong.
  settings["webServer"] = driver_.server().url();
  settings["replyPassPhrase"] = "notTheOne11";
  game::GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  SignUp("erin", "erin@mail.com", "pw");
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(title().ErrorPanel));
  EXPECT_FALSE(IsShown(title().SignUpPanel));
  EXPECT_FALSE(IsShown(title().LoadingScreen));
  // Closing the error must also lift the blocking image, or the next press on the title would meet
  // a covered screen.
  driver_.Press("Close", title().ErrorPanel.Get());
  EXPECT_FALSE(IsShown(title().imagenBloqueo));
  driver_.Press("NewGameButton");
  EXPECT_TRUE(IsShown(title().SignUpPanel));
}

TEST_F(TitleSignUp, DeadServerOnTheGuestRoadShowsTheErrorPanel) {
  // Stopped only after the title has opened, so the guest request is the one that fails.
  driver_.server().Stop();
  driver_.Press("GuestButton");
  driver_.Press("GuestAccessButton", title().panelJugarComoInvitado.Get());
  ASSERT_TRUE(driver_.WaitForAnswer());
  EXPECT_TRUE(IsShown(title().ErrorPanel));
  EXPECT_FALSE(IsShown(title().LoadingScreen));
  EXPECT_EQ(driver_.game().ActiveScene(), "MainTitle");
}

// Uses its own driver instead of the fixture, whose SetUp goes straight to the title; this road
// has to start from the launch.
TEST(TitleFromLaunch, FreshInstallReachesTheTitleSignsUpAndOpensThePetCreator) {
  TitleDriver driver("launch");
  ASSERT_TRUE(driver.Launch());
  EXPECT_EQ(driver.title().newGameButtonLabel->text(), TitleDriver::Label("label_new_game"));
  const game::Sonidos* sonidos = game::Sonidos::Find();
  ASSERT_NE(sonidos, nullptr) << "the kept Database carries the sound manager";
  const engine::AudioSource* music = sonidos->bocinas[0].Get();
  // Both the source and its clip are needed by the lines below, so a missing one ends the test
  // here.
  ASSERT_TRUE(music && music->clip());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "pantallaInicialTitulo");
  driver.Press("NewGameButton");
  driver.Type(*driver.title().SignUpPanel, "UsernameField", "Fern");
  driver.Type(*driver.title().SignUpPanel, "MailField", "fern@mail.com");
  driver.Type(*driver.title().SignUpPanel, "PasswordField", "leaf");
  driver.Press("SignUpButton", driver.title().SignUpPanel.Get());
  ASSERT_TRUE(driver.WaitForScene("PetCreator"));
  EXPECT_EQ(driver.holder().nextScene, "PetCreator");
  EXPECT_EQ(game::GameManager::Current().username, "fern");
}

}  // namespace
}  // namespace e2e
