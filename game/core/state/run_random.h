// The run's one random source: every random draw of the game comes from it, so one seed repeats a run.
// The device id and anything secret stay on the system's own source and are never drawn here.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/text/random_source.h"

namespace game {

engine::text::RandomSource& RunRandom();
// A new run's sequence: the app's seed, or one from the system as at app start.
void ResetRunRandom(std::uint64_t seed = engine::text::RandomSource::SystemSeed());

// A uniform whole number from low to high, both included: the form of every draw a component makes, held
// in a field so a test can fix the draws.
using RandomRange = std::function<int(int low, int high)>;
// That draw from the run's source.
RandomRange RunRandomRange();

}  // namespace game
