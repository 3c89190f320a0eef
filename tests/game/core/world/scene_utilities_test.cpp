// The scene utilities on the manual clock: fades, timed removals, hold buttons, loading-screen parts,
// the screen proportions and the notice box that closes itself.
#include "game/core/world/scene_utilities.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/random_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

// Frames of 1/16 s add up without rounding, so times land exactly.
constexpr double kFrame = 1.0 / 16.0;

// Every test has its own runtime, but GameManager::Current() and the run's random source are
// reached without it, so the destructor calls ResetRunState() to keep one test's flags from
// reaching the next. The step in the constructor runs after InstallGame() and before the test adds
// its objects.
class SceneUtilitiesTest : public ::testing::Test {
 protected:
  SceneUtilitiesTest() : runtime(std::make_unique<engine::ManualClock>(kFrame)) {
    InstallGame(runtime, nullptr);
    runtime.Step();
  }
  ~SceneUtilitiesTest() override { ResetRunState(); }
  // Rounds to the nearest frame, so 2.9375 s is 47 frames.
  void Seconds(double s) { runtime.RunFrames(static_cast<int>(s / kFrame + 0.5)); }
  template <class T>
  T& Make(const char* name = "Thing") {
    return runtime.CreateObject(name).AddComponent<T>();
  }
  engine::Runtime runtime;
};

TEST_F(SceneUtilitiesTest, FadeCoversTheScreenExactlyAtItsTime) {
  auto& fading = Make<Fading>("FadeOverlay");
  fading.fadeSpeed = 1;
  runtime.Step();
  // Cleared by hand after the first step, because a new overlay starts opaque. At speed 1 each
  // frame adds 1/16: 15 frames reach 0.9375 and the sixteenth reaches exactly 1.
  fading.alpha = 0;
  EXPECT_FLOAT_EQ(fading.BeginFade(1), 1);
  runtime.RunFrames(15);
  EXPECT_LT(fading.alpha, 1) << "one frame short of a second";
  runtime.Step();
  EXPECT_EQ(fading.alpha, 1) << "covered after exactly one second";
  runtime.Step();
  EXPECT_EQ(fading.alpha, 1) << "and held there";
}

TEST_F(SceneUtilitiesTest, NewOverlayStartsOpaqueAndUncoversWithTheDefaultSpeed) {
  auto& fading = Make<Fading>();
  // BeginFade returns the speed, 0.8 by default. In 0.625 s alpha drops by 0.5; another full
  // second would take it to -0.3, so the zero below also proves the lower limit.
  EXPECT_FLOAT_EQ(fading.BeginFade(-1), 0.8f);
  Seconds(0.625);
  EXPECT_FLOAT_EQ(fading.alpha, 0.5f);
  Seconds(1);
  EXPECT_EQ(fading.alpha, 0);
}

TEST_F(SceneUtilitiesTest, DisappearAfterEndsTransparentWithTheObjectKept) {
  auto& go = runtime.CreateObject("Sticker");
  auto& sprite = go.AddComponent<engine::SpriteRenderer>();
  go.AddComponent<disappearAfter>();
  Seconds(2.9375);
  EXPECT_EQ(sprite.color().a, 1) << "untouched for three seconds";
  Seconds(0.5);
  EXPECT_GT(sprite.color().a, 0);
  EXPECT_LT(sprite.color().a, 1);
  // A wait of a tenth ends on its second frame, at 0.125 s, so about a second of such waits
  // stretches to about 1.25 s. This check comes 4.3125 s after the start, which leaves room for
  // that after the three seconds.
  Seconds(0.875);
  EXPECT_EQ(sprite.color().a, 0) << "about a second of steps later (each tenth waits two frames of 1/16 s)";
  EXPECT_NE(runtime.Find("Sticker"), nullptr);
}

TEST_F(SceneUtilitiesTest, TimedRemovalsAndHidings) {
  Make<Destroy5seconds>("Five");
  Make<Destroy15seconds>("Fifteen");
  auto& hide = Make<DesactivarOBJ>("Hide");
  hide.tiempo = 2;
  Seconds(1.9375);
  EXPECT_NE(runtime.Find("Hide"), nullptr);
  Seconds(0.125);
  // Find does not return inactive objects, so a null result here means hidden, not necessarily
  // destroyed.
  EXPECT_EQ(runtime.Find("Hide"), nullptr) << "hidden after its two seconds";
  // Brings the total to 4.9375 s, just before the five-second removal; the next four frames go to
  // 5.1875 s.
  Seconds(2.875);
  EXPECT_NE(runtime.Find("Five"), nullptr);
  Seconds(0.25);
  EXPECT_EQ(runtime.Find("Five"), nullptr);
  Seconds(20);
  EXPECT_NE(runtime.Find("Fifteen"), nullptr) << "the fifteen-second one removes nothing";
}

