// The given values of every task code of both screens, over many draws: each value in its range
// and each code's conditions held.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/random.h"
#include "quadrilaterals/general/given_values.h"
#include "quadrilaterals/trapezoid/given_values.h"
#include "tests/support/sweep.h"

namespace quadrilaterals_test {
namespace {

using quadrilaterals::GivenValues;

constexpr double kPi = 3.14159265358979;
constexpr double kSlack = 1e-3;

std::string Code(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

bool Whole(float v) {
  return v == std::floor(v);
}

bool In(float v, int low, int high) {
  return Whole(v) && v >= static_cast<float>(low) && v <= static_cast<float>(high);
}

// The angle opposite side `far` in the triangle with sides near, other, far, in degrees.
double Angle(double near, double other, double far) {
  return std::acos((near * near + other * other - far * far) / (2.0 * near * other)) * 180.0 / kPi;
}

double CosineRule(double p, double q, double degrees) {
  return std::sqrt(p * p + q * q - 2.0 * p * q * std::cos(degrees * kPi / 180.0));
}

bool Triangle(double p, double q, double r) {
  return p < q + r && q < p + r && r < p + q;
}

// Int(Rnd * scale + base + 10): from the whole part of base + 10 to below base + 10 + scale.
bool AngleAbove(float v, double base, int scale) {
  return Whole(v) && v >= std::floor(base + 10.0) && v < base + 10.0 + scale + kSlack;
}

using Rule = std::function<bool(const GivenValues&)>;

// The general quadrilateral's classes 1 to 8 (codes 1 + 4 k .. and 17 + 4 k ..).
Rule GeneralRule(int number) {
  const int variant = (number - 1) % 4;
  const bool threeSides = number > 16;
  return [=](const GivenValues& g) {
    if (!In(g[0], 5, 19) || !In(g[1], 5, 19)) return false;
    if (threeSides ? !(In(g[2], 5, 19) && Triangle(g[0], g[1], g[2])) : !In(g[2], 22, 157)) {
      return false;
    }
    const double d = threeSides ? g[2] : CosineRule(g[0], g[1], g[2]);
    const double atP = Angle(g[0], d, g[1]);
    const double atR = Angle(g[1], d, g[0]);
    switch (variant) {
      case 0:
        return In(g[3], 5, 19) && In(g[4], 5, 19) && d < g[3] + g[4] && d + g[3] > g[4] &&
               d + g[4] > g[3];
      case 1:
        return In(g[3], 10, 24) && AngleAbove(g[4], atP, 25);
      case 2:
        return In(g[3], 10, 24) && AngleAbove(g[4], atR, 20);
      default:
        return AngleAbove(g[3], atP, threeSides ? 35 : 30) &&
               AngleAbove(g[4], atR, threeSides ? 35 : 30) &&
               (threeSides ? g[3] + g[4] < 250 : g[2] + g[3] + g[4] < 358);
    }
  };
}

// The trapezoid's shapes A to H; value 4 is the height from the side of value 2 or value 1.
Rule TrapezoidRule(int number) {
  const int variant = (number - 1) % 4;
  const bool threeSides = number > 16;
  const bool heightFromSecond = ((number - 1) / 4) % 2 == 0;
  return [=](const GivenValues& g) {
    if (!In(g[0], 5, 19) || !In(g[1], 5, 19)) return false;
    if (threeSides ? !(In(g[2], 5, 19) && Triangle(g[0], g[1], g[2])) : !In(g[2], 22, 157)) {
      return false;
    }
    const double between = threeSides ? Angle(g[0], g[1], g[2]) : g[2];
    const double s = heightFromSecond ? g[1] : g[0];
    if (std::abs(g[3] - s * std::sin(between * kPi / 180.0)) > 1e-4) return false;
    const double d = threeSides ? g[2] : CosineRule(g[0], g[1], g[2]);
    const float other = heightFromSecond ? g[0] : g[1];
    switch (variant) {
      case 0:
        return threeSides ? In(g[4], 5, 19)
                          : Whole(g[4]) && g[4] >= std::floor(g[3] + 5) && g[4] < g[3] + 15;
      case 1:
        return Whole(g[4]) && g[3] < g[4] && g[4] < d && (!threeSides || In(g[4], 5, 24));
      case 2:
        return threeSides ? AngleAbove(g[4], Angle(g[0], d, g[1]), 100) && g[4] < 140
                          : In(g[4], 141, 179);
      default:
        return In(g[4], 5, 24) && g[4] > other;
    }
  };
}

struct Generator {
  int Type;
  std::optional<GivenValues> (*Generate)(const std::string&);
  Rule (*RuleOf)(int);
};

class GivenValuesOf : public ::testing::TestWithParam<Generator> {};

TEST_P(GivenValuesOf, EveryCodeStaysInItsRangesAndConditions) {
  const Generator& generator = GetParam();
  const int draws = test_support::SweepDraws(200);
  for (int number = 1; number <= 32; ++number) {
    // The trapezoid codes whose vertex the ray and the parallel leave undetermined are not
    // offered; they are drawn once to see that they end.
    const bool undetermined = generator.Type == 11 && (number - 1) % 8 == 6;
    const Rule rule = generator.RuleOf(number);
    platform::SeedRandom(static_cast<std::uint32_t>(number));
    for (int draw = 0; draw < (undetermined ? 1 : draws); ++draw) {
      const auto g = generator.Generate(Code(number));
      ASSERT_TRUE(g.has_value()) << Code(number);
      if (undetermined) continue;
      ASSERT_TRUE(rule(*g)) << "type " << generator.Type << " code " << Code(number) << ": "
                            << (*g)[0] << " " << (*g)[1] << " " << (*g)[2] << " " << (*g)[3] << " "
                            << (*g)[4];
    }
  }
  for (const char* code : {"", "00", "33", "1", "x1"}) EXPECT_FALSE(generator.Generate(code));
}

// The four codes of a class or shape are one configuration turned: with the same random numbers
// they give the same values.
TEST_P(GivenValuesOf, CodesOfOneConfigurationDrawAlike) {
  const Generator& generator = GetParam();
  const bool general = generator.Type == 9;
  const int turns = general ? 4 : 2;
  const int step = general ? 4 : 8;
  for (int first = 1; first <= 24; ++first) {
    if ((first - 1) % 16 >= step || (!general && (first - 1) % 8 == 6)) continue;
    for (int seed = 1; seed <= 20; ++seed) {
      platform::SeedRandom(static_cast<std::uint32_t>(seed));
      const auto expected = generator.Generate(Code(first));
      for (int t = 1; t < turns; ++t) {
        platform::SeedRandom(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(generator.Generate(Code(first + t * step)), expected)
            << Code(first) << " and " << Code(first + t * step);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothScreens, GivenValuesOf,
    ::testing::Values(Generator{9, quadrilaterals::GeneralGivenValues, GeneralRule},
                      Generator{11, quadrilaterals::TrapezoidGivenValues, TrapezoidRule}),
    [](const auto& param) { return "type" + std::to_string(param.param.Type); });

}  // namespace
}  // namespace quadrilaterals_test
