// The balloon popper as the player plays it from the minigame lobby: the countdown, 72 seconds of
// balloons, pops that pay at once, the end by time or by lives, pause, play again, and the way home
// with every coin kept, also after a restart.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/run_random.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/balloons/balloon_game.h"
#include "game/minigames/balloons/balloon_parts.h"
#include "tests/game/minigames/minigame_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

constexpr int kFps = 60;

class BalloonRoad : public testing::MinigameFixture {
 protected:
  void OpenFromTheLobby(int coins = 40, std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    ResetRunRandom(11);
    StoreSave(PlayerSave(coins));
    Start(std::move(backend));
    Open(scenes::kMinigamesRoom);
    Tap("GoToBalloonMinigame");
    ASSERT_TRUE(ReachScene(scenes::kBalloonMinigame, 240));
    game_ = runtime->FindObjectOfType<BalloonGame>();
    ASSERT_NE(game_, nullptr);
  }
  // Play, then the 4.5 s of countdown up to GO.
  void PlayThroughTheCountdown(const char* button = "PlayBalloons") {
    Tap(button);
    EXPECT_FALSE(game_->enJuego);
    ASSERT_TRUE(runtime->RunUntil([&] { return game_->enJuego; }, 5 * kFps));
  }
  // Steps until a balloon that `wanted` accepts is well on screen; none when none came in time.
  GloboMinijuego* WaitForOne(const std::function<bool(const GloboMinijuego&)>& wanted) {
    GloboMinijuego* target = nullptr;
    runtime->RunUntil(
        [&] {
          for (GloboMinijuego* b : runtime->FindObjectsOfType<GloboMinijuego>())
            if (wanted(*b) && std::fabs(b->transform().position().x) < 1.6f) target = b;
          return target != nullptr || !game_->enJuego;
        },
        30 * kFps);
    return game_->enJuego ? target : nullptr;
  }
  void TapBalloon(const GloboMinijuego& balloon) {
    TapWorld(balloon.transform().position() + engine::Vector3{0, 0.15f, 0});
  }
  bool PopOne(const std::function<bool(const GloboMinijuego&)>& wanted) {
    GloboMinijuego* target = WaitForOne(wanted);
    if (!target) return false;
    TapBalloon(*target);
    return true;
  }
  float DanceWeight() const {
    return runtime->FindWithTag("Mascota")->GetComponentInChildren<engine::Animator>()->GetLayerWeight(7);
  }
  std::string Says(const char* text) const { return TextOf(text)->text(); }
  using MinigameFixture::Shown;

  BalloonGame* game_ = nullptr;
};

TEST_F(BalloonRoad, EachSpawnDrawSendsItsBalloonFromItsSide) {
  struct Case {
    int draw;
    BalloonSide side;
  };
  const Case cases[] = {{10, BalloonSide::kLeft},   {50, BalloonSide::kLeft},   {80, BalloonSide::kLeft},
                        {100, BalloonSide::kLeft},  {300, BalloonSide::kLeft},  {110, BalloonSide::kRight},
                        {150, BalloonSide::kRight}, {200, BalloonSide::kRight}, {250, BalloonSide::kRight},
                        {330, BalloonSide::kRight}, {346, BalloonSide::kRight}, {390, BalloonSide::kRight},
                        {350, BalloonSide::kNone},  {1, BalloonSide::kNone},    {399, BalloonSide::kNone},
                        {11, BalloonSide::kNone}};
  for (const Case& c : cases) EXPECT_EQ(BalloonSideForDraw(c.draw), c.side) << c.draw;
}

