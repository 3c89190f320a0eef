// The settings window, the backup panel, the shared error panel and overlay and the saving tip as the
// player meets them in a house scene.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/md5_sum.h"
#include "game/online/account/backup_controller.h"
#include "game/online/account/user_settings.h"
#include "game/online/social/get_gifts.h"
#include "tests/game/online/account/account_house_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// Works the account panels by tapping their buttons or calling their components, then reads texts,
// tints, visibility and requests. Most flows start at the settings window; the backup goes on from
// there to a handshake and an upload, and its answer decides whether the panel stays open or gives
// way to the shared error panel. The component getters dereference what they find, so a room must
// be open first. The screenshot fixture at the end reuses all this with a real renderer and a
// fixed screen size.
class AccountPanelsTest : public AccountHouseTest {
 protected:
  UserSettings& Settings() { return *runtime->FindObjectOfType<UserSettings>(); }
  BackupController& Backup() { return *runtime->FindObjectOfType<BackupController>(); }
  GetGifts& Gifts() { return *runtime->FindObjectOfType<GetGifts>(); }
  void OpenBackup() {
    Tap("SettingsButton");
    Tap("BackupButton");
  }
  // Counts children by name, because Find gives back a single match and would hide a duplicate
  // line.
  int DateLinesUnder(std::string_view panel) {
    int lines = 0;
    for (engine::Transform* child : FindAny(panel)->transform().children())
      lines += child->gameObject().name() == "LastSaveDate";
    return lines;
  }
  std::string DateLineOf(std::string_view panel) {
    engine::Transform* line = FindAny(panel)->transform().Find("LastSaveDate");
    // The marker keeps a missing line apart from one that is present but empty.
    return line ? line->gameObject().GetComponent<engine::Text>()->text() : "<none>";
  }
  // Steps real frames, so the scene's own updates run along the way; it can overshoot by part of a
  // frame and needs a clock that advances by itself.
  void RunGameSeconds(double seconds) {
    const double end = runtime->time().time + seconds;
    while (runtime->time().time < end) runtime->Step();
  }
};

TEST_F(AccountPanelsTest, AFlagTintsItselfAndDimsTheOthersAndTheTextsFollowTheLanguage) {
  OpenRoom();
  Tap("SettingsButton");
  ASSERT_TRUE(IsShownNamed("VentanaAjustes"));
  Tap("FlagFrench");
  UserSettings& settings = Settings();
  EXPECT_EQ(Lenguajes::lenguaje(), "French");
  // The field names do not match the flags: tapping French lights imgJP, and SimplifiedChinese
  // below lights imgRU. Go by these pairs when changing the tints.
  EXPECT_EQ(settings.imgJP->color(), settings.lengActivo);
  for (engine::Image* other :
       {settings.imgES.Get(), settings.imgEN.Get(), settings.imgRU.Get(), settings.imgCH.Get(),
        settings.imgAR.Get(), settings.imgIND.Get(), settings.imgIT.Get()})
    EXPECT_EQ(other->color(), settings.lengInactivo);
  EXPECT_EQ(settings.sonidoTxt->text(), CurrentLanguage::Table().getString("label_sound"));
  // Guards against the table lookup and the label agreeing merely because both stayed in English.
  EXPECT_NE(settings.sonidoTxt->text(), "Music");
  settings.ActivaLenguaje("SimplifiedChinese");
  EXPECT_EQ(settings.imgRU->color(), settings.lengActivo);
  EXPECT_EQ(settings.imgJP->color(), settings.lengInactivo);
  // No flag matches this name, so the tints of the previous choice have to survive.
  settings.SwicheaDescripcionesLeng("Klingon");
  EXPECT_EQ(settings.imgRU->color(), settings.lengActivo) << "an unknown name leaves the tints";
}

TEST_F(AccountPanelsTest, TheWindowShowsTheAccountAndSwitchesAudioAndAdvancedEditing) {
  // Set before the room opens so that both switches start from on, whatever an earlier test left
  // behind.
  Lenguajes::sonido() = Lenguajes::efectos() = true;
  OpenRoom();
  Tap("SettingsButton");
  EXPECT_EQ(TextOf("UsernameText")->text(), "Username: ann");
  EXPECT_EQ(TextOf("DeviceIDText")->text(), "Linux " + GameServices::DeviceId());
  EXPECT_TRUE(FindAny("ToggleSonido")->GetComponent<engine::Toggle>()->isOn());
  Tap("ToggleSonido");
  EXPECT_FALSE(Lenguajes::sonido());
  // Each switch must change its own setting and leave the other alone.
  EXPECT_TRUE(Lenguajes::efectos());
  Tap("ToggleEfectos");
  EXPECT_FALSE(Lenguajes::efectos());
  Tap("ToggleEdicionAvanzada");
  EXPECT_TRUE(GameManager::Current().advancedEdition);
  EXPECT_TRUE(FindAny("CerrarSesionButton")->GetComponent<engine::Button>()->interactable());
  Tap("CerrarAjustes");
  EXPECT_FALSE(IsShownNamed("VentanaAjustes"));
  // Changed while the window is closed: the log-out button has to pick up the new value at the
  // next opening.
  GameManager::Current().canLogOut = false;
  Tap("SettingsButton");
  EXPECT_FALSE(FindAny("CerrarSesionButton")->GetComponent<engine::Button>()->interactable());
}

