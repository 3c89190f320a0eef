// The main room as the player sees it after tapping the light switch (dark, the lamp shining over the
// darkness) and after tapping the bed (the pet asleep in it), against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/house/rooms/light_reactors.h"
#include "tests/game/house/rooms/furnished_room.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

// Two scenes drawn by an offscreen backend and compared with stored pictures. Each test starts the
// runtime on its own backend, opens a room from a save holding the items it places, lets the scene
// run half a second, taps a world point and checks the game state before the picture, so a failed
// tap shows up as a state error and not only as differing pixels. Items are looked up by the same
// catalogue numbers that furnished the room.
constexpr std::int32_t kCandySofa = 100, kMintBed = 106;
constexpr std::int32_t kStarLightSwitch = 30303, kNightLightLamp = 30304;

using RoomByNight = engine::testing::OnSmallScreen<testing::FurnishedRoom<>>;

TEST_F(RoomByNight, TheTappedLightSwitchDarkensTheRoomUnderTheShiningLampAndASecondTapLightsIt) {
  // Start takes ownership of the backend, so the plain pointer is fetched before the move; the
  // picture comparison needs it while the runtime keeps the backend alive.
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenFurnished(
      {{kStarLightSwitch, {1.3f, 0.6f}}, {kNightLightLamp, {-1.5f, -2.3f}}, {kCandySofa, {0.9f, -2.6f}}});
  engine::GameObject* lightSwitch = RoomItem(kStarLightSwitch);
  engine::GameObject* lamp = RoomItem(kNightLightLamp);
  ASSERT_NE(lightSwitch, nullptr);
  ASSERT_NE(lamp, nullptr);
  engine::GameObject& luz = *runtime->FindObjectOfType<DataInicialization>()->luz;
  // The darkness object starts inactive, which means the lights are on; without this check the
  // first tap could be switching them on.
  ASSERT_FALSE(luz.activeSelf());
  RunSeconds(0.5f);
  // The same world point at which the switch was placed above, so the finger lands on its centre.
  TapWorld({1.3f, 0.6f});
  RunSeconds(0.2f);
  ASSERT_TRUE(luz.activeSelf()) << "the switch put the lights off";
  EXPECT_EQ(luz.GetComponent<engine::SpriteRenderer>()->sortingOrder(), kLuzOrderUnderLamps);
  EXPECT_EQ(lamp->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 30)
      << "the lamp shines over the dark";
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_room1_dark"));
  TapWorld({1.3f, 0.6f});
  RunSeconds(0.2f);
  EXPECT_FALSE(luz.activeSelf());
  // Switching the lights on has to put back the drawing order as well as hide the object.
  EXPECT_EQ(luz.GetComponent<engine::SpriteRenderer>()->sortingOrder(), kLuzOrderInLight);
}

// The bed is saved at twice its size, which leaves part of it uncovered by the pet: the tap lands
// 0.7 left of the bed's centre, at -1.6 against -0.9.
TEST_F(RoomByNight, TheTappedBedPutsThePetToSleepInIt) {
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenFurnished({{kMintBed, {-0.9f, -2.4f}, 2.0f}});
  engine::GameObject* bed = RoomItem(kMintBed);
  ASSERT_NE(bed, nullptr);
  RunSeconds(0.5f);
  TapWorld({-1.6f, -2.4f});  // beside the pet, which covers the rest of the bed
  RunSeconds(2.5f);
  ASSERT_TRUE(GameManager::Current().esta_Durmiendo) << "the pet walked to the bed and lay down";
  EXPECT_EQ(GameManager::Current().camaActual.Get(), bed);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_room1_pet_asleep"));
}

}  // namespace
}  // namespace game
