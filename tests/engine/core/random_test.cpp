#include "engine/core/random.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Mixes every kind of draw so a seed must reset all of them.
std::vector<float> Draws() {
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    out.push_back(Random::Range(-5.0f, 5.0f));
    out.push_back(Random::Value());
  }
  return out;
}

TEST(Random, SameSeedGivesSameSequence) {
  Random::Seed(1234);
  const auto first = Draws();
  // A different seed in between moves the state away and shows that the sequence depends on the
  // seed.
  Random::Seed(99);
  const auto other = Draws();
  Random::Seed(1234);
  EXPECT_EQ(Draws(), first);
  EXPECT_NE(other, first);
}

// The first draws of a seed are pinned: they are the same with every compiler
// and standard library, so a seed deals the same game everywhere (the script
// generators rely on it).
TEST(Random, TheFirstDrawsOfASeedArePinned) {
  Random::Seed(1234);
  std::vector<int> digits, wide;
  for (int i = 0; i < 8; ++i) digits.push_back(Random::Range(0, 10));
  for (int i = 0; i < 4; ++i) wide.push_back(Random::Range(-1000, 1000));
  EXPECT_EQ(digits, (std::vector<int>{1, 4, 6, 8, 4, 6, 7, 7}));
  EXPECT_EQ(wide, (std::vector<int>{559, 721, -455, -699}));
  EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            -960078695);
  Random::Seed(5489);
  EXPECT_FLOAT_EQ(Random::Value(), static_cast<float>(3499211612.0 / 4294967295.0));
}

TEST(Random, IntegerRangeCoversMinButNeverMax) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // A range one wide has a single legal result, so any slip at the upper bound shows as 11.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Random::Range(10, 11), 10);
}

TEST(Random, FloatDrawsStayInsideTheirBounds) {
  Random::Seed(42);
  constexpr float kMax = std::numeric_limits<float>::max();
  // Each starts at the opposite end of the range, so the draws themselves have to move it across.
  float lowest = 2.5f, highest = -0.5f;
  bool wideBelowZero = false, wideAboveZero = false;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Range(-0.5f, 2.5f);
    ASSERT_GE(v, -0.5f);
    ASSERT_LE(v, 2.5f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    // The span is twice the largest float, which overflows to infinity if computed as max minus
    // min in float.
    const float wide = Random::Range(-kMax, kMax);
    ASSERT_GE(wide, -kMax);
    ASSERT_LE(wide, kMax);
    wideBelowZero |= wide < 0;
    wideAboveZero |= wide > 0;
  }
  // Draws must spread across the range, not sit at one end; an overflowing
  // span would clamp every wide draw to a bound.
  EXPECT_LT(lowest, -0.4f);
  EXPECT_GT(highest, 2.4f);
  EXPECT_TRUE(wideBelowZero && wideAboveZero);
}

TEST(Random, EmptyOrReversedRangeReturnsMin) {
  Random::Seed(3);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // The widest reversed pair: subtracting these bounds as int would overflow, so the order has to
  // be settled without relying on that difference.
  EXPECT_EQ(Random::Range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
            std::numeric_limits<int>::max());
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(Random::Range(3.0f, 1.0f), 3.0f);
}

}  // namespace
}  // namespace engine
