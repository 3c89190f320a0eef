// A code typed in the settings window's code window reaches the reference server over real HTTP: one
// recorded attempt per press, under the player's name with the content version, the code trimmed.
#include <gtest/gtest.h>

#include "game/core/state/game_manager.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

class RedeemRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ann", "secret", "Biscuit");
    driver_.Press("ContinueButton");
    driver_.Type(*driver_.title().LoginPanel, "UsernameField", "ann");
    driver_.Type(*driver_.title().LoginPanel, "PasswordField", "secret");
    driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
    ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
    driver_.game().RunFor(1);
  }
  std::vector<server::Database::Row> Attempts() {
    return driver_.context().db.Query(
        "SELECT account, code, bundle_version FROM code_redemptions ORDER BY id");
  }

  TitleDriver driver_{"redeem"};
};

TEST_F(RedeemRoad, EachPressRecordsTheCodeOnce) {
  driver_.Press("SettingsButton");
  driver_.Press("RedeemButton");
  engine::GameObject* window = driver_.game().runtime().Find("Canvas/VentanaCanjeo");
  ASSERT_NE(window, nullptr);
  driver_.Type(*window, "CodigoField", " WELCOME-56 ");
  driver_.Press("CanjearButton", window);
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Attempts().size() == 1; }, 5));
  driver_.Press("CanjearButton", window);
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Attempts().size() == 2; }, 5));
  driver_.game().RunFor(1);
  const auto rows = Attempts();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_EQ(std::get<std::string>(row[0]), "ann");
    EXPECT_EQ(std::get<std::string>(row[1]), "WELCOME-56");
    EXPECT_EQ(std::get<std::string>(row[2]), game::GameManager::Current().bundleVersion);
  }
  EXPECT_TRUE(window->activeSelf());  // the answer changes nothing
}

}  // namespace
}  // namespace e2e
