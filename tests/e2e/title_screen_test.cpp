// The title screen itself: language switch on every label, device lock, update notice, outside links.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/platform/link_opener.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "server/lib/device_bans.h"
#include "server/lib/operator_settings.h"
#include "tests/e2e/title_driver.h"
#include "tests/support/scoped_hooks.h"

namespace e2e {
namespace {

using game::IsShown;

// Texts that are the same in every language: language names, the team line, the sound mark, typing.
bool IsFixedText(const engine::GameObject& object) {
  // rfind with position 0 can match only at the start of the name, so the first two tests are
  // prefix tests; the rest need the whole name. "GameName" has its own entry because the "Name"
  // prefix test does not find it in the middle.
  const std::string& name = object.name();
  return name.rfind("Name", 0) == 0 || name.rfind("Team", 0) == 0 || name == "SoundMark" || name == "Text" ||
         name == "GameName";
}

// Keyed by the component's address, so two readings of the same canvas can be compared label by
// label for as long as its objects live. The language test reads it again with the panels closed,
// so it counts on labels in hidden panels being found too.
std::map<const engine::Text*, std::string> ScreenTexts(engine::GameObject& canvas) {
  std::map<const engine::Text*, std::string> texts;
  for (engine::Text* text : canvas.GetComponentsInChildren<engine::Text>(true)) {
    if (!IsFixedText(text->gameObject())) texts[text] = text->text();
  }
  return texts;
}

// The texts in `language` of every key whose English text is `english`.
std::set<std::string> InLanguage(const std::string& english, const std::string& language) {
  // The lookup goes backwards, from an English text to its keys, and then forwards again in the
  // other table. Two keys may share one English text and differ in another language, hence a set.
  // A text under no key gives an empty set, which makes the caller's check fail for that label.
  game::Lang table(game::CurrentLanguage::ArchivoTarget(), "English");
  game::Lang target(game::CurrentLanguage::ArchivoTarget(), language);
  std::set<std::string> texts;
  for (const auto& [key, text] : table.strings()) {
    if (text == english) texts.insert(target.getString(key));
  }
  return texts;
}

// Takes one English reading with every panel's texts written, then holds each later language
// against that same reading rather than against the previous round.
TEST(TitleScreen, LanguageSwitchChangesEveryLabelOfTheScreen) {
  TitleDriver driver("language");
  driver.Open();
  engine::GameObject& canvas = *driver.game().runtime().Find("Canvas");
  // Every panel opened once, so its texts are written in English first.
  game::MainTitleScript& title = driver.title();
  title.ActivarPanelLogin();
  title.ActivarPanelRegistro();
  title.EstadoPanelInvitado(true);
  title.PanelCreditosEstado(true);
  title.ActivaTextoColeccionDeDatos();
  const std::map<const engine::Text*, std::string> english = ScreenTexts(canvas);
  // English comes last, so the labels also have to find their way back from another language.
  for (const std::string language : {"SimplifiedChinese", "Arabic", "French", "Spanish", "Italiano",
                                     "Indonesian", "TraditionalChinese", "English"}) {
    // The panels opened for the first reading are closed before the language button is used; from
    // the second round on, these calls meet panels that are already closed.
    title.PanelCreditosEstado(false);
    title.DesactivaTextoColeccionDeDatos();
    title.DeactivarPanelRegistro();
    title.DesactivarPanelLogin();
    title.EstadoPanelInvitado(false);
    driver.Press("LanguageButton");
    ASSERT_TRUE(IsShown(title.panelLenguajes));
    driver.Press("Flag" + language, title.panelLenguajes.Get());
    EXPECT_EQ(game::CurrentLanguage::Get(), language);
    const std::map<const engine::Text*, std::string> now = ScreenTexts(canvas);
    // at() throws if a label of the first reading is gone, so a label destroyed by the switch
    // cannot pass unnoticed.
    for (const auto& [label, before] : english) {
      if (before.empty()) continue;  // lines written only when their answer comes
      const std::set<std::string> expected = InLanguage(before, language);
      EXPECT_TRUE(expected.count(now.at(label)))
          << label->gameObject().name() << " shows \"" << now.at(label) << "\" in " << language;
    }
    // The same button closes the language panel. Left open here, it would be closed by the next
    // round's press and the ASSERT above would fail.
    driver.Press("LanguageButton");
    EXPECT_FALSE(IsShown(title.panelLenguajes));
  }
}

// Taps instead of presses, because what lies over a button matters here: the same GuestButton is
// tapped with the login panel open and again after it is closed, with opposite results.
TEST(TitleScreen, TappingTheButtonsOnTheScreenOpensAndClosesThePanels) {
  TitleDriver driver("taps");
  driver.Open();
  game::MainTitleScript& title = driver.title();
  driver.Tap("ContinueButton");
  ASSERT_TRUE(IsShown(title.LoginPanel));
  driver.Tap("GuestButton");  // under the dimming image: nothing happens
  EXPECT_FALSE(IsShown(title.panelJugarComoInvitado));
  driver.Tap("Close", title.LoginPanel.Get());
  EXPECT_FALSE(IsShown(title.LoginPanel));
  EXPECT_FALSE(IsShown(title.imagenBloqueo));
  driver.Tap("GuestButton");
  EXPECT_TRUE(IsShown(title.panelJugarComoInvitado));
}

TEST(TitleScreen, BannedDeviceSeesTheLockedNoticeAgainAfterClosingIt) {
  TitleDriver driver("banned");
  // The ban is stored before the title opens, so it is already there when the screen asks about
  // this device.
  driver.context().deviceBans.Ban(game::GameServices::DeviceId(), driver.context().Now());
  driver.Open();
  game::MainTitleScript& title = driver.title();
  // The notice is not expected in the first frame, so the game runs until it shows, up to the
  // limit of 10.
  ASSERT_TRUE(driver.game().RunUntil([&] { return IsShown(title.panelAlertaBaneoDispositivo); }, 10));
  EXPECT_TRUE(game::GameManager::Current().dispositivoBaneado);
  EXPECT_TRUE(game::GameManager::Current().banStatus);
  EXPECT_EQ(title.descBanDeviceText->text(), TitleDriver::Label("label_device_locked"));
  driver.Press("Close", title.panelAlertaBaneoDispositivo.Get());
  EXPECT_TRUE(IsShown(title.panelAlertaBaneoDispositivo));
}

TEST(TitleScreen, DeviceThatIsNotBannedSeesNoNotice) {
  TitleDriver driver("not-banned");
  driver.Open();
  // A notice that must not come cannot be waited for. Some game time passes first, otherwise the
  // checks could succeed merely because no answer had arrived yet.
  driver.game().RunFor(0.5f);
  EXPECT_FALSE(IsShown(driver.title().panelAlertaBaneoDispositivo));
  EXPECT_FALSE(game::GameManager::Current().dispositivoBaneado);
  EXPECT_FALSE(IsShown(driver.title().panelActualizacion));
}

TEST(TitleScreen, NewerGameVersionShowsTheUpdateNoticeThatOpensTheStore) {
  TitleDriver driver("update");
  driver.context().operatorSettings.SetGameVersion("103");
  std::vector<std::string> opened;
  // Records the address in place of opening it and reports success. The list is declared before
  // the launcher, so it outlives the callback that refers to it.
  const engine::testing::ScopedLinkLauncher launcher([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  driver.Open();
  game::MainTitleScript& title = driver.title();
  ASSERT_TRUE(driver.game().RunUntil([&] { return IsShown(title.panelActualizacion); }, 10));
  EXPECT_TRUE(game::GameManager::Current().necesitaActualizar);
  EXPECT_EQ(title.updateAvailableTitle->text(), TitleDriver::Label("label_update_available"));
  EXPECT_EQ(title.updateButtonText->text(), TitleDriver::Label("label_update"));
  driver.Press("UpdateButton", title.panelActualizacion.Get());
  // Fatal on purpose: the next line reads the first element, which an empty list does not have.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], game::GameSettings::Get().Link("store"));
}

TEST(TitleScreen, WebLinksOpenTheSitePagesFromTheSettings) {
  TitleDriver driver("links");
  std::vector<std::string> opened;
  const engine::testing::ScopedLinkLauncher launcher([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  driver.Open();
  game::MainTitleScript& title = driver.title();
  driver.Press("TermsLink");
  driver.Press("SocialButton");
  // This press opens the login panel that holds the forgotten-password link; it adds no address of
  // its own to the list.
  driver.Press("ContinueButton");
  driver.Press("ForgotPasswordLink", title.LoginPanel.Get());
  const std::string site = game::GameSettings::Get().Link("webSite");
  // Comparing the whole list checks the order and also that no press opened a second page. Two
  // addresses are paths added to the webSite setting, while the social one is a setting used as it
  // is.
  EXPECT_EQ(opened,
            (std::vector<std::string>{site + "/terminosycondiciones",
                                      game::GameSettings::Get().Link("facebook"), site + "/resetpassword"}));
}

TEST(TitleScreen, SessionExpiredMarkerShowsItsNoticeAndClosingClearsIt) {
  TitleDriver driver("expired");
  // Set after the driver is built and before the title opens. The notice is then asserted without
  // running the game any further, since it depends on this flag and not on a server answer.
  game::GameManager::Current().sessionExpired = true;
  driver.Open();
  game::MainTitleScript& title = driver.title();
  ASSERT_TRUE(IsShown(title.panelSesionExpirada));
  driver.Press("Close", title.panelSesionExpirada.Get());
  EXPECT_FALSE(IsShown(title.panelSesionExpirada));
  EXPECT_FALSE(game::GameManager::Current().sessionExpired);
}

}  // namespace
}  // namespace e2e
