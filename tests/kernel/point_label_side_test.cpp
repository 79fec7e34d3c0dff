// A point's name stands on one side of the line the point lies on, whichever way the line is
// named: "AB" and "BA" are one line to the pupil. Its place follows the line's direction as named,
// from the first letter to the second, however the line was recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "construction_fixture.h"
#include "kernel/points.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;

class PointLabelSide : public ConstructionTest {
 protected:
  static constexpr BoardPoint kPoint{192, 167};

  // The line A-B through the point, drawn and recorded, A and B `along` either side of it;
  // recorded from A to B, or from B to A.
  void DrawLine(platform::Surface& s, BoardPoint along, bool recordedFromB) {
    BoardPoint a{kPoint.X - along.X, kPoint.Y - along.Y};
    BoardPoint b{kPoint.X + along.X, kPoint.Y + along.Y};
    s.Line(a.X, a.Y, b.X, b.Y, platform::kBlack);
    std::string first = "A";
    std::string second = "B";
    if (recordedFromB) std::swap(a, b), std::swap(first, second);
    PointTable(1) = {};
    PointTable(1).X1 = a.X, PointTable(1).Y1 = a.Y, PointTable(1).Name1 = first;
    PointTable(1).X2 = b.X, PointTable(1).Y2 = b.Y, PointTable(1).Name2 = second;
    PointCount = 1;
  }

  // The board with the line and the point C on it, the line named as lineName.
  platform::Surface PointOnLine(BoardPoint along, const char* lineName, const char* label,
                                bool recordedFromB = false) {
    platform::Surface s = BlankBoard();
    s.TextFont = board.TextFont;
    DrawLine(s, along, recordedFromB);
    DrawPoint(s, "bod", "C", 1, kPoint.X, kPoint.Y, label, lineName, false);
    return s;
  }

  // Which side of the line the name "C" of the point on lineName stands: the sign of the cross
  // product of the line and every pixel of the name's ink, 0 when the ink lies on both sides.
  int SideOfName(BoardPoint along, const char* lineName) {
    const platform::Surface named = PointOnLine(along, lineName, "C");
    const platform::Surface unnamed = PointOnLine(along, lineName, "");
    int side = 0;
    int inked = 0;
    // The label search moves a name at most 8 pixels from its proposed spot, 15 from the point.
    for (int y = kPoint.Y - 40; y <= kPoint.Y + 40; ++y) {
      for (int x = kPoint.X - 40; x <= kPoint.X + 40; ++x) {
        if (named.Point(x, y) == unnamed.Point(x, y)) continue;
        ++inked;
        const long cross = static_cast<long>(along.X) * (y - kPoint.Y) -
                           static_cast<long>(along.Y) * (x - kPoint.X);
        const int here = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (side == 0) side = here;
        if (here == 0 || here != side) return 0;
      }
    }
    EXPECT_GT(inked, 0) << lineName;
    return side;
  }
};

// Half a line through the point at `degrees` counterclockwise from east, every third degree of a
// half turn: every direction class, the bounds of the classes (45, 90 and 135 degrees) among them.
std::vector<std::pair<int, BoardPoint>> Directions() {
  std::vector<std::pair<int, BoardPoint>> directions;
  for (int degrees = 0; degrees < 180; degrees += 3) {
    const double angle = degrees * std::numbers::pi / 180.0;
    directions.emplace_back(degrees,
                            BoardPoint{static_cast<int>(std::lround(120 * std::cos(angle))),
                                       static_cast<int>(std::lround(-120 * std::sin(angle)))});
  }
  return directions;
}

TEST_F(PointLabelSide, IsTheSameForTheLineNamedEitherWay) {
  for (const auto& [degrees, along] : Directions()) {
    const int forward = SideOfName(along, "AB");
    const int reverse = SideOfName(along, "BA");
    EXPECT_NE(forward, 0) << degrees << " degrees";
    EXPECT_EQ(forward, reverse) << degrees << " degrees";
  }
}

// A line recorded from A to B and named "BA" points from B to A: the point's name takes the place
// that direction gives it (NNW, say, where the recorded direction is SSE), as on the line recorded
// from B to A.
TEST_F(PointLabelSide, FollowsTheDirectionOfTheNameNotOfTheRecord) {
  for (const auto& [degrees, along] : Directions()) {
    for (const char* lineName : {"AB", "BA"}) {
      EXPECT_EQ(kernel_test::DifferingPixels(PointOnLine(along, lineName, "C", false),
                                             PointOnLine(along, lineName, "C", true)),
                0)
          << lineName << " at " << degrees << " degrees";
    }
  }
}

}  // namespace
