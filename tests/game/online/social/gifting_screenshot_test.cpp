// The gift panels drawn by the software renderer, against the reference pictures in tests/references:
// the quantity panel with a friend chosen, the message panel, the wrap panel with one wrap affordable and
// one not, and the gift-sent notification, in English and Arabic.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/rect_transform.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "tests/game/online/social/mailbox_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

constexpr int kApple = 32002;

// Walks the gifting panels once per language and compares a picture at each stage. The parameter
// is the language name, used both to set the game's language and to pick the reference picture.
class GiftingScreenshotTest : public MailboxTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already set in the environment. Driver and screen
    // size are set before the base SetUp so that they hold for whatever it builds.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(540, 960);
    MailboxTest::SetUp();
  }
  ::testing::AssertionResult Drawn(const std::string& reference) {
    // Runs two frames so that the latest taps reach the picture. The language is then appended to
    // the name, for example gift_message_Arabic.
    runtime->RunFrames(2);
    return engine::testing::MatchesReference(*sdl_, reference + "_" + GetParam());
  }
  // Takes a path below the Canvas and gives null when nothing is there; most callers dereference
  // the result directly, so a renamed panel must be renamed here too.
  engine::GameObject* Part(std::string_view path) {
    engine::Transform* found = runtime->Find("Canvas")->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    input->Inject([from](engine::InputState& s) { s.PointerDown(0, from); });
    runtime->Step();
    // Goes through a point 20 pixels to the right before the target, with a step after each event,
    // so that press, movement and release fall in separate frames.
    for (const engine::Vector2 p : {engine::Vector2{from.x + 20, from.y}, to}) {
      input->Inject([p](engine::InputState& s) { s.PointerMove(0, p); });
      runtime->Step();
    }
    input->Inject([to](engine::InputState& s) { s.PointerUp(0, to); });
    runtime->Step();
  }
  // Borrowed: ownership moves on in Start(), and the pointer is null until the test body sets it.
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_P(GiftingScreenshotTest, TheQuantityMessageWrapPanelsAndTheNotification) {
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  // Taken before the move below, after which backend no longer holds the renderer.
  sdl_ = backend.get();
  ASSERT_NE(sdl_, nullptr);
  Start(std::move(backend));
  CurrentLanguage::Change(GetParam());
  Lenguajes::lenguaje() = GetParam();
  SAVEDATA save = StoredRecord();
  // The food lists run in parallel, one element per slot: here a single slot with 12 apples. Keep
  // them the same length.
  save.miComida = {kApple};
  save.miCantidadComida = {12};
  save.miContenidoComida = {""};
  save.containedFood = {""};
  save.amis = {
      "ID:10000001|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|"
      "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:1|Siguiendo:bea|nombre:Mochi"};
  // 80 coins and no premium coins make Wrap1 affordable and Wrap7 too dear; changing either
  // balance can change the wrap pictures.
  save.Coins = 80;
  save.PremiumCoins = 0;
  StoreSave(save);
  OpenRoom();
  runtime->RunFrames(5);
  Tap("FoodButton");
  runtime->RunFrames(5);
  engine::GameObject* apples = nullptr;
  // Finds the slot whose handle carries an item. The save holds one food, so the last match is
  // also the sole one.
  for (engine::Transform* slot : Part("Food Inventory Panel/Slot Food Panel")->transform().children())
    if (slot->childCount() > 0)
      if (auto* handle = slot->GetChild(0)->gameObject().GetComponent<SlotHandle>(); handle && handle->item)
        apples = &handle->gameObject();
  ASSERT_NE(apples, nullptr);
  const auto c = apples->GetComponent<engine::RectTransform>()->WorldCorners();
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the apples.
  const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  // Drops 6 pixels past the width divided by 1.065: 540 / 1.065 is about 507, so x is about 513,
  // at unchanged height.
  Drag(at, {static_cast<float>(engine::Screen::width()) / 1.065f + 6, at.y});
  TapOn(*Part("PanelAmigos/PanelQTYRegalos/MasButton"));
  TapOn(*Part("PanelAmigos/PanelQTYRegalos/MasButton"));
  Gifting& gifts = *runtime->FindObjectOfType<Gifting>();
  // Skips tiles already destroyed but still listed as children. The save has one friend, so one
  // tile is chosen.
  for (engine::Transform* tile : gifts.friends->panelContenedorAmigos->transform().children())
    if (auto* button = tile->gameObject().GetComponent<FriendButton>();
        button && tile->gameObject().IsAlive())
      TapOn(tile->gameObject());
  // Picture checks use EXPECT, so one mismatch still lets the later panels be drawn and compared.
  EXPECT_TRUE(Drawn("gift_quantity_friend"));
  TapOn(*Part("PanelAmigos/SendGiftButton"));
  EXPECT_TRUE(Drawn("gift_message"));
  TapOn(*Part("PanelMensajeRegalo/EnviarRegaloButton"));
  TapOn(*Part("PanelEnvoltorios/Wrap1"));
  EXPECT_TRUE(Drawn("gift_wrap_affordable"));
  TapOn(*Part("PanelEnvoltorios/Wrap7"));
  EXPECT_TRUE(Drawn("gift_wrap_too_dear"));
  // Goes back to the wrap that can be paid for, since the gift is really sent next.
  TapOn(*Part("PanelEnvoltorios/Wrap1"));
  pets.Answer("/pets/sendgiftA2", "OK");
  TapOn(*Part("PanelEnvoltorios/EnviarConEnvoltorioButton"));
  // Sending is over when its box is hidden. A timeout ends the test, as there would be no
  // notification to compare.
  ASSERT_TRUE(WaitForWithin([&] { return !gifts.cajaEnviandoRegaloGO->activeSelf(); }, 60));
  PassTime(0.5);  // the notice has popped up to its full size
  EXPECT_TRUE(Drawn("gift_sent_notification"));
}

INSTANTIATE_TEST_SUITE_P(Languages, GiftingScreenshotTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           // The name becomes part of the test's name, where the test library
                           // accepts only letters, digits and underscores, so a language name with
                           // a space would need converting.
                           return std::string(language.param);
                         });

}  // namespace
}  // namespace game
