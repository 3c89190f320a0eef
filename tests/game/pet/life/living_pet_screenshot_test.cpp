// The living pet as the player sees it in the stand-in main room: greeting after a fresh entry, walking
// to a tapped point, and asleep, against reference pictures.
#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/pet/life/living_pet_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class LivingPetScreenshot : public testing::LivingPetRoom {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    LivingPetRoom::SetUp();
  }
  void TearDown() override {
    LivingPetRoom::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  void EnterDrawn() {
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    sdl_ = backend.get();
    Enter(true, std::move(backend));
  }
  ::testing::AssertionResult Shows(const std::string& reference) {
    return engine::testing::MatchesReference(*sdl_, reference);
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(LivingPetScreenshot, GreetingWalkingAndSleeping) {
  EnterDrawn();
  RunSeconds(1.1f);
  ASSERT_EQ(BodyState(), "Greeting");
  EXPECT_TRUE(Shows("living_pet_greeting"));  // waving its right arm, eyes still
  RunSeconds(2.1f);
  TapAt({PetX() + 2.5f, -2.0f});
  RunSeconds(0.2f);
  ASSERT_EQ(BodyState(), "Walking");
  EXPECT_TRUE(Shows("living_pet_walking"));  // legs apart, on its way right
  RunSeconds(1);
  Pet().transform().SetPosition({-0.4f, Pet().transform().position().y, 0});  // lying down, whole in view
  Driver().estaDurmiendo = true;
  GameManager::Current().esta_Durmiendo = true;
  Machine().SetTrigger("Sleeping");
  RunSeconds(1);
  ASSERT_EQ(BodyState(), "Sleeping");
  EXPECT_TRUE(Shows("living_pet_sleeping"));  // lying on its side, eyes closed, no shadow
}

}  // namespace
}  // namespace game
