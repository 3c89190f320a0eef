// A level reached with the care tools, as the player sees it: the header shows the new level, its
// title, the reward's coins and the points at once; closing the level-up panel gives the room back.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

class LevelUpRoadTest : public engine::testing::OnSmallScreen<EditorFixture> {
 protected:
  // One point short of level 11, whose reward is 3000 coins, 3 star coins and a room key.
  static SAVEDATA OnePointShort() {
    SAVEDATA save = Furnished();
    save.Nivel = 10;
    save.Puntos = 12'099;
    save.Coins = 1'000;
    save.PremiumCoins = 7;
    return save;
  }
  // Opens the care mode from the dock, as the player does.
  void OpenCareMode() {
    Tap("FoodButton");
    runtime->RunFrames(3);
    ASSERT_TRUE(FindAny("PetCarePanel")->activeInHierarchy());
  }
  // A care tool rubbed over the pet, one pointer movement per step.
  void Rub(const char* tool, int steps) {
    engine::GameObject* handle = FindAny(tool);
    ASSERT_NE(handle, nullptr) << tool;
    const engine::Vector2 start = ScreenOfElement(*handle);
    const engine::Vector2 pet = ScreenOfWorld(runtime->FindWithTag("Mascota")->transform().position());
    Press(start);
    MoveTo({start.x + 20, start.y + 20}, 1);
    for (int n = 0; n < steps; ++n) MoveTo({pet.x + (n % 2 ? 6.0f : -6.0f), pet.y}, 1);
    Release(start);
    runtime->RunFrames(2);
  }
  std::string Shown(std::string_view label) const {
    const engine::Text* text = TextOf(label);
    return text ? text->text() : "(no " + std::string(label) + ")";
  }
  bool Active(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
};

TEST_F(LevelUpRoadTest, APointFromEachCareToolShowsTheNewLevelItsTitleAndItsCoinsAtOnce) {
  for (const char* tool : {"Manita", "Jabon"}) {
    SCOPED_TRACE(tool);
    StoreSave(OnePointShort());
    OpenRoom("Room3");
    ASSERT_EQ(Shown("TMPTextLVL"), "10");
    ASSERT_EQ(Shown("LevelName"), "Newbie!");
    OpenCareMode();
    Rub(tool, 34);  // the 34th step pays the point
    EXPECT_EQ(Data().nivel, 11);
    EXPECT_EQ(Shown("TMPTextLVL"), "11");
    EXPECT_EQ(Shown("TMPTextXP"), "12,100/14,400");
    EXPECT_EQ(Shown("LevelName"), "Playful Pet");
    EXPECT_EQ(Shown("LevelNameS"), "Playful Pet");
    EXPECT_EQ(Shown("TMPTextGC"), "4,000") << "the level's coins are in the header";
    EXPECT_EQ(Shown("TMPTextGCS"), "4,000");
    EXPECT_EQ(Shown("TMPTextBC"), "10");
    EXPECT_TRUE(Active("PanelSubesDeNivel"));
    EXPECT_EQ(Shown("TextoNivelNuevo"), "11");
    runtime.reset();
  }
}

TEST_F(LevelUpRoadTest, ClosingTheLevelUpPanelTakesTheDimmingAwaySoTheModeCanBeClosed) {
  StoreSave(OnePointShort());
  OpenRoom("Room3");
  OpenCareMode();
  Rub("Manita", 34);
  ASSERT_TRUE(Active("PanelSubesDeNivel"));
  ASSERT_TRUE(Active("ImagenBloqueadora"));
  Tap("CerrarPanelNivel");
  runtime->RunFrames(2);
  EXPECT_FALSE(Active("PanelSubesDeNivel"));
  EXPECT_FALSE(Active("Mayor"));
  EXPECT_FALSE(Active("ImagenBloqueadora")) << "the room and the dock take taps again";
  Tap("CancelInvButton");
  runtime->RunFrames(3);
  EXPECT_FALSE(Active("PetCarePanel"));
  EXPECT_TRUE(Active("DockPanel"));
  // The level and the points reached the save the closing made.
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.Nivel, 11);
  EXPECT_EQ(stored.Puntos, 12'100);
  EXPECT_EQ(stored.Coins, 4'000);
}

TEST_F(LevelUpRoadTest, TheHeaderAfterALevelUpLooksAsDrawn) {
  StoreSave(OnePointShort());
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenRoom("Room3");
  OpenCareMode();
  Rub("Manita", 34);
  Tap("CerrarPanelNivel");
  Tap("NotificacionDesbloqueo");  // the room key's notice, put away with a tap
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_level_up_header"));
}

}  // namespace
}  // namespace game