TEST_F(AccountPanelsTest, TheLogOutPanelKeepsOneDateLineWhereverItIsOpenedFrom) {
  OpenRoom();
  // Open, close, open again: a line added at each opening would make the count below 2.
  Settings().EstadoPanelLogOut(true);
  Settings().EstadoPanelLogOut(false);
  Settings().EstadoPanelLogOut(true);
  EXPECT_EQ(DateLinesUnder("PanelLogOut"), 1);
  auto* line = FindAny("PanelLogOut")->transform().Find("LastSaveDate");
  const engine::Vector2 at = line->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_EQ(at, engine::Vector2(-260, -214));
  EXPECT_EQ(TextOf("DescPanelLogOut")->text(),
            CurrentLanguage::Table().getString("label_log_out_description"));
  // Opening the log-out panel directly must not bring the settings window up with it.
  EXPECT_FALSE(IsShownNamed("VentanaAjustes"));
}

TEST_F(AccountPanelsTest, ABannedOrDoubledPlayerGetsTheBanPanelAndNothingIsSavedOrSent) {
  for (bool GameManager::*flag : {&GameManager::banStatus, &GameManager::multipleDeviceDetected}) {
    OpenRoom();
    // Read after the room opened, so whatever opening stores is not mistaken for a save made by
    // the button.
    const std::string before = StoredSave();
    GameManager::Current().*flag = true;
    OpenBackup();
    Tap("SaveBackupButton");
    // Allows a request that should not exist the time to reach the server.
    Settle();
    EXPECT_TRUE(IsShownNamed("PanelBaneo"));
    EXPECT_TRUE(IsShownNamed("ImagenBloqueadora"));
    EXPECT_TRUE(GameManager::Current().interactuandoUI);
    EXPECT_FALSE(IsShownNamed("PanelBackup"));
    EXPECT_EQ(StoredSave(), before);
    EXPECT_TRUE(pets.Seen().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(AccountPanelsTest, ABackupSendsTheDigestShowsNowAndStoresTheDate) {
  OpenRoom();
  OpenBackup();
  // Nothing has been backed up yet, so the label ends at its line break with no date after it.
  EXPECT_EQ(DateLineOf("PanelBackup"), "Last Save Date: \n");
  TypeInto("PanelBackup", "purr");
  Tap("SaveBackupButton");
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("TextSuccessUpload"); }));
  EXPECT_EQ(TextOf("TextSuccessUpload")->text(), CurrentLanguage::Table().getString("label_success_backup"));
  EXPECT_EQ(DateLineOf("PanelBackup"), "Last Save Date: \nNow");
  // The text changes on the existing line; success must not add a second one.
  EXPECT_EQ(DateLinesUnder("PanelBackup"), 1);
  const auto seen = pets.Seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].path, "/pets/SavePlayerDataActual");
  EXPECT_THAT(seen[1].fields, ElementsAre("fname", "data", "gmv", "bundleVersion", "pwd", "key"));
  EXPECT_EQ(seen[1].values.at("pwd"), Md5Sum("purr"));
  EXPECT_FALSE(seen[1].values.at("data").empty());
  EXPECT_TRUE(FindAny("SaveBackupButton")->GetComponent<engine::Button>()->interactable());

  // "Now" is for the moment of success; closing and reopening has to replace it with the written
  // date.
  Tap("CerrarBackup");
  OpenBackup();
  EXPECT_THAT(DateLineOf("PanelBackup"),
              MatchesRegex("Last Save Date: \n[0-9]{2}/[A-Z][a-z]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}"));
  // The date went into the stored save with the second save.
  Open("Room1");
  OpenBackup();
  // The pattern must match the whole text, hence the trailing wildcard after the day.
  EXPECT_THAT(DateLineOf("PanelBackup"), MatchesRegex("Last Save Date: \n[0-9]{2}/.*"));
}

TEST_F(AccountPanelsTest, AWrongPasswordKeepsTheBackupOpenAndAFailedWriteClosesIt) {
  // The first press is refused for its password, the second fails at the write; both run in the
  // same open room.
  pets.Answer("/pets/SavePlayerDataActual", "PWNoMatch");
  pets.Answer("/pets/SavePlayerDataActual", "Error al escribir archivo");
  OpenRoom();
  OpenBackup();
  Tap("SaveBackupButton");
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("TextSuccessUpload"); }));
  // Unlike the log-out, which stops after the handshake on an empty password, the backup still
  // sends its upload.
  EXPECT_EQ(pets.Seen()[1].values.at("pwd"), Md5Sum("")) << "nothing typed sends the digest of nothing";
  EXPECT_EQ(TextOf("TextSuccessUpload")->text(), CurrentLanguage::Table().getString("label_pwd_no_match"));
  EXPECT_TRUE(IsShownNamed("PanelBackup"));
  // Pressed again without reopening, which works because the refusal left the panel open.
  Tap("SaveBackupButton");
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("PanelErrorConexion"); }));
  EXPECT_FALSE(IsShownNamed("PanelBackup"));
  EXPECT_FALSE(IsShownNamed("LoadingImg"));
}