// Coins and experience pay the moment their balloon pops; time runs out; the totals show and are
// saved; leaving goes to the city, and the house shows the coins now and after a restart.
TEST_F(BalloonRoad, APlayerPopsCoinBalloonsLosesByTimeAndFindsTheCoinsAtHome) {
  ItemDB::cityPath() = std::string(scenes::kCity);
  OpenFromTheLobby(40);
  EXPECT_TRUE(Shown("PanelInicioGlobos"));
  EXPECT_EQ(Says("TituloMinijuego"), "Balloon Popper");
  PlayThroughTheCountdown();
  runtime->RunFrames(1);
  EXPECT_EQ(Says("TiempoGlobos"), "72");
  EXPECT_TRUE(Shown("Vida1") && Shown("Vida2") && Shown("Vida3"));
  EXPECT_FALSE(Shown("PanelInicioGlobos"));

  int coins = 0;
  for (int popped = 0; popped < 3; ++popped) {
    const int before = DataInicialization::coins();
    ASSERT_TRUE(PopOne([](const GloboMinijuego& b) { return b.esDeCoin; }));
    EXPECT_GT(DataInicialization::coins(), before) << "a coin balloon pays at once";
    coins += DataInicialization::coins() - before;
    EXPECT_EQ(TextOf("TMPTextGC")->text(), std::to_string(40 + coins)) << "the header shows it at once";
  }
  ASSERT_TRUE(PopOne([](const GloboMinijuego& b) { return b.esDeXP; }));
  EXPECT_GT(game_->xpCollected, 0);
  EXPECT_EQ(Says("GlobosReventadosText"), "4");
  runtime->RunFrames(5 * kFps);
  EXPECT_EQ(DanceWeight(), 1) << "the pet dances from 4 s after GO";
  EXPECT_TRUE(Shown("BotonPausa"));

  // The rest of the 72 seconds, shortened to keep the test quick: the timer still ends the game.
  game_->tiempo = std::min(game_->tiempo, 2.0f);
  ASSERT_TRUE(runtime->RunUntil([&] { return !game_->enJuego; }, 75 * kFps));
  EXPECT_TRUE(Shown("PanelGameOver"));
  EXPECT_EQ(Says("DescRazonPerdidaText"), "Time's up!");
  EXPECT_EQ(Says("CoinsCollected"), std::to_string(coins));
  EXPECT_EQ(Says("XPCollected"), std::to_string(game_->xpCollected));
  EXPECT_EQ(Says("BallsCollected"), "4");
  EXPECT_EQ(DanceWeight(), 0);
  EXPECT_EQ(StoredRecord().Coins, 40 + coins) << "the game over saves what the game paid";

  Tap("LeaveBalloons");
  EXPECT_TRUE(ReachScene(scenes::kCity, 240));
  EXPECT_FALSE(GameManager::Current().enMinijuego);
  Open(scenes::kRoom1);
  EXPECT_EQ(TextOf("TMPTextGC")->text(), std::to_string(40 + coins));

  Restart();
  Open(scenes::kRoom1);
  EXPECT_EQ(TextOf("TMPTextGC")->text(), std::to_string(40 + coins)) << "after a restart";
}

// Bad balloons cost lives; the last one shakes the camera and ends the game by lives. Play again
// counts from nothing and gives three lives at GO.
TEST_F(BalloonRoad, BadBalloonsCostTheLivesAndPlayAgainStartsAfresh) {
  OpenFromTheLobby();
  PlayThroughTheCountdown();
  const char* lives[] = {"Vida1", "Vida2", "Vida3"};
  for (int left = 2; left >= 0; --left) {
    ASSERT_TRUE(PopOne([](const GloboMinijuego& b) { return b.esMalo; }));
    EXPECT_EQ(game_->vidas, left);
    if (left == 0) {
      EXPECT_GT(runtime->FindObjectOfType<CameraShake2>()->shakeDuration, 0);
    }
    runtime->RunFrames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(lives[i]), i < left) << lives[i] << " with " << left;
  }
  EXPECT_FALSE(game_->enJuego);
  EXPECT_TRUE(Shown("PanelGameOver"));
  EXPECT_EQ(Says("DescRazonPerdidaText"), "You've run out of lives!");
  runtime->RunFrames(kFps);
  EXPECT_EQ(runtime->FindObjectOfType<CameraShake2>()->shakeDuration, 0) << "the shake settles";

  Tap("PlayAgainBalloons");
  EXPECT_EQ(Says("GlobosReventadosText"), "0");
  EXPECT_EQ(Says("TiempoGlobos"), "0");
  EXPECT_FALSE(Shown("PanelGameOver"));
  ASSERT_TRUE(runtime->RunUntil([&] { return game_->enJuego; }, 5 * kFps));
  runtime->RunFrames(1);
  EXPECT_EQ(game_->vidas, 3);
  EXPECT_EQ(Says("TiempoGlobos"), "72");
  EXPECT_TRUE(Shown("Vida3"));
}

