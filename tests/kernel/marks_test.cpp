// The short strokes of segment ends and point marks on slanted and steep lines. The expected
// strokes come from the line's direction itself: an extension continues the segment 4 pixels
// beyond each end along its dominant axis, a cross-stroke stands square to the line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "construction_fixture.h"
#include "kernel/points.h"
#include "kernel/segments.h"
#include "platform/numeric.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;

using Marks = ConstructionTest;

// One line per slanted direction class, from (150, 150) by (dx, dy); the slopes 1/3 and 3 keep
// every mark coordinate away from a rounding tie.
struct Direction {
  const char* name;
  int dx, dy;
};
constexpr Direction kDirections[] = {
    {"ENE", 60, -20}, {"NNE", 20, -60}, {"NNW", -20, -60}, {"WNW", -60, -20},
    {"WSW", -60, 20}, {"SSW", -20, 60}, {"SSE", 20, 60},   {"ESE", 60, 20},
};
constexpr BoardPoint kStart{150, 150};

struct Vec {
  double X, Y;
};

// v scaled so that its larger component is 4 pixels long.
Vec Scaled(double x, double y) {
  const double m = std::max(std::abs(x), std::abs(y));
  return {4 * x / m, 4 * y / m};
}

// Square to the line, its dominant component positive.
Vec Across(const Direction& d) {
  const Vec h = Scaled(-d.dy, d.dx);
  const bool flat = std::abs(d.dx) > std::abs(d.dy);
  const double dominant = flat ? h.Y : h.X;
  return dominant > 0 ? h : Vec{-h.X, -h.Y};
}

void Stroke(platform::Surface& s, Vec from, Vec to) {
  using platform::RoundHalfEven;
  s.Line(RoundHalfEven(from.X), RoundHalfEven(from.Y), RoundHalfEven(to.X), RoundHalfEven(to.Y),
         platform::kBlack);
}

Vec At(BoardPoint p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

TEST_F(Marks, SegmentEndsExtendTheSegmentAndCrossItSquare) {
  for (const Direction& d : kDirections) {
    SetUp();
    const BoardPoint end{kStart.X + d.dx, kStart.Y + d.dy};
    platform::Surface drawn = BlankBoard();
    DrawSegment(drawn, "usecka", NextEntry("A", "B"), kStart.X, kStart.Y, end.X, end.Y, 0, "", "",
                true, true, true);

    platform::Surface expected = BlankBoard();
    expected.Line(kStart.X, kStart.Y, end.X, end.Y, platform::kBlack);
    const Vec e = Scaled(-d.dx, -d.dy);  // beyond the first end, away from the second
    const Vec p1 = At(kStart);
    const Vec p2 = At(end);
    Stroke(expected, {p1.X + e.X, p1.Y + e.Y}, p1);
    Stroke(expected, p2, {p2.X - e.X, p2.Y - e.Y});
    const Vec h = Across(d);
    Stroke(expected, {p1.X - h.X, p1.Y - h.Y}, {p1.X + h.X, p1.Y + h.Y});
    Stroke(expected, {p2.X - h.X, p2.Y - h.Y}, {p2.X + h.X, p2.Y + h.Y});
    EXPECT_EQ(DifferingPixels(drawn, expected), 0) << d.name;
  }
}

TEST_F(Marks, APointMarkLiesAlongAndAcrossItsLine) {
  for (const Direction& d : kDirections) {
    SetUp();
    PointRecord line;
    line.X1 = kStart.X, line.Y1 = kStart.Y;
    line.X2 = kStart.X + d.dx, line.Y2 = kStart.Y + d.dy;
    line.Name1 = "A", line.Name2 = "B";
    AppendPointRecord(line);
    const BoardPoint p{kStart.X + d.dx / 2, kStart.Y + d.dy / 2};
    platform::Surface drawn = BlankBoard();
    DrawPoint(drawn, "bod", "C", NextEntry(""), p.X, p.Y, "", "AB", false);

    platform::Surface expected = BlankBoard();
    const Vec c = At(p);
    const Vec h = Across(d);
    // Along the line: rightwards on a flat line, upwards on a steep one.
    Vec g = Scaled(d.dx, d.dy);
    const bool flat = std::abs(d.dx) > std::abs(d.dy);
    if ((flat && g.X < 0) || (!flat && g.Y > 0)) g = {-g.X, -g.Y};
    Stroke(expected, {c.X - h.X, c.Y - h.Y}, {c.X + h.X, c.Y + h.Y});
    Stroke(expected, {c.X - g.X, c.Y - g.Y}, {c.X + g.X, c.Y + g.Y});
    EXPECT_EQ(DifferingPixels(drawn, expected), 0) << d.name;
  }
}

}  // namespace
