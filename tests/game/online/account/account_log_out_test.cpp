// The log-out roads as the player takes them from the settings window: what is sent, in which order,
// and that the device's data goes only when the server said it stored the save.
#include "game/online/account/account_log_out.h"

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/md5_sum.h"
#include "tests/game/online/account/account_house_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Plays the log-out both ways, from the settings window with a password and from outside through
// SalirDelJuegoEnExterior, against scripted server answers. The expected chain is a handshake on
// /pets/preconfg, whose token becomes the upload's key, then the save on /pets/SPD3Actual; the
// outside road adds /pets/logout. Each test then compares the requests with the device's state:
// wiped and on the title screen, or kept and still in Room1. Loops that need a fresh device per
// row call TearDown and SetUp themselves.
const std::vector<std::string> kWithPassword = {"fname", "data", "gmv", "bundleVersion", "pwd", "key"};
const std::vector<std::string> kWithoutPassword = {"fname", "data", "gmv", "bundleVersion", "key"};

class LogOutTest : public AccountHouseTest {
 protected:
  // A wipe has to empty three places: the save, an unrelated preference and a file in the data
  // folder. One survivor makes this false.
  bool Wiped() const {
    return StoredSave().empty() && GameServices::Prefs().GetString("otherPreference").empty() &&
           !GameServices::Data().Exists("/Data/GameUserPrefs.json");
  }
  // Not the plain opposite of Wiped: a half-finished wipe fails both, and the save must equal the
  // given text.
  bool Kept(const std::string& save) const {
    return StoredSave() == save && GameServices::Prefs().GetString("otherPreference") == "kept too" &&
           GameServices::Data().Exists("/Data/GameUserPrefs.json");
  }
  bool LogOutButtonUsable() const {
    return FindAny("BotonLogOut")->GetComponent<engine::Button>()->interactable();
  }
  // The handshakes and uploads; the title screen a wipe opens sends requests of its own.
  std::vector<testing::SeenRequest> UploadRoad() const {
    std::vector<testing::SeenRequest> seen;
    for (const testing::SeenRequest& request : pets.Seen())
      if (request.path == "/pets/preconfg" || request.path == "/pets/SPD3Actual") seen.push_back(request);
    return seen;
  }
  const std::string password_ = "purr";
};

TEST_F(LogOutTest, TheUploadCarriesTheFreshSaveAndOnlyTheStoredWordWipesTheDevice) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool wiped;
  };
  // The last row pairs the stored word with a 503, so the status has to count as well as the body.
  const Case cases[] = {
      {"stored", 200, "OK", true},
      {"the server could not write it", 200, "Error al escribir archivo", false},
      {"an empty body", 200, "", false},
      {"a word of another path", 200, "error", false},
      {"an error page", 200, "<html>proxy error</html>", false},
      {"an HTTP error", 503, "OK", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pets.Answer("/pets/SPD3Actual", c.status, c.body);
    OpenRoom();
    // Changed after the room opened, so an upload of the save loaded earlier would differ from the
    // one made at the press.
    DataInicialization::coins() = 4321;  // earned since the scene started
    LogOutWith(&password_);
    ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/SPD3Actual") == 1; }));
    // The wait above ends when the upload arrives; its answer still has to be acted on.
    Settle();
    const std::vector<testing::SeenRequest> seen = UploadRoad();
    // Stops here on a missing request, because the checks below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/pets/preconfg");
    EXPECT_THAT(seen[0].fields, ElementsAre("username"));
    EXPECT_EQ(seen[0].values.at("username"), "ann");
    EXPECT_EQ(seen[1].fields, kWithPassword);
    EXPECT_EQ(seen[1].values.at("fname"), "ann");
    EXPECT_EQ(seen[1].values.at("pwd"), Md5Sum(password_)) << "only the digest leaves the device";
    EXPECT_EQ(seen[1].values.at("key"), testing::FakePetsServer::TokenNumber(1));
    EXPECT_EQ(seen[1].values.at("gmv"), "102.0");
    if (c.wiped) {
      EXPECT_TRUE(Wiped());
      // The scene change may take more frames than the wipe, so it is waited for.
      EXPECT_TRUE(WaitFor([&] { return runtime->ActiveScene().name() == "MainTitle"; }));
    } else {
      // What was uploaded is what the device keeps: the save made at the press, with the new coins.
      EXPECT_TRUE(Kept(seen[1].values.at("data")));
      EXPECT_EQ(GameManager::Current().playerData, seen[1].values.at("data"));
      EXPECT_TRUE(IsShownNamed("PanelErrorConexion"));
      EXPECT_FALSE(IsShownNamed("PanelLogOut"));
      EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
    }
    TearDown();
    SetUp();
  }
}

TEST_F(LogOutTest, AWrongPasswordKeepsEverythingAndTheRetryRunsTheWholeChainAgain) {
  // Two answers for two attempts: the first upload is refused, the retry is stored.
  pets.Answer("/pets/SPD3Actual", "PWNoMatch");
  pets.Answer("/pets/SPD3Actual", "OK");
  OpenRoom();
  const std::string wrong = "purr?";
  LogOutWith(&wrong);
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("TextoWrongPass"); }));
  EXPECT_EQ(TextOf("TextoWrongPass")->text(), "That password is not right. Please try again.");
  // The button has to come back after the refusal, or the retry below could not be pressed.
  EXPECT_TRUE(LogOutButtonUsable());
  EXPECT_TRUE(IsShownNamed("PanelLogOut"));
  EXPECT_FALSE(IsShownNamed("PanelErrorConexion"));
  EXPECT_FALSE(StoredSave().empty());

  // The panel is still open, so the retry types straight into it instead of walking through the
  // settings window again.
  TypeInto("PanelLogOut", password_);
  Tap("BotonLogOut");
  ASSERT_TRUE(WaitFor([&] { return runtime->ActiveScene().name() == "MainTitle"; }));
  const auto seen = UploadRoad();
  // Two attempts of two requests each, handshake then upload; entry 3 is the second upload.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].path, "/pets/preconfg");
  EXPECT_EQ(seen[1].path, "/pets/SPD3Actual");
  EXPECT_EQ(seen[2].path, "/pets/preconfg");
  EXPECT_EQ(seen[3].values.at("pwd"), Md5Sum(password_));
  EXPECT_EQ(seen[3].values.at("key"), testing::FakePetsServer::TokenNumber(2)) << "a new token";
  EXPECT_TRUE(Wiped());
}

