// The run's random source, a part of the run state: seeded from the system until the run seeds it, and
// again for every new run.
#include "game/core/state/run_random.h"

#include "game/core/state/run_state.h"

namespace game {
namespace {

struct RunSource {
  engine::text::RandomSource source{engine::text::RandomSource::SystemSeed()};
};

}  // namespace

engine::text::RandomSource& RunRandom() {
  return RunState::Current().Get<RunSource>().source;
}

void ResetRunRandom(std::uint64_t seed) {
  RunRandom().Seed(seed);
}

RandomRange RunRandomRange() {
  return [](int low, int high) { return RunRandom().Int(low, high + 1); };
}

}  // namespace game
