#pragma once
// The one random source of the runtime, so a run can be replayed by seeding it.
#include <cstdint>

namespace engine {

/// Process-wide pseudo-random numbers; not thread-safe (main thread only).
class Random {
 public:
  Random() = delete;

  /// Restarts the generator; every later draw is then the same for the same seed.
  static void Seed(std::uint32_t seed);
  /// Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
  [[nodiscard]] static int Range(int min, int maxExclusive);
  /// Uniform float in [min, maxInclusive]; min when maxInclusive <= min (or either is NaN).
  [[nodiscard]] static float Range(float min, float maxInclusive);
  /// Uniform float in [0, 1], both ends included.
  [[nodiscard]] static float Value();
};

}  // namespace engine
