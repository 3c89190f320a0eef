// The friend list against the reference server over real HTTP: the follows of a new account arrive once
// and stay in the save through a restart, and a friend added by name reaches a second device.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "server/lib/follows.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

// Follows the friend list from the server's follow table into the save, and from there to a
// restart, another room and a second device. The fixture seeds accounts and follows, and its
// helpers log in, wait for the list, read the visible tiles and upload a backup. A test must wait
// for the list before reading it, and back up before it changes device. The count of follow-list
// requests spans the whole test, which is how a repeated import would show.
class FriendListRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ann", "secret", "Biscuit");
    driver_.AddAccount("bea", "pw", "Mochi");
    driver_.AddAccount("cid", "pw", "Cub");
    // The follows go straight into the database before any login, so the first list has something
    // to import. Bea comes before cid, and the tiles are expected in that order.
    server::FollowStore follows(driver_.context().db);
    ASSERT_TRUE(follows.Follow("ann", "bea"));
    ASSERT_TRUE(follows.Follow("ann", "cid"));
  }

  void LogIn() {
    driver_.Press("ContinueButton");
    driver_.Type(*driver_.title().LoginPanel, "UsernameField", "ann");
    driver_.Type(*driver_.title().LoginPanel, "PasswordField", "secret");
    driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
    ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  }
  game::Friends& Panel() { return *driver_.game().runtime().FindObjectOfType<game::Friends>(); }
  // Until the scene's list is built (an import waits for the server).
  void WaitForList() {
    // The panel is looked up on every pass, as it may not exist yet while a scene loads; a filled
    // pagination marks the list as built.
    ASSERT_TRUE(driver_.game().RunUntil(
        [&] {
          game::Friends* panel = driver_.game().runtime().FindObjectOfType<game::Friends>();
          return panel && panel->pagination.has_value();
        },
        20));
  }
  std::vector<std::string> TilesShown() {
    driver_.Press("FriendsButton");
    std::vector<std::string> users;
    // Destroyed or hidden tiles can still be children of the container, so only living, active
    // ones count.
    for (engine::Transform* child : Panel().panelContenedorAmigos->transform().children())
      if (auto* tile = child->gameObject().GetComponent<game::FriendButton>();
          tile && child->gameObject().IsAlive() && child->gameObject().activeSelf())
        users.push_back(tile->nombreUsuarioAmigo);
    driver_.Press("CerrarAmigos", Panel().panelAmigos.Get());
    return users;
  }
  // The cloud backup of the settings window: saves the game, then uploads it.
  void BackUp() {
    driver_.Press("SettingsButton");
    driver_.Press("BackupButton");
    engine::GameObject* panel = driver_.game().runtime().Find("Canvas/PanelBackup");
    ASSERT_NE(panel, nullptr);
    driver_.Type(*panel, "PasswordField", "secret");
    driver_.Press("SaveBackupButton", panel);
    // Gives the tap time to start its request; otherwise the count in flight could still be zero
    // and the next wait would end at once.
    driver_.game().RunFor(0.1f);
    ASSERT_TRUE(driver_.game().RunUntil([] { return game::GameServices::Http().InFlight() == 0; }, 20));
    // An idle client does not prove that the upload was stored, so the wait goes on until ann's
    // row carries a road other than "test".
    ASSERT_TRUE(
        driver_.game().RunUntil([&] { return driver_.context().saves.Find("ann")->road != "test"; }, 5));
  }
  // The room list's first garden, always open.
  void GoToFirstGarden() {
    driver_.Press("RoomListButton");
    driver_.Press("Garden1", driver_.game().runtime().Find("Canvas/PanelRoom"));
    ASSERT_TRUE(driver_.WaitForScene("Room10", 30));
  }

  // The server's own line of each follow-list request.
  int Imports() const { return requests_.Count("/pets/getfollowingusersv3 "); }

  // Declared before the driver, so it captures from the driver's construction on and outlives it.
  engine::LogCapture requests_;
  TitleDriver driver_{"friends"};
};

TEST_F(FriendListRoad, TheServersFollowsArriveOnceAndStayInTheSave) {
  LogIn();
  WaitForList();
  const std::vector<std::string> first = {"Tobble", "bea", "cid"};
  EXPECT_EQ(TilesShown(), first) << "the mascot, then the two players, in follow order";
  EXPECT_TRUE(Panel().panelContenedorAmigos->transform().GetChild(0)->gameObject().activeSelf());
  BackUp();
  ASSERT_TRUE(driver_.Relaunch("Room1"));
  WaitForList();
  EXPECT_EQ(TilesShown(), first);
  GoToFirstGarden();
  WaitForList();
  EXPECT_EQ(TilesShown(), first);
  // Three lists were built, after the login, the restart and the change of room, and only the
  // first asked the server.
  EXPECT_EQ(Imports(), 1) << "no second import";
}

TEST_F(FriendListRoad, AFriendAddedByNameReachesASecondDevice) {
  LogIn();
  WaitForList();
  driver_.Press("FriendsButton");
  engine::GameObject* panel = Panel().panelAmigos.Get();
  driver_.Type(*panel, "InputField", "Dee");
  driver_.Press("AddFriendButton", panel);
  driver_.game().RunFor(0.2f);
  // The name was typed as "Dee" but is searched for and expected as "dee", so the tile holds it in
  // lower case.
  driver_.Type(*panel, "BuscarAmigo", "dee");
  std::vector<std::string> found;
  // The tiles are read here with the panel still open, because TilesShown would press the button
  // that opens it again.
  for (engine::Transform* child : Panel().panelContenedorAmigos->transform().children())
    if (auto* tile = child->gameObject().GetComponent<game::FriendButton>();
        tile && child->gameObject().IsAlive() && child->gameObject().activeSelf())
      found.push_back(tile->nombreUsuarioAmigo);
  EXPECT_EQ(found, (std::vector<std::string>{"dee"}));
  driver_.Press("CerrarAmigos", panel);
  BackUp();

  driver_.OpenOnNewDevice();
  LogIn();
  WaitForList();
  // The server was never given a follow of dee by this test, and no second import ran, so her tile
  // comes from the uploaded save.
  EXPECT_EQ(TilesShown(), (std::vector<std::string>{"Tobble", "bea", "cid", "dee"}));
  EXPECT_EQ(Imports(), 1) << "the second device builds from the save";
}

}  // namespace
}  // namespace e2e
