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

// Board width and height handed to the generator; the margins in Inside and the Within bounds
// below are taken from them.
constexpr int kW = 384, kH = 335;

// Strictly more than 20 pixels from every edge: with a width of 384, x from 21 to 363 passes and
// 20 or 364 fails.
bool Inside(const BoardPoint& p) {
  return p.X > 20 && p.X < kW - 20 && p.Y > 20 && p.Y < kH - 20;
}

// The shared random source is seeded first, so every call with the same code and seed starts the
// generator from the same state.
std::vector<GivenElement> Figure(int code, std::uint32_t seed) {
  platform::SeedRandom(seed);
  return circles::MakeGivenFigure(code, kW, kH);
}

double Degrees(double radians) {
  return radians * 180 / circles::kPi;
}

// Codes 1 and 2 give three elements: the centre S in f[0].P1, the radius in f[1], and the line in
// f[2].
TEST(GivenFigure, CircleAndLineNeverMeet) {
  for (int code : {1, 2}) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      const auto f = Figure(code, seed);
      ASSERT_EQ(f.size(), 3u);
      const BoardPoint s = f[0].P1;
      const int r = f[1].Radius;
      // The circle stays at least one radius clear of the left, right and top edges, measured from
      // its rim.
      EXPECT_GE(s.X - r, r);
      EXPECT_LE(s.X + r, kW - r);
      EXPECT_GE(s.Y - r, r);
      // The line joins a point straight above or below S to a point level with S, so it crosses
      // both axes through S; a distance above sqrt(2) times r leaves a margin of more than the
      // radius.
      EXPECT_EQ(f[2].P1.X, s.X);
      EXPECT_EQ(f[2].P2.Y, s.Y);
      EXPECT_GT(circles::DistanceFromLine(s, f[2].P1, f[2].P2), std::sqrt(2.0) * r);
    }
  }
}

// Each block draws its own figure for the seed, so the codes do not share random state within one
// seed.
TEST(GivenFigure, EachCodeKeepsItsRules) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    {
      const auto f = Figure(3, seed);
      EXPECT_TRUE(Inside(f[0].P2));
      // The second point of code 3 lies further across from the first than the circle's diameter.
      EXPECT_GT(std::abs(f[0].P2.X - f[0].P1.X), 2 * f[1].Radius);
    }
    {
      const auto f = Figure(4, seed);
      const double d = circles::DistanceFromLine(f[0].P1, f[1].P1, f[1].P2);
      EXPECT_GT(d, 60);
      EXPECT_LT(d, 200);
      // The windows keep the line within 45 degrees of level, in either of its two directions.
      const double a = Degrees(circles::DirectionOf(f[1].P1, f[1].P2));
      EXPECT_TRUE(a < 45 || (a > 135 && a < 225) || a > 315) << a;
    }
    {
      const auto f = Figure(6, seed);
      const BoardPoint b = f[0].P2;
      // The segment's end b must be exactly the point that PointOfLineAt gives on the line at b's
      // x.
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
      // The size is asserted first because f[3] is read below.
      ASSERT_EQ(f.size(), 4u);
      EXPECT_GT(f[0].Radius - f[1].Radius, 50);
      EXPECT_NEAR(circles::Distance(f[3].P1, f[0].P1), f[0].Radius, 1.0);
      EXPECT_TRUE(Inside(f[3].P1));
    }
  }
}

TEST(GivenFigure, UnknownCodePlacesNothing) {
  // A code the generator does not know yields an empty figure, here with the random source
  // unseeded.
  EXPECT_TRUE(circles::MakeGivenFigure(0, kW, kH).empty());
}

// ---- The generated values of every code over many draws, against their ranges and conditions,
// measured here independently of the generator's own helpers. ----

double Angle(const BoardPoint& p, const BoardPoint& q) {  // degrees in [0, 360), y downwards
  // The y difference is negated because screen y grows downwards: from (0, 0) to (0, -10) is
  // atan2(10, 0), which is 90 degrees. Negative results are shifted into [0, 360).
  const double a = std::atan2(-(double(q.Y) - p.Y), double(q.X) - p.X) * 180 / circles::kPi;
  return a < 0 ? a + 360 : a;
}

