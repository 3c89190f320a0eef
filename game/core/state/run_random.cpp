// The run's random source, seeded from the system until the run seeds it.
#include "game/core/state/run_random.h"

namespace game {

engine::text::RandomSource& RunRandom() {
  static engine::text::RandomSource source(engine::text::RandomSource::SystemSeed());
  return source;
}

void ResetRunRandom(std::uint64_t seed) {
  RunRandom().Seed(seed);
}

}  // namespace game
