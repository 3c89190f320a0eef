// Random source on a 64-bit Mersenne Twister, so a seed gives the same run on every machine.
#include "engine/text/random_source.h"

namespace engine::text {

RandomSource::RandomSource(std::uint64_t seed) : seed_(seed), engine_(seed) {}

std::uint64_t RandomSource::SystemSeed() {
  std::random_device entropy;  // the kernel's random source on Linux
  return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}

void RandomSource::Seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int RandomSource::Int(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution's own algorithm differs between libraries; reduce by hand to stay portable.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float RandomSource::Float(float min, float maxInclusive) {
  const double unit =
      static_cast<double>(engine_() >> 11) / static_cast<double>((std::uint64_t{1} << 53) - 1);
  return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * unit);
}

}  // namespace engine::text
