// One seedable random source for integers and floats over stated ranges.
#pragma once

#include <cstdint>
#include <random>

namespace engine::text {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);

  // A seed from the operating system, for a run that was given none.
  static std::uint64_t SystemSeed();

  void Seed(std::uint64_t seed);
  // The seed of the sequence drawn since the last seeding, so a run can be told and repeated.
  std::uint64_t seed() const { return seed_; }
  // min <= value < maxExclusive; gives min when the range is empty.
  int Int(int min, int maxExclusive);
  // min <= value <= maxInclusive.
  float Float(float min, float maxInclusive);
  // 0 <= value <= 1.
  float Unit() { return Float(0.0f, 1.0f); }
  // 64 raw bits: the seed of a stream of its own drawn from this one.
  std::uint64_t Bits() { return engine_(); }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace engine::text