// A balloon of no kind pays nothing but counts, and bursts in its colour.
TEST_F(BalloonRoad, APlainBalloonCountsAndBurstsWithoutPaying) {
  OpenFromTheLobby();
  PlayThroughTheCountdown();
  // One alone, so the tap can only pop that one.
  auto alone = [&](const GloboMinijuego& b) {
    for (GloboMinijuego* other : runtime->FindObjectsOfType<GloboMinijuego>()) {
      const engine::Vector3 d = other->transform().position() - b.transform().position();
      if (other != &b && d.x * d.x + d.y * d.y < 1.5f * 1.5f) return false;
    }
    return true;
  };
  GloboMinijuego* plain =
      WaitForOne([&](const GloboMinijuego& b) { return !b.esMalo && !b.esDeCoin && !b.esDeXP && alone(b); });
  ASSERT_NE(plain, nullptr);
  const std::string colour = plain->color;
  const int coins = DataInicialization::coins();
  TapBalloon(*plain);
  EXPECT_EQ(game_->globosReventados, 1);
  EXPECT_EQ(DataInicialization::coins(), coins);
  EXPECT_EQ(game_->coinsCollected + game_->xpCollected, 0);
  EXPECT_EQ(game_->vidas, 3);
  const std::pair<const char*, const char*> bursts[] = {
      {"rojo", "ExplosionRed"},  {"azul", "ExplosionBlue"},    {"verde", "ExplosionGreen"},
      {"rosa", "ExplosionPink"}, {"azulada", "ExplosionTeal"}, {"dorado", "ExplosionGold"}};
  for (const auto& [word, burst] : bursts) EXPECT_EQ(Shown(burst), word == colour) << burst;
  runtime->RunFrames(6);
  for (const auto& [word, burst] : bursts) EXPECT_FALSE(Shown(burst)) << burst << " hides after a moment";
}

// The tie: the time runs out in the frame the last life goes, and the lives win.
TEST_F(BalloonRoad, WhenTimeAndLivesEndTogetherTheLivesAreTheReason) {
  OpenFromTheLobby();
  PlayThroughTheCountdown();
  GloboMinijuego* bad = WaitForOne([](const GloboMinijuego& b) { return b.esMalo; });
  ASSERT_NE(bad, nullptr);
  // The tap's frame pops the last life with half a frame left; the next frame ends both ways.
  game_->vidas = 1;
  game_->tiempo = 1.5f / kFps;
  TapBalloon(*bad);
  EXPECT_FALSE(game_->enJuego);
  EXPECT_LE(game_->tiempo, 0);
  EXPECT_EQ(game_->vidas, 0);
  EXPECT_EQ(Says("DescRazonPerdidaText"), "You've run out of lives!");
}

// Paused, nothing moves, the time stands and taps pop nothing; continued, all runs on.
TEST_F(BalloonRoad, PauseHoldsTheBalloonsTheTimeAndTheTaps) {
  OpenFromTheLobby();
  PlayThroughTheCountdown();
  ASSERT_TRUE(runtime->RunUntil([&] { return Shown("BotonPausa"); }, 5 * kFps));
  GloboMinijuego* balloon = nullptr;
  ASSERT_TRUE(runtime->RunUntil(
      [&] {
        for (GloboMinijuego* b : runtime->FindObjectsOfType<GloboMinijuego>())
          if (std::fabs(b->transform().position().x) < 1.6f) balloon = b;
        return balloon != nullptr;
      },
      20 * kFps));
  Tap("BotonPausa");
  EXPECT_TRUE(Shown("PanelPausa"));
  EXPECT_EQ(Says("GamePausedText"), "Paused");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  const engine::Vector3 at = balloon->transform().position();
  const float time = game_->tiempo;
  const int popped = game_->globosReventados;
  runtime->RunFrames(kFps);
  TapWorld(at + engine::Vector3{0, 0.15f, 0});
  EXPECT_EQ(balloon->transform().position().x, at.x);
  EXPECT_EQ(balloon->transform().position().y, at.y);
  EXPECT_EQ(game_->tiempo, time);
  EXPECT_EQ(game_->globosReventados, popped) << "a tap while paused pops nothing";

  Tap("ContinueButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Shown("PanelPausa"));
  runtime->RunFrames(10);
  EXPECT_LT(game_->tiempo, time);
}

TEST_F(BalloonRoad, PlayAndGameOverAsThePlayerSeesThem) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Screen::SetSize(270, 480);
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  OpenFromTheLobby(40, std::move(backend));
  PlayThroughTheCountdown();
  ASSERT_TRUE(PopOne([](const GloboMinijuego& b) { return b.esDeCoin; }));
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "balloon_play"));
  game_->tiempo = 0.01f;
  runtime->RunFrames(3);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "balloon_game_over"));
  runtime.reset();
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace game