TEST_F(SceneUtilitiesTest, ParticlesBelowTheLineDieAndOnesOnItSurvive) {
  auto& go = runtime.CreateObject("Rain");
  auto& emitter = go.AddComponent<engine::ParticleSystem>();
  // No new particles, and a lifetime of 10 s below, so the cleaner is the only reason for a
  // particle to disappear.
  emitter.rateOverTime = 0;
  engine::Particle on, below;
  // A particle exactly on the line, at -1, must stay while one at -1.01 goes: only positions
  // strictly below it are removed.
  on.position = {0, -1, 0};
  below.position = {1, -1.01f, 0};
  on.remainingLifetime = below.remainingLifetime = 10;
  emitter.SetParticles({on, below}, 2);
  runtime.Step();
  auto& cleaner = go.AddComponent<DestroyParticlesBelow>();
  cleaner.destroyBelow = -1;
  runtime.RunFrames(2);
  std::vector<engine::Particle> alive;
  ASSERT_EQ(emitter.GetParticles(alive), 1);
  EXPECT_FLOAT_EQ(alive[0].position.y, -1);
  below.position.y = -3;
  emitter.SetParticles({alive[0], below}, 2);
  // Two frames are 0.125 s, enough to pass the next clean-up a tenth of a second later.
  runtime.RunFrames(2);
  EXPECT_EQ(emitter.GetParticles(alive), 1) << "the next clean-up, a tenth of a second on, takes the new one";
}

TEST_F(SceneUtilitiesTest, HoldButtonFiresEveryFrameWhileHeld) {
  auto& button = Make<UI_HoldButton>();
  int fired = 0;
  button.OnHold.AddListener([&] { ++fired; });
  runtime.Step();
  button.OnPointerDown({});
  runtime.RunFrames(10);
  button.OnPointerUp({});
  runtime.RunFrames(5);
  // Ten held frames give ten calls, and the five after the release add none.
  EXPECT_EQ(fired, 10);
}

TEST_F(SceneUtilitiesTest, HoldButtonWithCooldownFiresEveryHalfSecondAndStartsAgainOnRelease) {
  auto& button = Make<UI_HoldButtonCooldown>();
  int fired = 0;
  button.OnHold.AddListener([&] { ++fired; });
  runtime.Step();
  button.OnPointerDown({});
  // 19 frames hold two full half seconds, with 0.1875 s left over.
  Seconds(1.1875);
  EXPECT_EQ(fired, 2) << "at half a second and at one second";
  button.OnPointerUp({});
  button.OnPointerDown({});
  // If the release kept the leftover, 0.1875 + 0.4375 = 0.625 s would fire here. The count starts
  // from zero instead, and one more frame completes exactly half a second.
  Seconds(0.4375);
  EXPECT_EQ(fired, 2) << "a new press waits a full half second";
  Seconds(0.0625);
  EXPECT_EQ(fired, 3);
}

TEST_F(SceneUtilitiesTest, LoadingIconRunsAlongTheBarAndStopsShort) {
  auto& barObject = runtime.CreateObject("Bar");
  barObject.AddComponent<engine::RectTransform>();
  auto& bar = barObject.AddComponent<engine::Image>();
  auto& iconObject = runtime.CreateObject("Bunny");
  iconObject.AddComponent<engine::RectTransform>();
  auto& icon = iconObject.AddComponent<engine::Image>();
  auto& runner = Make<LoadingIcon>();
  runner.barraCarga = &bar;
  runner.bunnyIconCarga = &icon;
  icon.rectTransform()->SetAnchoredPosition({0, 37});
  // Half a bar puts the icon at 150, which would make 300 for a full one, but it is held at 280.
  // The height of 37 set above must survive each move.
  const std::pair<float, float> cases[] = {{0, 0}, {0.5f, 150}, {1, 280}};
  for (const auto& [fill, x] : cases) {
    bar.SetFillAmount(fill);
    runtime.Step();
    EXPECT_FLOAT_EQ(icon.rectTransform()->anchoredPosition().x, x) << fill;
    EXPECT_FLOAT_EQ(icon.rectTransform()->anchoredPosition().y, 37);
  }
}