TEST_F(LogOutTest, AnEmptyPasswordStopsAfterTheHandshake) {
  OpenRoom();
  LogOutWith(nullptr);
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("TextoWrongPass"); }));
  // Gives a wrongly sent upload time to show up before the whole request list is compared.
  Settle();
  EXPECT_THAT(pets.Paths(), ElementsAre("/pets/preconfg"));
  EXPECT_TRUE(LogOutButtonUsable());
  EXPECT_FALSE(StoredSave().empty());
}

TEST_F(LogOutTest, AFailedOrUndecryptableHandshakeShowsTheErrorAndSendsNoSave) {
  // Two replies in plain error words and one that cannot be decrypted must end alike: error panel
  // shown, log-out panel closed, save kept.
  for (const std::string body : {"error", "Ocurrio un error", "not a cipher"}) {
    SCOPED_TRACE(body);
    pets.Answer("/pets/preconfg", body);
    OpenRoom();
    LogOutWith(&password_);
    ASSERT_TRUE(WaitFor([&] { return IsShownNamed("PanelErrorConexion"); }));
    Settle();
    EXPECT_THAT(pets.Paths(), ElementsAre("/pets/preconfg"));
    EXPECT_FALSE(IsShownNamed("PanelLogOut"));
    EXPECT_FALSE(StoredSave().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(LogOutTest, ABannedPlayerIsWipedAtOnceWithoutAnyRequest) {
  OpenRoom();
  GameManager::Current().banStatus = true;
  LogOutWith(&password_);
  ASSERT_TRUE(WaitFor([&] { return runtime->ActiveScene().name() == "MainTitle"; }));
  EXPECT_TRUE(Wiped());
  // Counted by path instead of expecting an empty list, since the title screen is open by now and
  // talks to the server too.
  EXPECT_EQ(pets.Count("/pets/preconfg"), 0);
  EXPECT_EQ(pets.Count("/pets/SPD3Actual"), 0);
}

TEST_F(LogOutTest, LeavingFromOutsideUploadsWithoutPasswordThenLogsOutAndStays) {
  OpenRoom();
  Steps().SalirDelJuegoEnExterior();
  ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/logout") == 1; }));
  Settle();
  // The server log-out ends the session's tokens, so it follows the upload's answer.
  const std::vector<std::string> paths = pets.Paths();
  // Guards the indexing below and catches a repeated request.
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_THAT(paths, ElementsAre("/pets/preconfg", "/pets/SPD3Actual", "/pets/logout"));
  const auto seen = pets.Seen();
  EXPECT_THAT(seen[2].fields, ElementsAre("username"));
  EXPECT_EQ(seen[2].values.at("username"), "ann");
  EXPECT_EQ(seen[1].fields, kWithoutPassword);
  // Equal texts show that the save was stored before it was sent, and that this road leaves it on
  // the device.
  EXPECT_EQ(seen[1].values.at("data"), StoredSave());
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
  EXPECT_FALSE(IsShownNamed("PanelErrorConexion"));
}

TEST_F(LogOutTest, LeavingFromOutsideOnSeveralDevicesOrBannedWipesAndSavesNothing) {
  // A pointer to member lets one body run for both flags; each row sets one flag on a rebuilt
  // fixture.
  for (bool GameManager::*flag : {&GameManager::multipleDeviceDetected, &GameManager::banStatus}) {
    OpenRoom();
    GameManager::Current().*flag = true;
    Steps().SalirDelJuegoEnExterior();
    ASSERT_TRUE(WaitFor([&] { return runtime->ActiveScene().name() == "MainTitle"; }));
    Settle();
    EXPECT_TRUE(Wiped());
    EXPECT_EQ(pets.Count("/pets/preconfg"), 0);
    EXPECT_EQ(pets.Count("/pets/SPD3Actual"), 0);
    TearDown();
    SetUp();
  }
}

TEST_F(LogOutTest, LeavingFromOutsideLogsOutEvenWhenTheUploadFails) {
  pets.Answer("/pets/preconfg", "error");
  OpenRoom();
  Steps().SalirDelJuegoEnExterior();
  ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/logout") == 1; }));
  Settle();
  // No save goes out without a token, yet the server log-out still follows the failed handshake.
  EXPECT_THAT(pets.Paths(), ElementsAre("/pets/preconfg", "/pets/logout"));
  EXPECT_TRUE(IsShownNamed("PanelErrorConexion"));
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
  EXPECT_FALSE(StoredSave().empty()) << "nothing is wiped on this road";
}

TEST_F(LogOutTest, AServerLogOutRefusalShowsTheErrorPanel) {
  // Handshake and upload keep their default answers, so the panel can be put down to the log-out
  // reply.
  pets.Answer("/pets/logout", "error");
  OpenRoom();
  Steps().SalirDelJuegoEnExterior();
  ASSERT_TRUE(WaitFor([&] { return IsShownNamed("PanelErrorConexion"); }));
}

}  // namespace
}  // namespace game
