// Moves every live particle system on after the tasks, on game time.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class ParticleSystem;

class ParticleRunner final : public EngineSystem {
 public:
  static ParticleRunner& Install(Runtime& runtime);
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  void OnAfterTasks(float dt) override;

  // The systems' seeds come from one stream of the runtime, so the host's seed repeats every emitter;
  // a stream of its own keeps an emitter added to a scene from shifting the host's other draws.
  void SeedParticles(std::uint64_t seed) { seeds_.seed(seed); }
  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(seeds_()); }

 private:
  std::vector<ParticleSystem*> systems_;
  std::mt19937_64 seeds_{12345};
};

}  // namespace engine
