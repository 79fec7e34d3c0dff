// Marking the given elements on the sample figure: each element's region, a side, height or
// median a few pixels either side of its line and an angle a small box on its letter, tried just
// inside and just outside.
#include <gtest/gtest.h>

#include "triangles/sample_figure.h"

namespace triangles_test {
namespace {

using namespace triangles;

struct Line {
  double x1, y1, x2, y2;
  double At(double x) const { return y1 + (x - x1) * (y2 - y1) / (x2 - x1); }
};

struct Region {
  TriangleScreen screen;
  GivenElement element;
  double insideX, insideY;
  double outsideX, outsideY;
};

// A slanted element of tolerance t: at x, 0.3 pixel within t above its line and 0.3 beyond it.
Region Slanted(TriangleScreen screen, GivenElement element, Line line, double t, double x) {
  const double y = line.At(x);
  return {screen, element, x, y - (t - 0.3), x, y - (t + 0.3)};
}

TEST(SampleMarking, EachElementWithinItsTolerance) {
  const TriangleScreen first = TriangleScreen::First;
  const TriangleScreen second = TriangleScreen::Second;
  const Region regions[] = {
      // First screen: A (40, 140), B (260, 140), C (150, 30).
      {first, kSideC, 150, 142, 150, 143},
      {first, kSideC, 40, 138, 39, 138},
      Slanted(first, kSideA, {150, 30, 260, 140}, 5, 200),
      Slanted(first, kSideB, {40, 140, 150, 30}, 5, 100),
      {first, kAlpha, 76, 126, 77, 126},
      {first, kBeta, 218, 118, 218, 117},
      {first, kGamma, 152, 49, 153, 49},
      // Second screen: A (10, 160), B (270, 160), C (70, 12).
      {second, kSideC, 150, 158, 150, 157},
      Slanted(second, kSideA, {270, 160, 70, 12}, 2, 200),
      Slanted(second, kSideB, {70, 12, 10, 160}, 3, 30),
      Slanted(second, kVa, {10, 160, 96, 30}, 2, 60),
      Slanted(second, kVb, {270, 160, 50, 58}, 2, 150),
      {second, kVc, 73, 100, 74, 100},
      {second, kVc, 69, 100, 68, 100},
      Slanted(second, kTa, {10, 160, 170, 86}, 2, 120),
      Slanted(second, kTb, {270, 160, 40, 86}, 2, 230),
      Slanted(second, kTc, {70, 12, 140, 160}, 3, 100),
      {second, kAlpha, 33, 144, 34, 144},
      {second, kBeta, 213, 147, 212, 147},
      {second, kGamma, 80, 47, 81, 47},
  };
  for (const Region& r : regions) {
    SCOPED_TRACE(std::string(r.screen == first ? "first" : "second") + " screen, element " +
                 std::to_string(r.element));
    platform::Surface sample(289, 177);
    DrawSampleFigure(sample, r.screen);
    GivenMarks marks{};
    EXPECT_EQ(ToggleGivenMark(sample, r.screen, marks, r.insideX, r.insideY), r.element);
    EXPECT_TRUE(marks[r.element]);
    // A second press on it unmarks it.
    EXPECT_EQ(ToggleGivenMark(sample, r.screen, marks, r.insideX, r.insideY), r.element);
    EXPECT_FALSE(marks[r.element]);
    EXPECT_NE(ToggleGivenMark(sample, r.screen, marks, r.outsideX, r.outsideY), r.element);
    EXPECT_FALSE(marks[r.element]);
  }
}

// Where regions overlap, the element earlier in the screen's order wins.
TEST(SampleMarking, OverlapsGoToTheEarlierElement) {
  platform::Surface sample(289, 177);
  GivenMarks marks{};
  DrawSampleFigure(sample, TriangleScreen::First);
  EXPECT_EQ(ToggleGivenMark(sample, TriangleScreen::First, marks, 255, 139), kSideC);
  EXPECT_EQ(ToggleGivenMark(sample, TriangleScreen::First, marks, 45, 137), kSideB);
  marks = {};
  DrawSampleFigure(sample, TriangleScreen::Second);
  EXPECT_EQ(ToggleGivenMark(sample, TriangleScreen::Second, marks, 11, 160), kSideC);
}

}  // namespace
}  // namespace triangles_test
