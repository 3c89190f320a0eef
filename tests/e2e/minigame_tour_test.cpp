// Every minigame as a player finds it from the city's lobby, each tile named: the opening screen of each
// game against its reference, and the way back out of it to the lobby.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "tests/e2e/shop_walk.h"
#include "tests/e2e/support/drawn_screens.h"
#include "tests/e2e/whole_game_screens.h"

namespace e2e {
namespace {

namespace scenes = game::scenes;

struct Minigame {
  const char* tile;  // the lobby's tile
  std::string_view scene;
  const char* screen;
  const char* name;  // the tile's name in English
  const char* exit;  // the opening screen's way out
};

// The balloon popper is played on the whole game's road, so its screens are that road's.
constexpr Minigame kMinigames[] = {
    {"GoToRocketSpace", scenes::kRocketSpaceGame, "minigame_rocket_runner", "Rocket Runner",
     "ButtonStartCity"},
    {"GoToTiki", scenes::kCSStartMenu, "minigame_column_hop", "Column Hop", "ButtonCity"},
    {"GoToFrogTap", scenes::kMainGameFrog, "minigame_tongue_frog", "Tongue Frog", "ButtonCity"},
    {"GoToRopeCut", scenes::kRopeCutMenu, "minigame_strawberry_drop", "Strawberry Drop", "ExitButton"},
    {"GoToTreasureMap", scenes::kTreasureMap, "minigame_treasure_map", "Treasure Map", "GoToCity"},
    {"GoToFishing", scenes::kFishing, "minigame_fishing", "Fishing", "BotonCancelar"},
    {"GoToFruitCatcher", scenes::kFruitCatcher, "minigame_fruit_catcher", "Fruit Catcher", "GoOutsideButton"},
};

class MinigameTour : public ShopWalk {
 protected:
  // On a fixed server time, device clock and seed, so the games' moving parts stand alike in each run.
  MinigameTour()
      : ShopWalk("minigame-tour", [] { return std::int64_t{1709647629}; }),
        screens_("whole_game_", kScreenShotWidth, kScreenShotHeight) {
    driver_.MakeRunsRepeatable(7, "2024-03-05T14:07:09Z");
    engine::Screen::SetSize(kScreenShotWidth, kScreenShotHeight);
  }
  ~MinigameTour() override { engine::Screen::SetSize(540, 960); }

  // From wherever the way out of a game leads (the city or the lobby itself) back into the lobby.
  void BackToTheLobby() {
    ASSERT_TRUE(driver_.game().RunUntil(
        [&] {
          const std::string scene = driver_.game().ActiveScene();
          return scene == "City" || scene == scenes::kMinigamesRoom;
        },
        20));
    if (driver_.game().ActiveScene() == "City") {
      driver_.game().RunFor(0.5f);
      TapBuilding("GoToMinigames");
    }
    ASSERT_TRUE(driver_.WaitForScene(std::string(scenes::kMinigamesRoom)));
    driver_.game().RunFor(0.3f);
  }

  DrawnScreens screens_;
};

TEST_F(MinigameTour, EachGameOpensFromItsNamedTileAndLeadsBackToTheLobby) {
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("tom", 500));
  driver_.Tap("CityMapButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  TapBuilding("GoToMinigames");
  ASSERT_TRUE(driver_.WaitForScene(std::string(scenes::kMinigamesRoom)));
  driver_.game().RunFor(0.3f);
  for (const Minigame& game : kMinigames) {
    SCOPED_TRACE(game.screen);
    engine::GameObject* tile = Shown(game.tile);
    ASSERT_NE(tile, nullptr);
    engine::Transform* name = tile->transform().Find("NamePlate/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->gameObject().GetComponent<engine::Text>()->text(), game.name);
    driver_.Tap(game.tile);
    ASSERT_TRUE(driver_.WaitForScene(std::string(game.scene)));
    driver_.game().RunFor(0.5f);
    screens_.Shot(Runtime(), game.screen);
    // Some ways out are usable only a moment after the game opens.
    ASSERT_TRUE(driver_.game().RunUntil(
        [&] {
          engine::GameObject* exit = Shown(game.exit);
          auto* button = exit ? exit->GetComponent<engine::Button>() : nullptr;
          return button && button->IsInteractable();
        },
        3));
    TapShown(game.exit);
    ASSERT_NO_FATAL_FAILURE(BackToTheLobby());
  }
  EXPECT_TRUE(screens_.SaveContactSheet(WholeGameScreenOrder()));
}

}  // namespace
}  // namespace e2e
