// The report window of a visited home as the player uses it: the report button, the window's button,
// then what shows for each reply; the visited save's owner is the one reported; without a visited
// player nothing is sent; the descriptions are laid out per language.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/crypto/reply_cipher.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_services.h"
#include "tests/game/online/account/account_house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Drives a report from the visit to the window that follows the reply. Visit stores a save with or
// without an owner, opens the player's own room and then Room51; PressReport opens the report
// window and presses its button. The fake server `pets` gives the prepared reply and records the
// requests, so each test can check both what left and what the player sees. A reply must be
// prepared before the press, and TearDown drops the static visited save before the base class
// cleans up.
class ReportUserTest : public AccountHouseTest {
 protected:
  void TearDown() override {
    DataVisitorInitialization::ClearVisitedSave();
    AccountHouseTest::TearDown();
  }
  // A visit to the home of `owner` (a save without a name when empty).
  void Visit(const std::string& owner) {
    nlohmann::json save = {{"PetName", "Nibbles"}};
    if (!owner.empty()) save["username"] = owner;
    DownloadVisitedSave(save);
    OpenRoom();  // the player "ann"
    Open("Room51");
    WaitForFade();
  }
  std::string Encrypted(const std::string& plain) {
    // Replies are encrypted with the phrase from the settings file, so the success cases pass only
    // if the game reads them with that same phrase.
    const std::string phrase =
        nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"))["replyPassPhrase"];
    return engine::crypto::EncryptReply(phrase, plain);
  }
  void PressReport() {
    Tap("ReportButton");
    ASSERT_TRUE(IsShownNamed("PanelReporte"));
    Tap("BotonReportar");
  }
  bool ButtonOn() { return FindAny("BotonReportar")->GetComponent<engine::Button>()->interactable(); }
};

struct ReplyCase {
  const char* label;
  int status;
  std::string body;
  bool success;
};

TEST_F(ReportUserTest, EachReplyShowsItsWindow) {
  // The word is matched with its case but at either position: `exitoso` succeeds as first or
  // second field, `Exitoso` does not. A reply that cannot be decrypted ends like a transport
  // error.
  const ReplyCase cases[] = {
      {"exitoso first", 200, Encrypted("Resultado:exitoso|Usuario:bob"), true},
      {"exitoso anywhere", 200, Encrypted("Usuario:bob|Resultado:exitoso"), true},
      {"capital Exitoso", 200, Encrypted("Resultado:Exitoso|Usuario:bob"), false},
      {"error", 200, Encrypted("Resultado:error|Usuario:bob"), false},
      {"transport error", 500, "", false},
      {"garbled", 200, "not a reply at all", false},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The server's record starts empty in each pass, which lets the count below be exactly 1.
    pets.Reset();
    pets.Answer("/pets/reportuser", c.status, c.body);
    Visit("bob");
    PressReport();
    ASSERT_TRUE(WaitFor([&] { return !IsShownNamed("PanelReporte"); }));
    Settle();
    EXPECT_EQ(IsShownNamed("PanelReporteExitoso"), c.success);
    EXPECT_EQ(IsShownNamed("PanelErrorConexion"), !c.success);
    // After a success the button stays off; after a failure it can be pressed again.
    EXPECT_EQ(ButtonOn(), !c.success);
    EXPECT_TRUE(IsShownNamed("ImagenBloqueadora"));  // under the window that shows
    ASSERT_EQ(pets.Count("/pets/reportuser"), 1);
    const testing::SeenRequest sent = pets.Seen().back();
    EXPECT_EQ(sent.fields, (std::vector<std::string>{"username", "reportedUser", "devID"}));
    EXPECT_EQ(sent.values.at("username"), "ann");
    EXPECT_EQ(sent.values.at("reportedUser"), "bob");
    EXPECT_EQ(sent.values.at("devID"), GameServices::DeviceId());
  }
}

TEST_F(ReportUserTest, WithoutAVisitedPlayerNothingIsSent) {
  Visit("");
  PressReport();
  // A request that did leave gets time to arrive before the count is read as 0.
  Settle();
  EXPECT_EQ(pets.Count("/pets/reportuser"), 0);
  EXPECT_TRUE(ButtonOn());
  EXPECT_TRUE(IsShownNamed("PanelReporte"));
}

struct LayoutCase {
  const char* language;
  engine::TextAnchor alignment;
  float spacing;
};

TEST_F(ReportUserTest, TheDescriptionsAreLaidOutPerLanguage) {
  pets.Answer("/pets/reportuser", Encrypted("Resultado:exitoso|Usuario:bob"));
  // Arabic is expected at the upper right with spacing -1, English centred with spacing 1.
  const LayoutCase cases[] = {{"Arabic", engine::TextAnchor::kUpperRight, -1},
                              {"English", engine::TextAnchor::kMiddleCenter, 1}};
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.language);
    CurrentLanguage::Change(c.language);
    Lenguajes::lenguaje() = c.language;
    Visit("bob");
    PressReport();
    // The thanks text is read only once the success window shows.
    ASSERT_TRUE(WaitFor([&] { return IsShownNamed("PanelReporteExitoso"); }));
    for (const char* name : {"DescripcionReportar", "DescripcionReporteExitoso"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(TextOf(name)->alignment(), c.alignment);
      EXPECT_FLOAT_EQ(TextOf(name)->lineSpacing(), c.spacing);
    }
    EXPECT_EQ(TextOf("DescripcionReporteExitoso")->text(),
              CurrentLanguage::Table().getString("label_thanks_pet_report"));
  }
}

}  // namespace
}  // namespace game
