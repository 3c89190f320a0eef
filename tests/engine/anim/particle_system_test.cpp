// Particles: play, stop, emit, lifetime, gravity, maximum count, live particle access, colour over life.
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/particle_runner.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace {

// Each frame lasts 0.1 s on the manual clock. The object is switched off while the fields are set,
// so the system first becomes active with playOnAwake already false and the test decides when it
// starts. Zero spread sends the particles straight up.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : runtime(std::make_unique<engine::ManualClock>(0.1)) {
    auto& go = runtime.CreateObject("Rain");
    go.SetActive(false);
    ps = &go.AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 10;
    ps->startLifetime = 1;
    ps->startSpeed = 2;
    ps->spreadAngle = 0;
    go.SetActive(true);
  }
  engine::Runtime runtime;
  engine::ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, PlayEmitsAtTheRateAndStopLetsLiveParticlesFinish) {
  EXPECT_FALSE(ps->isPlaying());
  runtime.RunFrames(5);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  // At a rate of 10 and 0.1 s a frame, one particle is due per frame, so five frames give five and
  // none has yet reached its 1 s lifetime.
  runtime.RunFrames(5);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_TRUE(ps->isPlaying());
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  runtime.RunFrames(3);
  EXPECT_GT(ps->particleCount(), 0) << "live particles finish their lives";
  runtime.RunFrames(10);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndDieAtTheEndOfTheirLifetime) {
  ps->gravityModifier = 1;
  ps->startSpeed = 5;
  // Emit needs no Play. After 0.5 s the speed is 5 - 4.905 = 0.095, so the particle is still just
  // rising and lies above its start.
  ps->Emit(1);
  runtime.RunFrames(5);
  std::vector<engine::Particle> live;
  ASSERT_EQ(ps->GetParticles(live), 1);
  EXPECT_NEAR(live[0].remainingLifetime, 0.5f, 1e-4f);
  EXPECT_NEAR(live[0].velocity.y, 5 - 9.81f * 0.5f, 1e-3f) << "gravity slows the rising particle";
  EXPECT_GT(live[0].position.y, 0);
  runtime.RunFrames(5);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, MaximumCountCapsEmissionAndLiveParticlesCanBeWritten) {
  ps->SetMaxParticles(3);
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 3);
  std::vector<engine::Particle> live;
  ps->GetParticles(live);
  live[0].position = {5, 5, 0};
  // Zero life marks this particle for removal, so only two of the three written come back, and the
  // moved one is still first.
  live[1].remainingLifetime = 0;
  ps->SetParticles(live, 3);
  std::vector<engine::Particle> back;
  ASSERT_EQ(ps->GetParticles(back), 2) << "a particle written with no life left is gone";
  EXPECT_EQ(back[0].position, engine::Vector3(5, 5, 0));
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAfterItsDurationAndLastParticle) {
  ps->looping = false;
  ps->duration = 0.5f;
  ps->Play();
  // Emission covers 0.5 s at 10 per second, which makes five particles. At 0.8 s none of them is 1
  // s old, so the system still counts as playing although it no longer emits.
  runtime.RunFrames(8);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  runtime.RunFrames(10);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, TimeScaleZeroHoldsParticles) {
  // Twenty frames would be 2 s, twice the lifetime, if the particle aged on unscaled time.
  ps->Emit(1);
  runtime.time().timeScale = 0;
  runtime.RunFrames(20);
  EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleSystemTest, DrawsOneSquarePerParticleTintedByColourOverLife) {
  ps->startColor = {1, 1, 1, 1};
  ps->colorOverLifetime.keys = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
  ps->Emit(2);
  // Half of the 1 s lifetime passes, so red with alpha 1 and blue with alpha 0 mix to 0.5 in each
  // of the three channels checked. The white start colour leaves that mix unchanged.
  runtime.RunFrames(5);
  engine::Frame frame;
  ps->Emit(engine::RenderView{}, frame);
  ASSERT_EQ(frame.commands.size(), 2u);
  EXPECT_NEAR(frame.commands[0].color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(frame.commands[0].color.b, 0.5f, 1e-3f);
  EXPECT_NEAR(frame.commands[0].color.a, 0.5f, 1e-3f);
}

// The directions of five particles of a fresh system in a runtime whose particle seeds start at
// `runnerSeed`, the system's fields given (a "seed" among them keeps its own sequence).
std::vector<float> Spread(std::uint64_t runnerSeed, const nlohmann::json& fields = nlohmann::json::object()) {
  engine::Runtime runtime;
  // The runner is seeded before the system is added, so the sequence handed to the system depends
  // on runnerSeed alone.
  engine::ParticleRunner::Install(runtime).SeedParticles(runnerSeed);
  auto& system = runtime.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
  system.ReadFields(fields);
  system.spreadAngle = 25;
  system.Emit(5);
  std::vector<engine::Particle> live;
  system.GetParticles(live);
  std::vector<float> directions;
  for (const engine::Particle& p : live) directions.push_back(p.velocity.x);
  return directions;
}

TEST(ParticleSeedTest, TheRuntimesSeedRepeatsEveryEmitterAndAFieldSeedIsKept) {
  EXPECT_EQ(Spread(42), Spread(42));
  EXPECT_NE(Spread(42), Spread(43));
  const nlohmann::json seeded = {{"seed", 9}};
  EXPECT_EQ(Spread(42, seeded), Spread(43, seeded));
  EXPECT_NE(Spread(42, seeded), Spread(42));
}

}  // namespace
