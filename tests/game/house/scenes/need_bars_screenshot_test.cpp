// The need bars of a hungry, half-clean pet and its hunger bubble, against a reference picture; the bars
// beside the header's column of event buttons on every screen shape.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/rect_transform.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/need_bubbles.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using NeedBarsScreenshot = engine::testing::OnSmallScreen<HouseFixture>;

TEST_F(NeedBarsScreenshot, AHungryPetsBarsAndItsHungerBubble) {
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Open("Room1");
  auto& data = *runtime->FindObjectOfType<DataInicialization>();
  data.salud = 80, data.hambre = 15, data.higiene = 50;
  FindAny("DialogoHambre")->GetComponent<HambreDialogBox>()->randomRange = [](int low, int) { return low; };
  GameManager::Current().yaSaludo = true;
  // The pet stands still.
  runtime->FindWithTag("Mascota")->GetComponent<InteractuablePetController>()->randomRange =
      [](int low, int) { return low; };
  runtime->RunFrames(40);  // the sad check shows the bubble
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "need_bars_hungry")) << "need_bars_hungry";
}

// The header stays centred on a screen wider than a phone's, and its column of event buttons with it; the
// bars stood at the screen's left edge and went under the column.
class NeedBarsBesideTheEventButtons : public HouseFixture,
                                      public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    HouseFixture::SetUp();
  }
  void TearDown() override {
    HouseFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  static float Left(engine::Transform& element) {
    return element.gameObject().GetComponent<engine::RectTransform>()->WorldCorners()[0].x;
  }
  static float Right(engine::Transform& element) {
    return element.gameObject().GetComponent<engine::RectTransform>()->WorldCorners()[2].x;
  }
};

TEST_P(NeedBarsBesideTheEventButtons, NoBarIsUnderTheColumn) {
  Start();
  Open("Room1");
  runtime->RunFrames(2);
  engine::GameObject* column = FindAny("Lottery");
  ASSERT_NE(column, nullptr);
  for (const char* bar : {"LoveBar", "HungerBar", "HygieneBar"}) {
    engine::GameObject* found = FindAny(bar);
    ASSERT_NE(found, nullptr) << bar;
    engine::Transform* symbol = found->transform().Find("Symbol");
    ASSERT_NE(symbol, nullptr) << bar;
    EXPECT_GT(Left(*symbol), Right(column->transform())) << bar;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, NeedBarsBesideTheEventButtons,
                         ::testing::Values(std::pair{270, 480}, std::pair{720, 960}, std::pair{300, 400},
                                           std::pair{1080, 1920}));

}  // namespace
}  // namespace game
