// Moves every live particle system on after the tasks, on game time.
#pragma once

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

 private:
  std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
