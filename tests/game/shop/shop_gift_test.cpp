// The shop floor's gift parts as the player sees them, in English and Arabic: the friend panel with a
// friend chosen and the message panel; and the friend list of a stored save that does not read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_services.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/shop_friends.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

std::string FriendOf(const std::string& user, const std::string& pet) {
  return "ID:10000001|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|"
         "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:1|Siguiendo:" +
         user + "|nombre:" + pet;
}

class ShopGiftTest : public engine::testing::OnSmallScreen<ShopFixture>,
                     public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OnSmallScreen::SetUp();
    CurrentLanguage::Change(GetParam());
    Lenguajes::lenguaje() = GetParam();
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    SAVEDATA save = Player(1000, 40);
    save.amis = {FriendOf("bea", "Mochi"), FriendOf("cid", "Pip"), FriendOf("dee", "Bun")};
    StoreSave(save);
    StartWithSound(std::move(backend));
  }
  void Expect(const std::string& shot) {
    runtime->RunFrames(2);
    const std::string name = shot + "_" + (std::string(GetParam()) == "Arabic" ? "arabic" : "english");
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, name)) << name;
  }
  ShopFriends& Friends() const { return *runtime->FindObjectOfType<ShopFriends>(); }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_P(ShopGiftTest, TheFriendPanelWithAFriendChosenAndTheMessagePanel) {
  OpenFloor("Furniture3rd");
  runtime->RunFrames(40);  // the list is built half a second in
  TapItem(kOceanLamp);
  Tap("BotonSuma");
  Tap("ComprarComoRegaloButton");
  ASSERT_EQ(Friends().Casillas().size(), 3u);
  Friends().Casillas()[1]->GetComponent<FriendButton>()->PreparaAccionEnviarComoRegalo();
  Expect("shop_gift_friends");
  Tap("EnviarRegaloButton");
  Expect("shop_gift_message");
}

// A stored save that does not read leaves the list empty with the corrupted-save line; the floor runs on.
TEST_P(ShopGiftTest, AStoredSaveThatDoesNotReadShowsNoFriendsAndTheCorruptedSaveLine) {
  OpenFloor("Furniture3rd");
  GameServices::Prefs().SetString(kSaveDataKey, "00zz not a save");
  EXPECT_FALSE(Friends().InicializarAmigosData());
  Friends().ConstruyeLista();
  TapItem(kOceanLamp);
  Tap("ComprarComoRegaloButton");
  EXPECT_TRUE(Friends().Casillas().empty());
  EXPECT_TRUE(Friends().textoAlertaGO->activeSelf());
  EXPECT_EQ(Friends().textoAlerta->text(), CurrentLanguage::Table().getString("label_corrupted_savedata"));
  EXPECT_EQ(runtime->ActiveScene().name(), "Furniture3rd");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopGiftTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           return std::string(language.param);
                         });

}  // namespace
}  // namespace game
