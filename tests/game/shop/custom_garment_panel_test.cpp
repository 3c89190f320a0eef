// The custom garment panel on the DIY floor: the "I Love" garments and the displays print a typed word,
// tested against the blocked words (the displays too, the space rule for garments only), cleaned into
// one value of its content text, drawn on the preview and named in the question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/shop/buy_controller.h"
#include "game/shop/load_shop.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

// Drives the custom panel as a player does: tap an item on the floor, type into its field, read
// the texts and the preview, then buy or close. The typed word lives in the buy controller's
// customNameShirt and outlasts the panel, so each item opens with the word left by the one before.
// Buying pays in star coins and queues the item with a content text that carries the word. Several
// tests go through many items on one open floor, so the order of their cases matters.
constexpr int kShirt = 38332, kDress = 50018, kRedDress = 50019, kDisplay = 50020, kPinkDisplay = 50021;

class CustomGarmentTest : public ShopFixture {
 protected:
  // The save is stored before the floor opens, so that the shop starts from its 100 coins and 100
  // star coins.
  void SetUp() override {
    ShopFixture::SetUp();
    StoreSave(Player(100, 100));
    OpenFloor("DIY");
  }
  // Dereferences the lookup, so the name must exist in the scene; parts that are switched off are
  // found too.
  engine::GameObject& Part(const char* name) { return *FindAny(name); }
};

// One table for the word test; the settings' list is "idiot,stupid,loser,ugly,hate".
TEST_F(CustomGarmentTest, TheWordTestRefusesBlockedWordsEverywhereAndSpacesOnGarmentsOnly) {
  struct Case {
    int item;
    const char* typed;
    bool refused;
    const char* printed;  // the word as it goes into the content text
  };
  // Refusal and cleaning are separate: "Mochi Cat" is refused on a shirt yet kept as typed.
  // Blocked words are found inside longer ones and in any case, as in "iHATEmondays". The bar is
  // dropped because it divides the fields of the content text, and slashes and control characters
  // go as well. Of the 22 letters in the last row 16 remain, A to P. An empty word is accepted.
  const Case cases[] = {
      {kShirt, "Mochi Cat", true, "Mochi Cat"},
      {kPinkDisplay, "Mochi Cat", false, "Mochi Cat"},
      {kDress, "SuperStupidCat", true, "SuperStupidCat"},
      {kDisplay, "iHATEmondays", true, "iHATEmondays"},
      {kRedDress, "", false, ""},
      {kDisplay, "", false, ""},
      {kShirt, "Mo|chi", false, "Mochi"},
      {kDisplay, "Hi/\x01there\x7f!", false, "Hithere!"},
      {kShirt, "ABCDEFGHIJKLMNOPQRSTUV", false, "ABCDEFGHIJKLMNOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " \"" + c.typed + "\"");
    TapItem(c.item);
    ASSERT_TRUE(Shown("BuyPanelCustomTop"));
    Type("InputCustomShirt", c.typed);
    // The word is cleaned as it is typed, before the test for blocked words is asked for.
    EXPECT_EQ(Buy().customNameShirt, c.printed);
    EXPECT_EQ(Buy().VerifyCustomShirt(), c.refused);
    // Closes the panel so that the next tap reaches the floor.
    Tap("CerrarCustom");
  }
  // With no list at all every word passes, spaces included.
  Buy().prohibitedWords.clear();
  TapItem(kShirt);
  Type("InputCustomShirt", "stupid cat");
  EXPECT_FALSE(Buy().VerifyCustomShirt());
}

