#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace platform {
namespace {

TEST(Random, AFixedSeedRepeatsAndRandomizeKeepsIt) {
  SeedRandom(42);
  Randomize();
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Rnd());
  SeedRandom(42);
  Randomize();
  for (const float value : first) EXPECT_EQ(Rnd(), value);
}

TEST(Random, RndStaysBelowOne) {
  SeedRandom(1);
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 1'000'000; ++i) {
    const float r = Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LE(r, kRndLargest);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  // The classic use: a row from 1 to n.
  for (int i = 0; i < 100'000; ++i) {
    const int row = static_cast<int>(7 * Rnd() + 1);
    ASSERT_GE(row, 1);
    ASSERT_LE(row, 7);
  }
}

// The screens draw whole numbers as Int(w * Rnd() + low) in single precision. Even Rnd's largest
// value must not round the sum up to w + low (a length 22 from Int(12 r + 10), an angle 161 from
// Int(70 r + 91)).
TEST(Random, WholeNumbersDrawnInSinglePrecisionStayInTheirRange) {
  volatile float largest = kRndLargest;  // kept from being folded at compile time
  for (int w = 1; w <= 1000; ++w) {
    for (int low = 0; low <= 1000 && w + low < 256 * w; ++low) {
      const float drawn = static_cast<float>(w) * largest + static_cast<float>(low);
      ASSERT_LT(std::floor(drawn), static_cast<float>(w + low))
          << "Int(" << w << " r + " << low << ")";
    }
  }
}

TEST(Random, RandomIntCoversTheRangeAndNeverLeavesIt) {
  SeedRandom(7);
  std::array<int, 6> seen{};
  for (int i = 0; i < 60'000; ++i) {
    const std::int32_t n = RandomInt(10, 15);
    ASSERT_GE(n, 10);
    ASSERT_LE(n, 15);
    ++seen[static_cast<std::size_t>(n - 10)];
  }
  for (const int count : seen) EXPECT_GT(count, 9'000);  // about 10,000 each

  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(RandomInt(3, 3), 3);
    const std::int32_t swapped = RandomInt(5, -5);
    EXPECT_GE(swapped, -5);
    EXPECT_LE(swapped, 5);
    const std::int32_t wide = RandomInt(INT32_MIN, INT32_MAX);
    EXPECT_GE(wide, INT32_MIN);
  }
}

}  // namespace
}  // namespace platform
