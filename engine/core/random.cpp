#include "engine/core/random.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace engine {

namespace {

// Seeded from the system on first use so unseeded runs still vary; created on
// demand so other static initialisers may draw safely.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

// [0, 1] inclusive in double: the generator's full 32-bit output over its maximum.
double Unit() {
  return static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Our own draw rather than a standard distribution, whose results differ
  // between standard libraries: a seed must deal the same game everywhere.
  // Multiply-and-shift with rejection of the few low products that would
  // favour some values (unbiased, one draw almost always).
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  std::uint64_t product = static_cast<std::uint64_t>(Generator()()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(Generator()()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) +
                          static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float maxInclusive) {
  if (!(maxInclusive > min)) return min;
  // Double keeps max - min finite for the widest float ranges; the clamp keeps
  // rounding back to float from stepping outside the bounds.
  const double span = static_cast<double>(maxInclusive) - static_cast<double>(min);
  const auto drawn = static_cast<float>(static_cast<double>(min) + span * Unit());
  return std::clamp(drawn, min, maxInclusive);
}

float Random::Value() {
  return static_cast<float>(Unit());
}

}  // namespace engine
