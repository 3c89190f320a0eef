// The need bars of a hungry, half-clean pet and its hunger bubble, against a reference picture.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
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

}  // namespace
}  // namespace game