TEST_F(AccountPanelsTest, AnUndecryptableTokenClosesTheBackupWithTheErrorInsteadOfHangingBusy) {
  pets.Answer("/pets/preconfg", "garbled");
  OpenRoom();
  OpenBackup();
  Tap("SaveBackupButton");
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("PanelErrorConexion"); }));
  EXPECT_FALSE(IsShownNamed("LoadingImg"));
  // The panel closed with the error, so it is opened again to see that its button did not stay
  // locked.
  OpenBackup();
  EXPECT_TRUE(FindAny("SaveBackupButton")->GetComponent<engine::Button>()->interactable());
}

TEST_F(AccountPanelsTest, TheErrorPanelBringsBackItsOwnTextsEachTimeItShows) {
  OpenRoom();
  engine::GameObject* panel = Gifts().panelError.Get();
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  engine::Text* description =
      panel->transform().Find("Descripcion")->gameObject().GetComponent<engine::Text>();
  // Stands in for another feature that borrows the shared panel and writes its own message.
  description->SetText("neighbour away");
  Tap("CerrarError");
  EXPECT_FALSE(panel->activeSelf());
  // Activation alone must restore the text; nothing else is called in between.
  panel->SetActive(true);
  EXPECT_EQ(description->text(), CurrentLanguage::Table().getString("label_connection_error"));
}

TEST_F(AccountPanelsTest, TheOverlaySaysWhenThePlayerIsBusyWithAPanel) {
  OpenRoom();
  Gifts().SwitchImagenBloqueadora(true);
  EXPECT_TRUE(GameManager::Current().interactuandoUI);
  Gifts().SwitchImagenBloqueadora(false);
  EXPECT_FALSE(GameManager::Current().interactuandoUI);
  Gifts().SwitchImagenBloqueadora(true);
  // Hides the object directly, going round the switch, so the flag has to follow the overlay's own
  // state and not just the method.
  Gifts().imagenBloqueadora->SetActive(false);
  EXPECT_FALSE(GameManager::Current().interactuandoUI);
}

TEST_F(AccountPanelsTest, TheSavingTipShowsOnceARunFourSecondsIn) {
  // This flag records that the tip was shown, and it is what keeps the second room below quiet, so
  // it is cleared first.
  GameManager::Current().savingTip = false;
  SAVEDATA helpSeen = StoredRecord();  // no help panel due: the tip waits for none
  helpSeen.tutorialHecho = true;
  // Stored before the room opens, because the scene reads the record while it starts.
  StoreSave(helpSeen);
  OpenRoom();
  RunGameSeconds(3.5);
  EXPECT_FALSE(IsShownNamed("CanvasSavingTip"));
  // 3.5 + 1 = 4.5 s, just past the four-second mark.
  RunGameSeconds(1);
  ASSERT_TRUE(IsShownNamed("CanvasSavingTip"));
  EXPECT_EQ(TextOf("TextoTip")->text(), CurrentLanguage::Table().getString("label_saving_tip_one"));
  EXPECT_TRUE(GameManager::Current().savingTip);
  Tap("CerrarTip");
  // One frame for the removal to take effect; the tip must then be gone, not merely hidden.
  runtime->Step();
  EXPECT_EQ(FindAny("CanvasSavingTip"), nullptr);
  Open("Room1");
  // Six seconds would be enough for a second tip if the flag did not hold it back.
  RunGameSeconds(6);
  EXPECT_FALSE(IsShownNamed("CanvasSavingTip"));
}

class SettingsScreenshotTest : public AccountPanelsTest {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment. Driver and size are set before
    // the base SetUp so that whatever it builds sees them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(540, 960);
    AccountPanelsTest::SetUp();
  }
};

TEST_F(SettingsScreenshotTest, TheSettingsWindowOpenInEnglish) {
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  // Kept before the backend is moved into Start, since the picture is read from it at the end.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Lenguajes::lenguaje() = "English";
  OpenRoom();
  Tap("SettingsButton");
  // Lets the opened window lay itself out before its text is replaced; the later frame draws the
  // fixed identifier.
  runtime->RunFrames(2);
  // The device line carries this run's random identifier; the picture shows a fixed one.
  TextOf("DeviceIDText")->SetText("Linux 0123456789abcdef0123456789abcdef");
  runtime->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "settings_window_english"));
}

}  // namespace
}  // namespace game
