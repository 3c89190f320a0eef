// What the player sees: the popup after the pet opened a mystery box, and a bag page with a pony and a
// bunny slot painted as their texts say.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/shop/prize_objects.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Renders two house scenes through an offscreen SDL backend and compares the resulting frames with
// stored reference pictures. The fixture starts the runtime on that backend and fixes the
// language; each test then stores a save, opens the room from it, brings the wanted panel up and
// compares. The save has to be stored before the room opens, since the room is built from it.
constexpr int kMysteryBox = 30336, kRoundFishTank = 30332, kBunnyPlush = 400004;

class PrizeAndPlushScreenshotTest : public ChestFixture {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment; the dummy one needs no
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(540, 960);
    ChestFixture::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
    // The raw pointer is taken before the move below gives the backend away; it owns nothing.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    Start(std::move(backend));
    GameManager::Current().yaSaludo = true;
    Lenguajes::lenguaje() = "English";
  }
  void TearDown() override {
    ChestFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(PrizeAndPlushScreenshotTest, ThePopupAfterTheMysteryBoxGaveAFishTank) {
  SAVEDATA save = Furnished();
  save.tutorialHecho = true;
  // These lists run in parallel, one entry per item at the same index, so all seven must stay
  // equally long.
  RoomLists& room = *save.Room(1);
  room.Items = {kMysteryBox};
  room.Positions = {{1, -2}};
  room.Capas = {10};
  room.Escalas = {{1, 1}};
  room.Containable = {""};
  room.Rotaciones = {engine::Quaternion::Identity()};
  room.Rigidbody = {false};
  StoreSave(save);
  OpenRoom("Room1");
  engine::GameObject* box = RoomItemWithId(kMysteryBox);
  ASSERT_NE(box, nullptr);
  MysteryBox& prize = *box->GetComponent<MysteryBox>();
  // With a single candidate the draw can only give the fish tank, which keeps the picture
  // repeatable.
  prize.itemsContenidos = {kRoundFishTank};
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  const engine::Vector3 at = pet.transform().position();
  // The pet takes the box's x of 1 before the box is enabled, so it already stands inside.
  pet.transform().SetPosition({1, at.y, at.z});
  runtime->RunFrames(2);
  prize.SetEnabled(true);
  runtime->RunFrames(30);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "prize_mystery_box_popup"));
}

TEST_F(PrizeAndPlushScreenshotTest, ABagPageWithAPonyAndABunny) {
  SAVEDATA save = Furnished();
  save.tutorialHecho = true;
  save.misItems = {kPonyPlush, kBunnyPlush, kPonyPlush, kBunnyPlush, kMintTable};
  save.miCantidadItems = {1, 1, 1, 1, 2};
  // Entry k describes item k, and the table's is empty. Each pony's hair and tail share a group:
  // hl 40 gives (40 - 1) / 6 + 1 = 7, as do hu 38 and ta 41, and hr 20 gives (20 - 1) / 3 + 1 = 7.
  save.containedInventory = {"|type:pony|b:3|h:3|ea:3|hl:9|hu:7|hr:5|eyes:4|ta:12|ac:22",
                             "|type:bunny|b:12|o:3|ha:4|m:5|a:2|ma:9",
                             "|type:pony|b:6|h:6|ea:6|hl:40|hu:38|hr:20|eyes:7|ta:41|ac:3",
                             "|type:bunny|b:30|o:6|ha:2|m:7|a:6|ma:3", ""};
  StoreSave(save);
  OpenRoom("Room1");
  OpenBag();
  runtime->RunFrames(5);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "bag_page_pony_and_bunny"));
}

}  // namespace
}  // namespace game
