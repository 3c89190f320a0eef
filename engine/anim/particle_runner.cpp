// The particle systems' frame step.
#include "engine/anim/particle_runner.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"

namespace engine {

ParticleRunner& ParticleRunner::Install(Runtime& runtime) {
  // Repeated calls return the same runner, so each system can call this when it registers.
  if (auto* existing = runtime.GetSystem<ParticleRunner>()) return *existing;
  return runtime.AddSystem<ParticleRunner>();
}

void ParticleRunner::Add(ParticleSystem& system) {
  systems_.push_back(&system);
}

void ParticleRunner::Remove(ParticleSystem& system) {
  std::erase(systems_, &system);
}

void ParticleRunner::OnAfterTasks(float dt) {
  if (dt <= 0) return;
  // Systems added during Simulate wait for the next frame, because the count is taken beforehand.
  // The second bound keeps the index inside the list if systems are removed meanwhile.
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count && i < systems_.size(); ++i) {
    ParticleSystem* s = systems_[i];
    if (s->IsAlive() && s->gameObject().activeInHierarchy()) s->Simulate(dt);
  }
}

}  // namespace engine