// The refusal must leave the panel open, with the balance and the queue untouched, so that the
// player can correct the word and buy in the same visit.
TEST_F(CustomGarmentTest, ARefusedWordIsToldAndCostsNothingAndTheNextChangeHidesIt) {
  TapItem(kShirt);
  Type("InputCustomShirt", "loser");
  Tap("ComprarCustom");
  EXPECT_TRUE(Shown("ProhibitedWord"));
  EXPECT_EQ(TextIn("ProhibitedWord"), "That word is not allowed. Try another one, with no spaces.");
  EXPECT_TRUE(Shown("BuyPanelCustomTop"));
  EXPECT_EQ(Shop().bc, 100);
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  // Typing alone takes the warning away; the new word is not tested until the next press of the
  // buy button.
  Type("InputCustomShirt", "Mochi");
  EXPECT_FALSE(Shown("ProhibitedWord"));
  Tap("ComprarCustom");
  EXPECT_FALSE(Shown("BuyPanelCustomTop"));
  EXPECT_FALSE(Shown("ImagenBloqueo"));
  // One shirt costs 15 star coins: 100 - 15 = 85.
  EXPECT_EQ(Shop().bc, 85);
  // A queued unit holds the item's id, its content text and its kind. The word follows "t:", and
  // the kind appears both in the text and as the last field.
  EXPECT_EQ(GameManager::Current().itemsBought,
            (std::vector<BuyQueue>{{kShirt, "|type:customShirt|t:Mochi", "customShirt"}}));
}

// The word stays chosen for the visit: the display bought after the shirt prints it too.
TEST_F(CustomGarmentTest, TheWordTypedForTheShirtIsTheDisplaysToo) {
  // The word in place before the player has typed anything.
  EXPECT_EQ(Buy().customNameShirt, "Tobble");
  TapItem(kShirt);
  Type("InputCustomShirt", "Mochi");
  Tap("ComprarCustom");
  TapItem(kDisplay);
  // Nothing was typed for the display: the shirt's word is on the preview as soon as the panel
  // opens.
  EXPECT_EQ(TextIn("CamisaText"), "Mochi");
  Tap("ComprarCustom");
  EXPECT_EQ(GameManager::Current().itemsBought,
            (std::vector<BuyQueue>{{kShirt, "|type:customShirt|t:Mochi", "customShirt"},
                                   {kDisplay, "|type:customDisplay|t:Mochi", "customDisplay"}}));
  // Two pieces at 15 star coins: 100 - 30 = 70.
  EXPECT_EQ(Shop().bc, 70);
}

