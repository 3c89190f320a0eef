// The shopkeepers as a player meets them on the floors: a tap on the keeper opens its bubble with one of
// its shop's lines, the next tap or 6 s close it; the magic keeper's lines and its float.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/run_random.h"
#include "game/shop/shopkeepers.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;

class ShopkeeperTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    StoreSave(Player(100, 10));
  }
  engine::GameObject& Keeper() const { return *FindAny("Shopkeeper"); }
  engine::GameObject& Bubble() const { return *FindAny("DialogBox"); }
  DialogoVendedor& Lines() const { return *Bubble().GetComponent<DialogoVendedor>(); }
  void TapKeeper() { TapWorld(Keeper().transform().position().xy()); }
  // The shop's lines in the player's language.
  std::vector<std::string> ShopLines() const {
    std::vector<std::string> lines;
    for (const std::string& key : Lines().keys()) lines.push_back(CurrentLanguage::Table().getString(key));
    return lines;
  }
  bool IsAShopLine(const std::string& text) const {
    for (const std::string& line : ShopLines())
      if (line == text) return true;
    return false;
  }
};

// Each shop kind's keeper stands on its floor, tagged and tappable, and speaks one of that shop's lines
// in the player's language.
TEST_F(ShopkeeperTest, EveryShopsKeeperSpeaksOneOfItsShopsLines) {
  struct Case {
    const char* floor;
    const char* firstKey;
    std::size_t entries;
  };
  const Case cases[] = {
      {"Clothes2nd", "label_message_clothes_1", 11}, {"Furniture4th", "label_message_furniture_1", 7},
      {"DIY3rd", "label_message_diy_1", 8},          {"Toys", "label_message_toys_1", 7},
      {"Garden2nd", "label_message_garden_1", 7},    {"Food2nd", "label_message_food_1", 11},
      {"Magic", "label_message_magic_1", 10}};
  CurrentLanguage::Change("Spanish");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    OpenFloor(c.floor);
    ASSERT_NE(FindAny("Shopkeeper"), nullptr);
    EXPECT_EQ(Keeper().tag(), "Vendedor");
    EXPECT_NE(Keeper().GetComponent<engine::Collider2D>(), nullptr);
    ASSERT_EQ(Lines().keys().size(), c.entries);
    EXPECT_EQ(Lines().keys().front(), c.firstKey);
    PanTo(Keeper().transform().position().x);
    TapKeeper();
    ASSERT_TRUE(Bubble().activeSelf());
    const std::string said = FindAny("DialogText")->GetComponent<engine::Text>()->text();
    EXPECT_FALSE(said.empty());
    EXPECT_TRUE(IsAShopLine(said)) << said;
  }
  OpenFloor("ItemBankShop");
  EXPECT_EQ(FindAny("Shopkeeper"), nullptr) << "the bank has no keeper";
  CurrentLanguage::Change("English");
}

// Open, close, open again: the earlier opening's close is dropped, so the bubble stays its full 6 s.
TEST_F(ShopkeeperTest, TwoTapsOpenAndCloseAndAThirdOpensForAFreshSixSeconds) {
  OpenFloor("Furniture");
  PanTo(Keeper().transform().position().x);
  TapKeeper();
  EXPECT_TRUE(Bubble().activeSelf());
  runtime->RunFrames(4 * kFramesPerSecond);
  TapKeeper();
  EXPECT_FALSE(Bubble().activeSelf());
  TapKeeper();
  EXPECT_TRUE(Bubble().activeSelf());
  EXPECT_TRUE(IsAShopLine(FindAny("DialogText")->GetComponent<engine::Text>()->text()));
  runtime->RunFrames(5 * kFramesPerSecond);
  EXPECT_TRUE(Bubble().activeSelf()) << "the first opening's close must not fire";
  runtime->RunFrames(kFramesPerSecond + 10);
  EXPECT_FALSE(Bubble().activeSelf());

  // Each opening draws anew: over a few openings more than one line shows.
  std::map<std::string, int> said;
  for (int opening = 0; opening < 12; ++opening) {
    TapKeeper();
    said[FindAny("DialogText")->GetComponent<engine::Text>()->text()]++;
    TapKeeper();
  }
  EXPECT_GT(said.size(), 1u);
}

