// The random given figures keep the rules that make each task solvable on the board.
#include <gtest/gtest.h>

#include <cmath>

#include "circles/givens/board_geometry.h"
#include "circles/givens/given_figure.h"
#include "platform/random.h"

namespace circles_test {
namespace {

using circles::GivenElement;
using kernel::BoardPoint;

constexpr int kW = 384, kH = 335;

bool Inside(const BoardPoint& p) {
  return p.X > 20 && p.X < kW - 20 && p.Y > 20 && p.Y < kH - 20;
}

std::vector<GivenElement> Figure(int code, std::uint32_t seed) {
  platform::SeedRandom(seed);
  return circles::MakeGivenFigure(code, kW, kH);
}

double Degrees(double radians) {
  return radians * 180 / circles::kPi;
}

TEST(GivenFigure, CircleAndLineNeverMeet) {
  for (int code : {1, 2}) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      const auto f = Figure(code, seed);
      ASSERT_EQ(f.size(), 3u);
      const BoardPoint s = f[0].P1;
      const int r = f[1].Radius;
      EXPECT_GE(s.X - r, r);
      EXPECT_LE(s.X + r, kW - r);
      EXPECT_GE(s.Y - r, r);
      EXPECT_EQ(f[2].P1.X, s.X);
      EXPECT_EQ(f[2].P2.Y, s.Y);
      EXPECT_GT(circles::DistanceFromLine(s, f[2].P1, f[2].P2), std::sqrt(2.0) * r);
    }
  }
}

TEST(GivenFigure, EachCodeKeepsItsRules) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    {
      const auto f = Figure(3, seed);
      EXPECT_TRUE(Inside(f[0].P2));
      EXPECT_GT(std::abs(f[0].P2.X - f[0].P1.X), 2 * f[1].Radius);
    }
    {
      const auto f = Figure(4, seed);
      const double d = circles::DistanceFromLine(f[0].P1, f[1].P1, f[1].P2);
      EXPECT_GT(d, 60);
      EXPECT_LT(d, 200);
      const double a = Degrees(circles::DirectionOf(f[1].P1, f[1].P2));
      EXPECT_TRUE(a < 45 || (a > 135 && a < 225) || a > 315) << a;
    }
    {
      const auto f = Figure(6, seed);
      const BoardPoint b = f[0].P2;
      const auto onA = circles::PointOfLineAt(f[1].P1, f[1].P2, b.X);
      EXPECT_EQ(onA, b);
      EXPECT_TRUE(Inside(f[0].P1) && Inside(b));
    }
    {
      const auto f = Figure(7, seed);
      const double d = circles::DistanceFromLine(f[1].P1, f[0].P1, f[0].P2);
      EXPECT_GT(d, 100);
      EXPECT_LT(d, 200);
      EXPECT_LE(circles::DistanceFromLine(f[2].P1, f[1].P1, f[1].P2), 1.0);
      EXPECT_EQ(f[2].OnLine, "b");
    }
    {
      const auto f = Figure(8, seed);
      EXPECT_LE(circles::DistanceFromLine(f[2].P1, f[0].P1, f[0].P2), 1.0);
      EXPECT_NE(f[2].P1, f[1].P1);
    }
    {
      const auto f = Figure(9, seed);
      ASSERT_EQ(f.size(), 4u);
      EXPECT_GT(f[0].Radius - f[1].Radius, 50);
      EXPECT_NEAR(circles::Distance(f[3].P1, f[0].P1), f[0].Radius, 1.0);
      EXPECT_TRUE(Inside(f[3].P1));
    }
  }
}

TEST(GivenFigure, UnknownCodePlacesNothing) {
  EXPECT_TRUE(circles::MakeGivenFigure(0, kW, kH).empty());
}

}  // namespace
}  // namespace circles_test
