// A point's name stands on one side of the line the point lies on, whichever way the line is
// named: "AB" and "BA" are one line to the pupil.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "construction_fixture.h"
#include "kernel/points.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;

class PointLabelSide : public ConstructionTest {
 protected:
  static constexpr BoardPoint kPoint{192, 167};

  // The line A-B through the point, drawn and recorded, A and B `along` either side of it.
  void DrawLine(platform::Surface& s, BoardPoint along) {
    const BoardPoint a{kPoint.X - along.X, kPoint.Y - along.Y};
    const BoardPoint b{kPoint.X + along.X, kPoint.Y + along.Y};
    s.Line(a.X, a.Y, b.X, b.Y, platform::kBlack);
    PointTable(1) = {};
    PointTable(1).X1 = a.X, PointTable(1).Y1 = a.Y, PointTable(1).Name1 = "A";
    PointTable(1).X2 = b.X, PointTable(1).Y2 = b.Y, PointTable(1).Name2 = "B";
    PointCount = 1;
  }

  // Which side of the line the name "C" of the point on lineName stands: the sign of the cross
  // product of the line and every pixel of the name's ink, 0 when the ink lies on both sides.
  int SideOfName(BoardPoint along, const char* lineName) {
    platform::Surface named = BlankBoard();
    named.TextFont = board.TextFont;
    DrawLine(named, along);
    platform::Surface unnamed = named;
    DrawPoint(named, "bod", "C", 1, kPoint.X, kPoint.Y, "C", lineName, false);
    DrawPoint(unnamed, "bod", "C", 1, kPoint.X, kPoint.Y, "", lineName, false);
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

TEST_F(PointLabelSide, IsTheSameForTheLineNamedEitherWay) {
  // Every direction class, the bounds of the classes (45, 90 and 135 degrees) among them.
  for (int degrees = 0; degrees < 180; degrees += 3) {
    const double angle = degrees * std::numbers::pi / 180.0;
    const BoardPoint along{static_cast<int>(std::lround(120 * std::cos(angle))),
                           static_cast<int>(std::lround(-120 * std::sin(angle)))};
    const int forward = SideOfName(along, "AB");
    const int reverse = SideOfName(along, "BA");
    EXPECT_NE(forward, 0) << degrees << " degrees";
    EXPECT_EQ(forward, reverse) << degrees << " degrees";
  }
}

}  // namespace