// A tap that lands on a control standing over the keeper selects the control and leaves the bubble shut;
// so does a tap beside the keeper.
TEST_F(ShopkeeperTest, ATapOnAControlOverTheKeeperOrBesideItIsIgnored) {
  OpenFloor("Toys");
  PanTo(Keeper().transform().position().x);
  TapWorld(Keeper().transform().position().xy() + engine::Vector2{3.5f, 2.5f});
  EXPECT_FALSE(Bubble().activeSelf());

  engine::GameObject& control = *FindAny("LiftButton");
  const auto corners = control.GetComponent<engine::RectTransform>()->WorldCorners();
  const engine::Vector3 under = engine::Camera::main()->ScreenToWorldPoint(
      {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0});
  Keeper().transform().SetPosition({under.x, under.y, Keeper().transform().position().z});
  runtime->Step();
  Tap("LiftButton");
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &control);
  EXPECT_FALSE(Bubble().activeSelf());
  // The same spot with nothing selected over it opens the bubble.
  control.SetActive(false);
  TapKeeper();
  EXPECT_TRUE(Bubble().activeSelf());
}

// In Arabic the bubble is laid out to the upper right with line spacing -1.
TEST_F(ShopkeeperTest, TheArabicBubbleIsAlignedToTheUpperRight) {
  CurrentLanguage::Change("Arabic");
  OpenFloor("Garden");
  PanTo(Keeper().transform().position().x);
  TapKeeper();
  const engine::Text& text = *FindAny("DialogText")->GetComponent<engine::Text>();
  EXPECT_EQ(text.alignment(), engine::TextAnchor::kUpperRight);
  EXPECT_EQ(text.lineSpacing(), -1);
  CurrentLanguage::Change("English");
  TapKeeper();
  TapKeeper();
  EXPECT_EQ(text.alignment(), engine::TextAnchor::kMiddleCenter);
  EXPECT_EQ(text.lineSpacing(), 1);
}

// With a seeded draw, the magic keeper's seventh line shows about twice as often as each other line.
TEST_F(ShopkeeperTest, TheMagicKeepersSeventhLineComesUpTwiceAsOften) {
  OpenFloor("Magic");
  ResetRunRandom(20261227);
  const Lang& lang = CurrentLanguage::Table();
  std::map<std::string, int> shown;
  constexpr int kOpenings = 4000;
  for (int opening = 0; opening < kOpenings; ++opening) {
    Bubble().SetActive(true);  // what the keeper's tap does
    shown[FindAny("DialogText")->GetComponent<engine::Text>()->text()]++;
    Bubble().SetActive(false);
  }
  ASSERT_EQ(shown.size(), 9u);
  for (int line = 1; line <= 9; ++line) {
    const int times = shown[lang.getString("label_message_magic_" + std::to_string(line))];
    const int expected = kOpenings / 10 * (line == 7 ? 2 : 1);
    EXPECT_NEAR(times, expected, expected * 0.2) << line;
  }
}

// A keeper that drew 10 floats around tempVal - 1.46 with amplitude 0.2, the float layer on; any other
// draw stands still.
TEST_F(ShopkeeperTest, TheMagicKeeperFloatsOnlyOnADrawOfTen) {
  OpenFloor("Magic2nd");
  auto& keeper = *Keeper().GetComponent<MagicShopkeeperBehaviour>();
  EXPECT_GE(keeper.numeroAleatorio, 0);
  EXPECT_LT(keeper.numeroAleatorio, 20);
  keeper.numeroAleatorio = 3;
  const engine::Vector3 standing = Keeper().transform().position();
  runtime->RunFrames(30);
  EXPECT_EQ(Keeper().transform().position(), standing);

  keeper.numeroAleatorio = 10;
  keeper.tempVal = 0.5f;
  for (int frames : {1, 17, 40}) {
    runtime->RunFrames(frames);
    const float t = engine::Time::time();
    EXPECT_NEAR(Keeper().transform().position().y, 0.5f + 0.2f * std::sin(3.5f * t) - 1.46f, 1e-4f) << t;
    EXPECT_EQ(Keeper().transform().position().x, standing.x);
  }
  const auto& animator = *Keeper().GetComponent<engine::Animator>();
  EXPECT_EQ(animator.GetLayerWeight(5), 0);
  EXPECT_EQ(animator.GetLayerWeight(6), 1);
}

}  // namespace
}  // namespace game