TEST_F(SceneUtilitiesTest, ScreenProportions) {
  struct Case {
    int w, h;
    bool fourThree, sixteenNine;
  };
  // Only upright screens count: 1536 x 2048 reduces to 3:4 and 1080 x 1920 to 9:16, while the same
  // sizes turned sideways match neither check.
  const Case cases[] = {{1536, 2048, true, false},
                        {2048, 1536, false, false},
                        {1080, 1920, false, true},
                        {1920, 1080, false, false}};
  // The screen size is static and outlives this test, so it is put back after the loop. The loop
  // uses EXPECT, which does not leave the function on a failure, so the restore is still reached.
  const int width = engine::Screen::width(), height = engine::Screen::height();
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    EXPECT_EQ(AspectCheck::isFourThreeAspect(), c.fourThree) << c.w << "x" << c.h;
    EXPECT_EQ(AspectCheck::isSixteenNineAspect(), c.sixteenNine) << c.w << "x" << c.h;
  }
  engine::Screen::SetSize(width, height);
  // Zero as the second number ends Euclid's algorithm and returns the first.
  EXPECT_EQ(AspectCheck::gcd(12, 0), 12);
}

TEST_F(SceneUtilitiesTest, RandomLoaderShowsOneLookWithItsTextColour) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // Seeding the run's source and a local one alike lets the test predict the draw: 3 selects the
    // blue look, other results the pink one. The loader's draw must therefore be the first after
    // the reset.
    ResetRunRandom(seed);
    engine::text::RandomSource same(seed);
    const bool pink = same.Int(1, 4) != 3;
    // Objects of earlier rounds stay in the runtime under the same names, so the loader gets
    // direct references.
    auto& rosa = runtime.CreateObject("FondoRosa");
    auto& azul = runtime.CreateObject("FondoAzul");
    auto& label = runtime.CreateObject("Texto").AddComponent<engine::Text>();
    auto& loader = Make<RandomLoader>();
    loader.FondoRosa = &rosa;
    loader.FondoAzul = &azul;
    loader.Texto = &label.gameObject();
    runtime.Step();
    EXPECT_EQ(rosa.activeSelf(), pink);
    EXPECT_EQ(azul.activeSelf(), !pink);
    EXPECT_EQ(label.color(),
              pink ? engine::Color::FromBytes(164, 54, 82) : engine::Color::FromBytes(66, 123, 132));
  }
}

TEST_F(SceneUtilitiesTest, NoticeBoxClosesNearTheEndOfItsAnimation) {
  auto& box = runtime.CreateObject("NotificacionLogro");
  auto& animator = box.AddComponent<engine::Animator>();
  GameManager::Current().logroVisitaActivado = true;
  NotificationBoxBehaviour behaviour;
  engine::AnimatorStateInfo state;
  // The limit is 0.9 of the animation and includes 0.9 itself; just below it the box stays open.
  // The behaviour is called directly, so no frame is needed for the box to close and the flag to
  // clear.
  state.normalizedTime = 0.89f;
  behaviour.OnStateUpdate(animator, state, 0);
  EXPECT_TRUE(box.activeSelf());
  state.normalizedTime = 0.9f;
  behaviour.OnStateUpdate(animator, state, 0);
  EXPECT_FALSE(box.activeSelf());
  EXPECT_FALSE(GameManager::Current().logroVisitaActivado);
}

TEST_F(SceneUtilitiesTest, BlockingOverlayFlagFollowsItsObject) {
  auto& overlay = runtime.CreateObject("ImagenBloqueadora");
  // No step follows: the flag is raised as soon as the component is added to an active object, and
  // drops as soon as that object is switched off.
  overlay.AddComponent<ImagenBloqueadora>();
  EXPECT_TRUE(GameManager::Current().interactuandoUI);
  overlay.SetActive(false);
  EXPECT_FALSE(GameManager::Current().interactuandoUI);
}

TEST(PingPongTest, GoesBackAndForth) {
  EXPECT_FLOAT_EQ(PingPong(0.25f, 1), 0.25f);
  // With length 1 a full cycle is 2: 1.5 is on the way back, 2 - 1.5 = 0.5, and 2.25 is 0.25 into
  // the next cycle.
  EXPECT_FLOAT_EQ(PingPong(1.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(PingPong(2.25f, 1), 0.25f);
}

}  // namespace
}  // namespace game
