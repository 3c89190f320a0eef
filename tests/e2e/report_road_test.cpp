// A reports B from B's home over real HTTP: the visitor room reads B's save tree as the server holds it, the
// report is recorded once, the success window shows and the button stays off; back in the room the same
// day, a second report is answered with the error and the server still holds one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/online/account/report_user.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

class ReportRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ann", "secret", "Biscuit");
    driver_.AddAccount("bob", "hidden", "Nibbles");
    driver_.Press("ContinueButton");
    driver_.Type(*driver_.title().LoginPanel, "UsernameField", "ann");
    driver_.Type(*driver_.title().LoginPanel, "PasswordField", "secret");
    driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
    ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
    driver_.game().RunFor(1);
  }
  void TearDown() override { game::DataVisitorInitialization::ClearVisitedSave(); }

  // A visits B as a player does: B's tile in the friend panel (added by name the first time), then the
  // visit window's answer, until B's main room is up.
  void EnterBobsHome() {
    const game::ReportUser* before = driver_.game().runtime().FindObjectOfType<game::ReportUser>();
    driver_.Press("FriendsButton");
    game::Friends& panel = *driver_.game().runtime().FindObjectOfType<game::Friends>();
    ASSERT_TRUE(driver_.game().RunUntil([&] { return panel.pagination.has_value(); }, 20));
    if (!Tile("bob")) {
      driver_.Type(*panel.panelAmigos, "InputField", "bob");
      driver_.Press("AddFriendButton", panel.panelAmigos.Get());
      driver_.game().RunFor(0.2f);
    }
    engine::GameObject* tile = Tile("bob");
    ASSERT_NE(tile, nullptr);
    tile->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
    driver_.game().runtime().Step();
    driver_.Press("BotonVisitar", driver_.game().runtime().Find("Canvas/VentanaVisita"));
    ASSERT_TRUE(driver_.game().RunUntil(
        [&] {
          const auto* now = driver_.game().runtime().FindObjectOfType<game::ReportUser>();
          return now && now != before && driver_.game().runtime().ActiveScene().name() == "Room51";
        },
        20));
    driver_.game().RunFor(1.5f);
  }
  engine::GameObject* Tile(const std::string& user) {
    game::Friends& panel = *driver_.game().runtime().FindObjectOfType<game::Friends>();
    for (engine::Transform* child : panel.panelContenedorAmigos->transform().children())
      if (auto* tile = child->gameObject().GetComponent<game::FriendButton>();
          tile && child->gameObject().IsAlive() && tile->nombreUsuarioAmigo == user)
        return &child->gameObject();
    return nullptr;
  }
  void Report() {
    driver_.Press("ReportButton");
    driver_.Press("BotonReportar");
  }
  bool Shown(const char* name) {
    engine::GameObject* object = driver_.game().runtime().Find(std::string("Canvas/") + name);
    return object && object->activeInHierarchy();
  }
  std::int64_t Reports() {
    return std::get<std::int64_t>(
        driver_.context()
            .db
            .QueryOne("SELECT COUNT(*) FROM player_reports WHERE reporter = 'ann' AND "
                      "reported = 'bob'")
            ->at(0));
  }

  TitleDriver driver_{"report"};
};

TEST_F(ReportRoad, AReportOfAVisitedHomeIsRecordedOnceADay) {
  EnterBobsHome();
  Report();
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("PanelReporteExitoso"); }, 10));
  EXPECT_FALSE(Shown("PanelReporte"));
  EXPECT_EQ(Reports(), 1);
  const auto* report = driver_.game().runtime().FindObjectOfType<game::ReportUser>();
  ASSERT_NE(report, nullptr);
  EXPECT_FALSE(report->BotonReporte->interactable());  // off for the rest of the visit

  EnterBobsHome();
  Report();
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("PanelErrorConexion"); }, 10));
  EXPECT_FALSE(Shown("PanelReporteExitoso"));
  EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace e2e