// The items are opened in the order of the table on one floor, and a part that an item does not
// place keeps what the previous one gave it. Moving a row can therefore change what the later rows
// should expect.
TEST_F(CustomGarmentTest, EachItemLaysOutItsPreview) {
  struct Place {
    const char* part;
    engine::Vector2 at, size;
    float scale;
    // In degrees, negative for a turn the other way, so it differs from the 0 to 360 form the
    // transform gives back.
    float turn;
  };
  struct Case {
    int item;
    std::vector<Place> parts;
  };
  const Case cases[] = {
      {kShirt,
       {{"IconoTopCamisa", {294, 12}, {198.6f, 169.25f}, 1, 0},
        {"IconoMangaDerecha", {377, 45}, {75.1f, 99.5f}, 1, 25},
        {"IconoMangaIzquierda", {205, 45}, {75.1f, 99.5f}, 1, -29.966f},
        {"CamisaText", {293.9f, -24.4f}, {180.1f, 46.65f}, 0.9493636f, 4.003f}}},
      // A dress's right sleeve keeps the turn it had: the shirt's.
      {kDress,
       {{"IconoTopCamisa", {288, 2}, {213, 167}, 1.182827f, 0},
        {"IconoMangaDerecha", {365, 68}, {78, 82}, 0.7f, 25},
        {"IconoMangaIzquierda", {206, 68}, {78, 82}, 0.7f, -31.554f},
        {"CamisaText", {289, 18}, {180.1f, 46.65f}, 0.78877f, 4.003f}}},
      {kRedDress,
       {{"IconoTopCamisa", {287.33f, 4.8125f}, {214, 149}, 1.3466f, 0},
        {"IconoMangaDerecha", {365, 68}, {78, 82}, 0.7f, 25},
        {"IconoMangaIzquierda", {206, 68}, {78, 82}, 0.7f, -31.554f},
        {"CamisaText", {286, 34}, {180.1f, 46.65f}, 0.78877f, 4.003f}}},
      // The displays change only the body's picture and the print's colour.
      {kDisplay, {{"IconoTopCamisa", {287.33f, 4.8125f}, {214, 149}, 1.3466f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TapItem(c.item);
    for (const Place& p : c.parts) {
      SCOPED_TRACE(p.part);
      engine::GameObject& part = Part(p.part);
      EXPECT_NEAR(part.transform().localPosition().x, p.at.x, 1e-3);
      EXPECT_NEAR(part.transform().localPosition().y, p.at.y, 1e-3);
      // Sizes are compared exactly, while positions and turns are allowed a small error from the
      // transform's arithmetic.
      EXPECT_EQ(part.GetComponent<engine::RectTransform>()->sizeDelta(), p.size);
      EXPECT_FLOAT_EQ(part.transform().localScale().x, p.scale);
      float turn = part.transform().localEulerAngles().z;
      // The angle comes back between 0 and 360, so a sleeve turned by -29.966 reads as 330.034;
      // taking off 360 restores the sign used in the table.
      if (turn > 180) turn -= 360;
      EXPECT_NEAR(turn, p.turn, 1e-2);
    }
    Tap("CerrarCustom");
  }
  // The table covers places only, so the two displays are opened again for what tells them apart:
  // the body's picture and the colour of the print.
  TapItem(kDisplay);
  EXPECT_EQ(Part("IconoTopCamisa").GetComponent<engine::Image>()->sprite(),
            engine::Pictures::SpriteOrPlaceholder("HUD/CustomDisplay"));
  EXPECT_EQ(Part("CamisaText").GetComponent<engine::Text>()->color(),
            engine::Color::FromBytes(255, 210, 0, 255));
  EXPECT_FALSE(Part("IconoMangaDerecha").activeSelf()) << "a sign has no sleeves";
  Tap("CerrarCustom");
  // Opened straight after the other display, so its white has to replace the yellow print left
  // there.
  TapItem(kPinkDisplay);
  EXPECT_EQ(Part("IconoTopCamisa").GetComponent<engine::Image>()->sprite(),
            engine::Pictures::SpriteOrPlaceholder("HUD/PinkLedDisplay"));
  EXPECT_EQ(Part("CamisaText").GetComponent<engine::Text>()->color(), engine::Color::White());
}

// Before typing the question names the item with "Tobble"; after it, with the typed word, its markup
// shown as typed.
TEST_F(CustomGarmentTest, TheQuestionNamesTheItemBeforeAndAfterTypingInEachLanguage) {
  struct Case {
    const char* language;
    std::string before, after;
  };
  // Each pair differs only in the word inside the item's name. The strings are compared whole,
  // with their punctuation and doubled spaces.
  const Case cases[] = {
      {"English",
       "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>I Love Tobble Shirt</color> for "
       "<color=#e84a5f>15</color> star coins??",
       "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>I Love Mochi Shirt</color> for "
       "<color=#e84a5f>15</color> star coins??"},
      {"Spanish",
       "¿Quieres comprar <color=#e84a5f>1 </color><color=#00a0b0>I Love Tobble Shirt</color> por "
       "<color=#e84a5f>15</color> monedas estrella?",
       "¿Quieres comprar <color=#e84a5f>1 </color><color=#00a0b0>I Love Mochi Shirt</color> por "
       "<color=#e84a5f>15</color> monedas estrella?"},
      {"French",
       "Veux-tu acheter <color=#e84a5f>1 </color><color=#00a0b0>I Love Tobble Shirt</color> pour "
       "<color=#e84a5f>15</color> star coins??",
       "Veux-tu acheter <color=#e84a5f>1 </color><color=#00a0b0>I Love Mochi Shirt</color> pour "
       "<color=#e84a5f>15</color> star coins??"},
      {"Italiano",
       "Vuoi comprare <color=#e84a5f>1 </color><color=#00a0b0>I Love Tobble Shirt</color> per "
       "<color=#e84a5f>15</color> star coins?",
       "Vuoi comprare <color=#e84a5f>1 </color><color=#00a0b0>I Love Mochi Shirt</color> per "
       "<color=#e84a5f>15</color> star coins?"},
      {"Indonesian",
       "Apakah kamu ingin membeli <color=#e84a5f>1 </color><color=#00a0b0>I Love Tobble Shirt</color> "
       "seharga  <color=#e84a5f>15</color> star coins?",
       "Apakah kamu ingin membeli <color=#e84a5f>1 </color><color=#00a0b0>I Love Mochi Shirt</color> seharga "
       " <color=#e84a5f>15</color> star coins?"},
      {"SimplifiedChinese",
       "你想购买 <color=#e84a5f>1 个 </color><color=#00a0b0>I Love Tobble Shirt</color> 并花费 "
       "<color=#e84a5f>15</color> star coins?",
       "你想购买 <color=#e84a5f>1 个 </color><color=#00a0b0>I Love Mochi Shirt</color> 并花费 "
       "<color=#e84a5f>15</color> star coins?"},
      {"TraditionalChinese",
       "你想購買 <color=#e84a5f>1 個  </color><color=#00a0b0>I Love Tobble Shirt</color> 並花費 "
       "<color=#e84a5f>15</color> star coins?",
       "你想購買 <color=#e84a5f>1 個  </color><color=#00a0b0>I Love Mochi Shirt</color> 並花費 "
       "<color=#e84a5f>15</color> star coins?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Set before the tap, because the question is read as soon as the panel opens. The accessor
    // returns a reference, so this assignment changes the language of the whole game.
    Lenguajes::lenguaje() = c.language;
    TapItem(kShirt);
    EXPECT_EQ(TextIn("DescriptionCustom"), c.before);
    Type("InputCustomShirt", "Mochi");
    EXPECT_EQ(TextIn("DescriptionCustom"), c.after);
    // Puts the starting word back; otherwise the next language would open with "Mochi" and its
    // first question would not match.
    Type("InputCustomShirt", "Tobble");
    Tap("CerrarCustom");
  }
  // Arabic: shaped, no tags, shown as plain text; the displays' typed form.
  Lenguajes::lenguaje() = "Arabic";
  TapItem(kPinkDisplay);
  Type("InputCustomShirt", "<b>Hi");
  engine::Text* question = TextOf("DescriptionCustom");
  // With rich text off, typed markup cannot act as a tag, so it needs no escaping here.
  EXPECT_FALSE(question->supportRichText());
  EXPECT_EQ(question->text().find("<color"), std::string::npos);
  // Latin letters come through the Arabic shaping in their own order, so the typed word can still
  // be searched for.
  EXPECT_NE(question->text().find("Hi"), std::string::npos);
  Tap("CerrarCustom");
  // Elsewhere the typed markup is escaped inside the rich question.
  Lenguajes::lenguaje() = "English";
  // Opened anew so that the question is built in English and no longer in the Arabic form.
  TapItem(kPinkDisplay);
  Type("InputCustomShirt", "<b>Hi");
  // A display's typed word stands in brackets after its name, where a shirt's stands inside the
  // name. Only the "<" is wrapped, so "<b>Hi" is shown as it was typed.
  EXPECT_NE(TextOf("DescriptionCustom")->text().find("Custom Pink Led Display( <noparse><</noparse>b>Hi)"),
            std::string::npos);
  EXPECT_EQ(TextIn("InstructionsCustom"), "Type one word with no spaces, and it will light up on your sign.");
}

}  // namespace
}  // namespace game
