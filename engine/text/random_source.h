// One seedable random source for integers and floats over stated ranges.
#pragma once

#include <cstdint>
#include <random>

namespace engine::text {

class RandomSource {
 public:
  RandomSource();  // seeded from the system
  explicit RandomSource(std::uint64_t seed);

  void Seed(std::uint64_t seed);
  // min <= value < maxExclusive; gives min when the range is empty.
  int Int(int min, int maxExclusive);
  // min <= value <= maxInclusive.
  float Float(float min, float maxInclusive);
  // 0 <= value <= 1.
  float Unit() { return Float(0.0f, 1.0f); }

  // The game-wide source; tests seed it.
  static RandomSource& Shared();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine::text
