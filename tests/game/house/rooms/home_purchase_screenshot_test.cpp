// The home purchase panel as the player sees it: the question of each mode in English and in Arabic, and
// the not-enough panel.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/shop/cookie_purchase_controller.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Compares the home purchase panel with stored reference images, one for each pairing of two
// languages and three modes, and one for the not-enough panel. SetUp shrinks the screen and starts
// the runtime on an offscreen backend, OpenIn stores a save and opens the room, and each test then
// drives the controller directly and runs two frames before comparing. Language and screen size
// outlive a test, so TearDown puts both back.
class HomePurchaseScreenshotTest : public ChestFixture {
 protected:
  void SetUp() override {
    // The last argument 0 leaves a video driver already named in the environment in force.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    ChestFixture::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The plain pointer is read before the move, which leaves backend empty.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    Start(std::move(backend));
  }
  void TearDown() override {
    CurrentLanguage::Change("English");
    Lenguajes::lenguaje() = "English";
    ChestFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  void OpenIn(const std::string& language, int cookies) {
    CurrentLanguage::Change(language);
    Lenguajes::lenguaje() = language;
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.cookieCoins = cookies;
    StoreSave(save);
    OpenRoom("Room1");
  }
  CookiePurchaseController& Offer() const { return *SceneRegistry()->cookiePurchaseController.Get(); }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(HomePurchaseScreenshotTest, EachModesQuestionInEnglishAndArabic) {
  for (const std::string language : {"English", "Arabic"}) {
    for (const std::string mode : {"cookie", "plush", "machine"}) {
      SCOPED_TRACE(language + " " + mode);
      OpenIn(language, 600);
      const DataValues& values = *SceneRegistry()->dataValues.Get();
      // Returning the low bound fixes the machine's draw, so its item and price match the
      // reference image in every run.
      Offer().randomRange = [](int low, int) { return low; };
      if (mode == "cookie") Offer().CompraObjetoCookie(values.room18);
      if (mode == "plush") Offer().AbrePanelCompra(values.stuffedBunnyv1, true, false);
      if (mode == "machine") Offer().AbrePanelCompra(30342, false, true);
      runtime->RunFrames(2);
      EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "home_purchase_" + mode + "_" + language));
    }
  }
}

TEST_F(HomePurchaseScreenshotTest, TheNotEnoughPanel) {
  // 20 cookie coins are fewer than room 18 costs, so Compra takes the not-enough path.
  OpenIn("English", 20);
  Offer().CompraObjetoCookie(SceneRegistry()->dataValues->room18);
  Offer().Compra();
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "home_purchase_not_enough"));
}

}  // namespace
}  // namespace game
