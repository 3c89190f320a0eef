// The mailbox's screens drawn by the software renderer, against the reference pictures in
// tests/references: the mailbox with several wraps and a note, a card in English and Arabic, the decline
// confirmation, and the reward popup after a coin bag.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "tests/game/online/social/mailbox_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Draws into an offscreen picture of the same size as the screen, so positions match the
// references pixel for pixel.
class MailboxScreenshotTest : public MailboxTest {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The size is set before the scene is built and must equal the 540 by 960 of the offscreen
    // backend.
    engine::Screen::SetSize(540, 960);
    MailboxTest::SetUp();
  }
  ::testing::AssertionResult Drawn(const std::string& reference) {
    // Two frames let a panel opened by the last tap be laid out and drawn before the comparison.
    runtime->RunFrames(2);
    return engine::testing::MatchesReference(*sdl_, reference);
  }
  // Five gifts and then a note from cid, in that order: index 3 is the gift in wrap 7 and the last
  // entry is the note.
  std::string SeveralWraps() {
    std::vector<ScriptedMail> mail;
    for (const char* wrap : {"1", "3", "5", "7", "9"})
      mail.push_back({Gift(std::string("w") + wrap, "300", 2, wrap), "Mensaje:Enjoy the apples!"});
    mail.push_back({"ID:n|Tipo:0|ItemID:305|Wrap:0|Cantidad:1|Fecha:2/2/2025 9:30:00 AM|Remitente:cid"});
    return ReplyOf(mail);
  }
  // Does not own the backend; null until the test sets it, so Drawn must not be called earlier.
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(MailboxScreenshotTest, TheMailboxACardTheDeclineAndTheCoinBagPopup) {
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  // The plain pointer is taken before the backend is moved into Start, which leaves `backend`
  // empty.
  sdl_ = backend.get();
  ASSERT_NE(sdl_, nullptr);
  Start(std::move(backend));
  CurrentLanguage::Change("English");
  Lenguajes::lenguaje() = "English";
  OpenRoom();
  OpenMailbox(SeveralWraps());
  EXPECT_TRUE(Drawn("mailbox_wraps_English"));
  TapOn(Entries().at(3)->gameObject());
  EXPECT_TRUE(Drawn("gift_card_English"));
  TapIn(Card().gameObject(), "EliminarButton");
  EXPECT_TRUE(Drawn("gift_decline_English"));
  // The confirmation lies over the card, so it is cancelled first.
  TapIn(*Card().panelConfirmacionDeclinarRegalo, "CancelarButton");
  TapIn(Card().gameObject(), "CancelarButton");

  // The language is held in two places, and both must change together.
  CurrentLanguage::Change("Arabic");
  Lenguajes::lenguaje() = "Arabic";
  OpenMailbox(SeveralWraps());
  TapOn(Entries().back()->gameObject());
  EXPECT_TRUE(Drawn("gift_card_Arabic"));
  TapIn(Card().gameObject(), "CancelarButton");

  CurrentLanguage::Change("English");
  Lenguajes::lenguaje() = "English";
  OpenMailbox(ReplyOf({{Gift("bag", "35001", 3, "6"), "Mensaje:Coins for you"}}));
  // The check's reply names the same item as the entry, 35001.
  Accept(*Entries().at(0), Encrypted("door:35001"));
  EXPECT_TRUE(Drawn("gift_coin_bag_reward_English"));
}

}  // namespace
}  // namespace game