double LineDistance(const BoardPoint& x, const BoardPoint& p, const BoardPoint& q) {
  // The cross product of the direction with x - p, divided by the direction's length; p and q must
  // differ, else the length is zero.
  const double dx = double(q.X) - p.X, dy = double(q.Y) - p.Y;
  return std::abs(dy * (x.X - p.X) - dx * (x.Y - p.Y)) / std::hypot(dx, dy);
}

// Where the line through p and q meets the normal to the line through a1, a2 at x.
std::pair<double, double> MeetsNormal(const BoardPoint& p, const BoardPoint& q,
                                      const BoardPoint& a1, const BoardPoint& a2,
                                      const BoardPoint& x) {
  const double nx = double(a2.X) - a1.X, ny = double(a2.Y) - a1.Y;  // along a: the normal's normal
  // The line a's direction is the normal of the normal, so the points y on that normal are those
  // with (y - x) . n = 0; t solves this along p + t d. The denominator is zero when the line p-q
  // is perpendicular to a.
  const double dx = double(q.X) - p.X, dy = double(q.Y) - p.Y;
  // (p + t d - x) . n = 0
  const double t = ((x.X - p.X) * nx + (x.Y - p.Y) * ny) / (dx * nx + dy * ny);
  return {p.X + t * dx, p.Y + t * dy};
}

// Strictly inside one of the windows; the generator compares in single precision, so a bound
// itself may pass by its rounding.
bool InWindows(double a, std::initializer_list<std::pair<double, double>> windows) {
  // Widens each open window by this much on both sides: with the window (45, 60), a difference of
  // 44.99995 passes.
  constexpr double kRounding = 1e-4;
  for (auto [from, to] : windows) {
    if (a > from - kRounding && a < to + kRounding) return true;
  }
  return false;
}

bool Within(const BoardPoint& p, int lowX, int highX, int lowY, int highY) {
  // Bounds are inclusive at both ends.
  return p.X >= lowX && p.X <= highX && p.Y >= lowY && p.Y <= highY;
}

bool OnLineAt(const BoardPoint& p, const BoardPoint& a1, const BoardPoint& a2) {
  // The height of the line a1-a2 at p's x, by its slope; a1 and a2 need different x. With a1 (0,
  // 0) and a2 (10, 5), p (4, 2) passes and p (4, 3) is one pixel off and fails.
  const double y = a1.Y + (double(a2.Y) - a1.Y) / (double(a2.X) - a1.X) * (p.X - a1.X);
  return std::abs(y - p.Y) <= 0.5;
}

void CircleAndLineRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 3u);
  const BoardPoint s = f[0].P1, p1 = f[2].P1, p2 = f[2].P2;
  const int r = f[1].Radius;
  EXPECT_EQ(f[1].P1, s);
  EXPECT_TRUE(r >= 30 && r <= 59) << r;
  // The centre is at least a diameter from each edge; the upper bounds take one off because Within
  // includes them.
  EXPECT_TRUE(Within(s, 2 * r, kW - 2 * r - 1, 2 * r, kH - 2 * r - 1));
  EXPECT_EQ(p1.X, s.X);
  EXPECT_EQ(p2.Y, s.Y);
  EXPECT_TRUE(p1.Y >= 0 && p1.Y < kH && p2.X >= 0 && p2.X < kW);
  EXPECT_GT(std::abs(p1.Y - s.Y), 2 * r);
  EXPECT_GT(std::abs(p2.X - s.X), 2 * r);
  // The two legs from S differ, so the line never runs at exactly 45 degrees.
  EXPECT_NE(std::abs(p1.Y - s.Y), std::abs(p2.X - s.X));
  // Value is the line's length rounded to a whole pixel: from (200, 50) to (350, 150) is 180.28,
  // so 180.
  EXPECT_EQ(f[2].Value, std::nearbyint(std::hypot(p2.X - p1.X, p2.Y - p1.Y)));
}

void CircleAndPointRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 2u);
  const BoardPoint s = f[0].P1, a = f[0].P2;
  const int r = f[1].Radius;
  EXPECT_EQ(f[1].P1, s);
  EXPECT_TRUE(r >= 30 && r <= 59) << r;
  EXPECT_TRUE(Within(s, 2 * r, kW - 2 * r - 1, 2 * r, kH - 2 * r - 1));
  EXPECT_TRUE(Inside(a));
  EXPECT_GT(std::abs(a.X - s.X), 2 * r);
  // Besides being well inside the board, A stands more than a diameter off S along both axes.
  EXPECT_GT(std::abs(a.Y - s.Y), 2 * r);  // well below or above the circle too
}

void PointAndLineRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 2u);
  const BoardPoint a = f[0].P1, p1 = f[1].P1, p2 = f[1].P2;
  EXPECT_TRUE(Within(a, 60, kW - 61, 60, kH - 61));
  EXPECT_TRUE(Within(p1, 30, kW - 31, 30, kH - 31) && Within(p2, 30, kW - 31, 30, kH - 31));
  // Neither upright nor level, which keeps the slopes in LineDistance and Angle finite and
  // nonzero.
  EXPECT_TRUE(p1.X != p2.X && p1.Y != p2.Y);
  const double theta = Angle(p1, p2);
  EXPECT_TRUE(theta < 45 || (theta > 135 && theta < 225) || theta > 315) << theta;
  const double d = LineDistance(a, p1, p2);
  EXPECT_TRUE(d > 60 && d < 200) << d;
}

void SegmentAndLineRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 2u);
  const BoardPoint a = f[0].P1, b = f[0].P2, p1 = f[1].P1, p2 = f[1].P2;
  EXPECT_TRUE(Within(a, 60, kW - 61, 60, kH - 61) && Within(b, 60, kW - 61, 60, kH - 61));
  EXPECT_TRUE(p1.X != p2.X && p1.Y != p2.Y);
  const double dA = LineDistance(a, p1, p2), dB = LineDistance(b, p1, p2);
  EXPECT_TRUE(dA > 60 && dA < 200 && dB > 60 && dB < 200) << dA << ' ' << dB;
  // Compared as they are: across the 0/360 seam or pointing the other way is too far.
  const double thetaAB = Angle(a, b), theta = Angle(p1, p2);
  // With thetaAB at 350 and theta at 5 the directions are 15 degrees apart, yet this fails.
  EXPECT_TRUE(theta > thetaAB - 40 && theta < thetaAB + 40) << thetaAB << ' ' << theta;
  EXPECT_GT(std::hypot(b.X - a.X, b.Y - a.Y), 30);
}

void SegmentTouchingLineRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 2u);
  const BoardPoint a = f[0].P1, b = f[0].P2, p1 = f[1].P1, p2 = f[1].P2;
  EXPECT_TRUE(p1.X != p2.X && p1.Y != p2.Y);
  // The end b lies on the line within half a pixel.
  EXPECT_TRUE(OnLineAt(b, p1, p2));
  EXPECT_TRUE(b.X >= 60 && b.X <= kW - 61);
  EXPECT_TRUE(Inside(a) && Inside(b));
  const double delta = Angle(a, b) - Angle(p1, p2);
  // Each window gives the segment and the line an acute angle of 45 to 60 degrees between them: a
  // difference of 130 is 50 degrees from the line's other direction.
  EXPECT_TRUE(InWindows(delta, {{45, 60}, {120, 135}, {225, 240}, {300, 315}})) << delta;
  const double dA = LineDistance(a, p1, p2);
  EXPECT_TRUE(dA > 100 && dA < 200) << dA;
  EXPECT_GT(std::hypot(b.X - a.X, b.Y - a.Y), 30);
}

void ParallelLinesRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 3u);
  const BoardPoint p1 = f[0].P1, p2 = f[0].P2, q1 = f[1].P1, q2 = f[1].P2, a = f[2].P1;
  EXPECT_TRUE(p1.X != p2.X && p1.Y != p2.Y);
  // The second line is the first moved by s both right and down; its two points must match that
  // shift exactly.
  const int s = q1.X - p1.X;
  EXPECT_TRUE(s >= 50 && s <= 149) << s;
  EXPECT_EQ(q1, (BoardPoint{p1.X + s, p1.Y + s}));
  EXPECT_EQ(q2, (BoardPoint{p2.X + s, p2.Y + s}));
  EXPECT_TRUE(Inside(q1) && Inside(q2));
  // A slant of 15 to 75 degrees off level in any quadrant keeps the diagonal shift from running
  // along the line.
  EXPECT_TRUE(InWindows(Angle(p1, p2), {{15, 75}, {105, 165}, {195, 255}, {285, 345}}));
  const double d = LineDistance(q1, p1, p2);
  EXPECT_TRUE(d > 100 && d < 200) << d;
  EXPECT_TRUE(OnLineAt(a, q1, q2));
  EXPECT_TRUE(a.X >= 60 && a.X <= kW - 61);
  EXPECT_TRUE(Inside(a));
  // The foot of the perpendicular from A to a; the generator finds it to the pixel.
  const auto [fx, fy] = MeetsNormal(p1, p2, p1, p2, a);
  // The foot must lie more than 18 pixels inside every edge.
  EXPECT_TRUE(fx > 18 && fx < kW - 18 && fy > 18 && fy < kH - 18) << fx << ',' << fy;
}

void TangentAndCentreLineRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 3u);
  const BoardPoint p1 = f[0].P1, p2 = f[0].P2, t = f[1].P1, q = f[1].P2, a = f[2].P1;
  EXPECT_TRUE(p1.X != p2.X && p1.Y != p2.Y);
  EXPECT_TRUE(OnLineAt(t, p1, p2));
  EXPECT_TRUE(t.X >= 30 && t.X <= kW - 31);
  EXPECT_TRUE(Within(q, 30, kW - 31, 30, kH - 31));
  EXPECT_TRUE(t.X != q.X && t.Y != q.Y);
  // A raw difference of directions, so only b turned clockwise from a by 30 to 75 degrees passes.
  const double between = Angle(p1, p2) - Angle(t, q);
  EXPECT_TRUE(between > 30 && between < 75) << between;
  EXPECT_TRUE(OnLineAt(a, p1, p2));
  EXPECT_TRUE(a.X >= 60 && a.X <= kW - 61);
  EXPECT_TRUE(Inside(a));
  EXPECT_TRUE(a.X != t.X && a.Y != t.Y);
  EXPECT_EQ(f[2].OnLine, "a");
  // The centre: b meets the normal to a through A.
  const auto [cx, cy] = MeetsNormal(t, q, p1, p2, a);
  EXPECT_TRUE(cx > 18 && cx < kW - 18 && cy > 18 && cy < kH - 18) << cx << ',' << cy;
}

void ConcentricRules(const std::vector<GivenElement>& f) {
  ASSERT_EQ(f.size(), 4u);
  const BoardPoint s = f[2].P1, a = f[3].P1;
  const int r2 = f[0].Radius, r1 = f[1].Radius;
  EXPECT_EQ(f[0].P1, s);
  EXPECT_EQ(f[1].P1, s);
  EXPECT_TRUE(r1 >= 30 && r1 <= 59) << r1;
  EXPECT_GT(r2 - r1, 50);
  EXPECT_TRUE(Inside(s) && Inside(a));
  // A lies on k1 at a whole number of radians, 1, 2 or 3: below S on the screen.
  bool onK1 = false;
  // A matches if it equals the rounded point of the radius r2 circle about S at 1, 2 or 3 radians;
  // the sine of each is positive, so that point is below S.
  for (int phi = 1; phi <= 3; ++phi) {
    onK1 = onK1 || a == BoardPoint{int(std::nearbyint(s.X + r2 * std::cos(phi))),
                                   int(std::nearbyint(s.Y + r2 * std::sin(phi)))};
  }
  EXPECT_TRUE(onK1);
}

// Pairs a task code with the checker its figures must pass.
struct GeneratedRules {
  int Code;
  void (*Rules)(const std::vector<GivenElement>&);
};

TEST(GivenFigure, GeneratedValuesOfEveryCode) {
  const GeneratedRules table[] = {
      {1, CircleAndLineRules}, {2, CircleAndLineRules},        {3, CircleAndPointRules},
      {4, PointAndLineRules},  {5, SegmentAndLineRules},       {6, SegmentTouchingLineRules},
      {7, ParallelLinesRules}, {8, TangentAndCentreLineRules}, {9, ConcentricRules},
  };
  for (const GeneratedRules& rules : table) {
    // The first figure that breaks a rule is reported, and the next code is drawn.
    const auto findings = [] {
      // The count of results reported to the running test so far; it grows with each failure.
      return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int before = findings();
    // The seeds of a code stop at 2000 or at the first seed whose figure adds a finding. An ASSERT
    // in a checker leaves only that checker, so the loop still ends there.
    for (std::uint32_t seed = 1; seed <= 2000 && findings() == before; ++seed) {
      SCOPED_TRACE("code " + std::to_string(rules.Code) + ", seed " + std::to_string(seed));
      rules.Rules(Figure(rules.Code, seed));
    }
  }
}

}  // namespace
}  // namespace circles_test
