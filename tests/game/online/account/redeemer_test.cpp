// The code window as the player uses it: opened from the settings window, its labels in the language of
// each showing; the code of the press leaves 2 s later under the player's name with the content version,
// each press its own request, and no reply (nor a dead server) changes the window.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "tests/game/online/account/account_house_fixture.h"

namespace game {
namespace {

class RedeemerTest : public AccountHouseTest {
 protected:
  void OpenCodeWindow() {
    Tap("SettingsButton");
    Tap("RedeemButton");
    ASSERT_TRUE(IsShownNamed("VentanaCanjeo"));
    EXPECT_FALSE(IsShownNamed("VentanaAjustes"));
  }
  void TypeCode(const std::string& code) {
    auto* field = FindAny("CodigoField")->GetComponent<engine::InputField>();
    field->SetText(code);
    field->onValueChanged().Invoke(code);
  }
  std::string Shown(std::string_view name) { return TextOf(name)->text(); }
};

TEST_F(RedeemerTest, TheLabelsFollowTheLanguageOnEachShow) {
  OpenRoom();
  WaitForFade();
  OpenCodeWindow();
  EXPECT_EQ(FindAny("VentanaCanjeo")
                ->transform()
                .Find("Header/Title")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text(),
            "Redeem a code");
  EXPECT_EQ(Shown("TextoInferior"), "Type your code and press Redeem.");
  EXPECT_EQ(Shown("TextoReward"), "Code redeemed!");
  EXPECT_FALSE(IsShownNamed("PanelReward"));
  Tap("CerrarCanjeo");
  CurrentLanguage::Change("Spanish");
  OpenCodeWindow();
  EXPECT_EQ(Shown("TextoInferior"), CurrentLanguage::Table().getString("tip_redeemer_label"));
  EXPECT_NE(Shown("TextoInferior"), "Type your code and press Redeem.");
  EXPECT_EQ(
      FindAny("CanjearButton")->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text(),
      CurrentLanguage::Table().getString("label_canjear"));
}

TEST_F(RedeemerTest, TheCodeOfThePressLeavesTwoSecondsLater) {
  GameManager::Current().bundleVersion = "12";
  pets.Answer("/pets/redeemCode", 500, "whatever");
  OpenRoom();
  WaitForFade();
  OpenCodeWindow();
  TypeCode(" SPRING ");
  Tap("CanjearButton");
  TypeCode("LATER");  // typed after the press: not the code sent
  PassTime(1.8);
  for (int i = 0; i < 5; ++i) runtime->Step(), std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(pets.Count("/pets/redeemCode"), 0);
  PassTime(0.3);
  ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/redeemCode") == 1; }));
  const testing::SeenRequest sent = pets.Seen().back();
  EXPECT_EQ(sent.fields, (std::vector<std::string>{"fname", "code", "bundleV"}));
  EXPECT_EQ(sent.values.at("fname"), "ann");
  EXPECT_EQ(sent.values.at("code"), " SPRING ");  // as typed; the server trims what it keeps
  EXPECT_EQ(sent.values.at("bundleV"), "12");
  Settle();
  EXPECT_TRUE(IsShownNamed("VentanaCanjeo"));
  EXPECT_FALSE(IsShownNamed("PanelReward"));
  EXPECT_FALSE(IsShownNamed("PanelErrorConexion"));
}

TEST_F(RedeemerTest, EachPressSendsItsOwnRequest) {
  OpenRoom();
  WaitForFade();
  OpenCodeWindow();
  Tap("CanjearButton");  // before anything was typed: the empty code
  TypeCode("GIFT");
  Tap("CanjearButton");
  PassTime(2.1);
  ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/redeemCode") == 2; }));
  std::multiset<std::string> codes;
  for (const testing::SeenRequest& sent : pets.Seen())
    if (sent.path == "/pets/redeemCode") codes.insert(sent.values.at("code"));
  EXPECT_EQ(codes, (std::multiset<std::string>{"", "GIFT"}));
}

}  // namespace
}  // namespace game
