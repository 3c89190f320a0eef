// The fruit catcher as the player plays it from the minigame lobby: the start panel, a minute of
// falling fruit caught by the pet, the result with the score, the way out given back, and the lobby.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/run_random.h"
#include "game/minigames/fruit/fruits_collector_mg.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class FruitCatcher : public HouseFixture {
 protected:
  void OpenFromTheLobby(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    ResetRunRandom(7);
    SAVEDATA player;
    player.Color = 8;
    player.Cabeza = player.Orejas = player.Ojos = player.Cejas = player.Nariz = player.Boca = 1;
    player.tutorialHecho = true;  // a player past the guided tour
    StoreSave(player);
    Start(std::move(backend));
    Open(scenes::kMinigamesRoom);
    Tap("GoToFruitCatcher");
    ASSERT_TRUE(ReachScene(scenes::kFruitCatcher, 240));
    game_ = runtime->FindObjectOfType<FruitsCollectorMG>();
    ASSERT_NE(game_, nullptr);
  }
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  engine::Button* WayOut() const { return FindAny("GoOutsideButton")->GetComponent<engine::Button>(); }
  std::vector<FruitMG*> Fruit() const {
    std::vector<FruitMG*> fruit;
    for (FruitMG* f : runtime->FindObjectsOfType<FruitMG>()) fruit.push_back(f);
    return fruit;
  }

  FruitsCollectorMG* game_ = nullptr;
};

TEST_F(FruitCatcher, EachSpawnDrawCreatesItsFruitAtItsPoint) {
  struct Case {
    int draw;
    std::optional<FruitSpawn> spawn;
  };
  const Case cases[] = {{0, {}},
                        {49, {}},
                        {50, FruitSpawn{0, 0, 3}},
                        {51, {}},
                        {100, FruitSpawn{1, 1, 5}},
                        {150, FruitSpawn{2, 1, 5}},
                        {200, FruitSpawn{3, 1, 5}},
                        {250, FruitSpawn{4, 1, 5}},
                        {299, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    const std::optional<FruitSpawn> spawn = FruitSpawnForDraw(c.draw);
    ASSERT_EQ(spawn.has_value(), c.spawn.has_value());
    if (!spawn) continue;
    EXPECT_EQ(spawn->spawner, c.spawn->spawner);
    EXPECT_EQ(spawn->firstTemplate, c.spawn->firstTemplate);
    EXPECT_EQ(spawn->lastTemplate, c.spawn->lastTemplate);
  }
}

// The minute (its middle shortened): fruit falls from the five points, what lands on the pet scores its value
// and goes at once, what misses falls away; then the result, and the player can play again or leave.
TEST_F(FruitCatcher, AMinuteOfCatchingEndsWithTheResultAndTheWayOutBack) {
  OpenFromTheLobby();
  EXPECT_TRUE(Shown("PanelFruitCatcher"));
  EXPECT_TRUE(Shown("ImagenBloqueadora"));
  Tap("PlayFruitCatcher");
  runtime->RunFrames(1);
  EXPECT_FALSE(Shown("PanelFruitCatcher"));
  EXPECT_FALSE(Shown("ImagenBloqueadora"));
  EXPECT_EQ(TextOf("TiempoFruta")->text(), "60");
  EXPECT_FALSE(WayOut()->interactable()) << "no way out during a game";

  // Every fruit that scores is gone in the same step, and the score only grows by fruit values.
  std::set<int> spawnedAt;
  int caught = 0;
  for (int frame = 0; frame < 61 * 60 && game_->enJuego; ++frame) {
    // Twenty seconds of it, then the last one: the test stays quick and the timer still ends it.
    if (frame == 20 * 60) game_->tiempo = std::min(game_->tiempo, 1.0f);
    const int before = game_->score;
    const std::size_t fruitBefore = Fruit().size();
    runtime->RunFrames(1);
    if (game_->score != before) {
      ++caught;
      EXPECT_GT(game_->score, before);
      EXPECT_LE(Fruit().size(), fruitBefore + 1);
    }
    if (FruitSpawnForDraw(game_->randSpawn)) spawnedAt.insert(game_->randSpawn);
    for (FruitMG* fruit : Fruit()) EXPECT_GE(fruit->transform().position().y, fruit->alturaMinima - 0.5f);
  }
  EXPECT_FALSE(game_->enJuego) << "the minute is over";
  EXPECT_GT(caught, 0) << "fruit falling on the pet counts";
  EXPECT_GE(spawnedAt.size(), 3u) << "fruit comes from several points";

  // The result.
  EXPECT_TRUE(Shown("PanelResultadoFruta"));
  EXPECT_EQ(TextOf("ScoreResultado")->text(), std::to_string(game_->score));
  EXPECT_EQ(TextOf("ScoreFruta")->text(), std::to_string(game_->score));
  EXPECT_EQ(TextOf("TiempoFruta")->text(), "0");
  EXPECT_FALSE(Shown("ImagenBloqueadora"));
  EXPECT_TRUE(WayOut()->interactable());
  const int score = game_->score;
  runtime->RunFrames(5 * 60);
  EXPECT_TRUE(Fruit().empty()) << "fruit that missed the pet is removed";
  EXPECT_EQ(game_->score, score) << "nothing counts after the end";

  // Play again starts from a score of 0; leaving goes back to the lobby.
  Tap("PlayAgainFruit");
  runtime->RunFrames(1);
  EXPECT_TRUE(game_->enJuego);
  EXPECT_EQ(TextOf("ScoreFruta")->text(), "0");
  EXPECT_FALSE(Shown("PanelResultadoFruta"));
  game_->tiempo = 0.01f;  // the second minute is the first one again
  runtime->RunFrames(2);
  ASSERT_TRUE(Shown("PanelResultadoFruta"));
  Tap("ExitFruit");
  EXPECT_TRUE(ReachScene(scenes::kMinigamesRoom, 240));
}

TEST_F(FruitCatcher, TheResultAsThePlayerSeesIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Screen::SetSize(270, 480);
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  OpenFromTheLobby(std::move(backend));
  Tap("PlayFruitCatcher");
  runtime->RunFrames(6 * 60);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "fruit_catcher_play"));
  game_->tiempo = 0.01f;
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "fruit_catcher_result"));
  runtime.reset();
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace game
