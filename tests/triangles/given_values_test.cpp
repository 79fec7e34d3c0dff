// The random given values of every task code: over many draws each value keeps to its range,
// reaches both of its ends, and the three together meet the code's condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "triangles/given_values.h"

namespace triangles_test {
namespace {

using triangles::TriangleScreen;

// Both bounds are inclusive: the test expects the smallest and largest values seen over all draws
// to equal them exactly, so each end must actually be drawn.
struct Range {
  int low, high;  // the smallest and largest value that can be drawn
};

// Groups the codes of one screen that share the same three ranges and the same joint condition;
// the ranges follow the order in which DrawGivenValues returns its values.
struct CodeGroup {
  TriangleScreen screen;
  std::vector<std::string> codes;
  std::array<Range, 3> ranges;
  // The condition takes doubles so that halves such as x / 2 stay exact: with x=15, y=14 and z=21,
  // z < y + x / 2 gives 21 < 21.5 (true), where integer division would give 21 < 21 (false).
  std::function<bool(double x, double y, double z)> condition;
};

// Used by groups whose values need no joint condition, so only their ranges are checked.
bool Always(double, double, double) {
  return true;
}

// The second angle is narrower after a first angle above 60, so the two leave room for a third.
bool SecondAngleFits(double first, double second) {
  // For example, a first angle of 70 allows a second of at most 44, a total of 114; a first angle
  // of 60 allows up to 64, a total of 124.
  return second <= (first > 60 ? 44 : 64);
}

const std::vector<CodeGroup>& Groups() {
  // Built once, on the first call, and returned by reference for the rest of the run.
  static const std::vector<CodeGroup> groups = {
      {TriangleScreen::First,
       {"1"},
       {{{10, 24}, {10, 24}, {10, 19}}},
       [](double a, double b, double c) { return a < b + c && b < a + c && c < a + b; }},
      {TriangleScreen::First, {"2"}, {{{20, 159}, {10, 29}, {10, 29}}}, Always},
      {TriangleScreen::First, {"3"}, {{{10, 29}, {20, 159}, {10, 29}}}, Always},
      {TriangleScreen::First, {"4"}, {{{10, 29}, {10, 29}, {20, 159}}}, Always},
      {TriangleScreen::First,
       {"5"},
       {{{10, 29}, {20, 89}, {20, 64}}},
       [](double, double beta, double gamma) { return SecondAngleFits(beta, gamma); }},
      {TriangleScreen::First,
       {"6"},
       {{{20, 89}, {10, 29}, {20, 64}}},
       [](double alpha, double, double gamma) { return SecondAngleFits(alpha, gamma); }},
      {TriangleScreen::First,
       {"7"},
       {{{20, 89}, {20, 64}, {10, 29}}},
       [](double alpha, double beta, double) { return SecondAngleFits(alpha, beta); }},
      {TriangleScreen::Second,
       {"01", "02", "03", "04", "05", "06"},
       {{{10, 24}, {10, 19}, {20, 119}}},
       Always},
      {TriangleScreen::Second,
       {"07", "08", "10"},
       {{{10, 24}, {10, 24}, {10, 24}}},
       [](double x, double y, double z) { return z > x / 2 && z < y + x / 2 && y < z + x / 2; }},
      {TriangleScreen::Second,
       {"09", "11", "12"},
       {{{10, 24}, {10, 24}, {10, 24}}},
       [](double x, double y, double z) { return z > y / 2 && z < x + y / 2 && x < z + y / 2; }},
      {TriangleScreen::Second,
       {"13", "14", "15", "16", "17", "18"},
       {{{10, 24}, {10, 19}, {20, 124}}},
       [](double x, double y, double) { return y > x / 2 + 4; }},
      {TriangleScreen::Second,
       {"19", "21", "23"},
       {{{10, 29}, {11, 29}, {10, 28}}},
       [](double, double y, double z) { return y > z; }},
      {TriangleScreen::Second,
       {"20", "22", "24"},
       {{{11, 29}, {10, 29}, {10, 28}}},
       [](double x, double, double z) { return x > z; }},
      {TriangleScreen::Second,
       {"25", "26", "27"},
       {{{10, 29}, {10, 19}, {15, 24}}},
       [](double, double y, double z) { return z > y + 4; }},
  };
  return groups;
}

TEST(GivenValues, EveryCodeKeepsToItsRangesAndCondition) {
  constexpr int kDraws = 20000;
  for (const CodeGroup& group : Groups()) {
    for (const std::string& code : group.codes) {
      SCOPED_TRACE("code " + code);
      // Seeding from the code times 13 makes each code's draws repeatable and different from other
      // codes' draws; code "07" gives seed 91.
      platform::SeedRandom(static_cast<std::uint32_t>(std::stoi(code)) * 13);
      // 999 lies above every range's top and 0 below every bottom, so the first draw sets both
      // extremes.
      std::array<int, 3> low{999, 999, 999};
      std::array<int, 3> high{};
      for (int draw = 0; draw < kDraws; ++draw) {
        const auto values = triangles::DrawGivenValues(group.screen, code);
        // A known code that draws nothing ends the test here instead of reading an empty result.
        ASSERT_TRUE(values);
        const auto [x, y, z] = *values;
        ASSERT_TRUE(group.condition(x, y, z)) << x << " " << y << " " << z;
        for (std::size_t k = 0; k < 3; ++k) {
          low[k] = std::min(low[k], (*values)[k]);
          high[k] = std::max(high[k], (*values)[k]);
        }
      }
      // An end that none of the 20000 draws reached shows up here as a mismatch.
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(low[k], group.ranges[k].low) << "value " << k + 1;
        EXPECT_EQ(high[k], group.ranges[k].high) << "value " << k + 1;
      }
    }
  }
  // A code the screen does not know draws nothing.
  EXPECT_FALSE(triangles::DrawGivenValues(TriangleScreen::First, "01"));
  // "1" is a code only on the first screen, and "28" lies past the last second-screen code, "27".
  EXPECT_FALSE(triangles::DrawGivenValues(TriangleScreen::Second, "1"));
  EXPECT_FALSE(triangles::DrawGivenValues(TriangleScreen::Second, "28"));
}

}  // namespace
}  // namespace triangles_test
