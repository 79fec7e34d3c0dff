// The quadrilateral screens' registration of segments, rays, circles and points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/snap.h"
#include "platform/color.h"
#include "quadrilaterals/common/registration.h"

namespace {

using kernel::BoardPoint;
using kernel::ObjectTable;
using kernel::PointTable;

class Registration : public ::testing::Test {
 protected:
  // Every test starts with empty object and point tables; the looped tests call SetUp again to
  // reset between cases.
  void SetUp() override {
    kernel::ObjectCount = 0;
    kernel::PointCount = 0;
    // Object 1 is cleared so no field left by an earlier test, such as its Angle, is read back.
    kernel::ObjectTable(1) = {};
  }
  // The caller's protocol: a new entry with its names.
  int NewEntry(const std::string& name1, const std::string& name2) {
    // The caller bumps ObjectCount and names the entry before registering, and the 1-based index
    // is returned for the registration call.
    kernel::ObjectTable(++kernel::ObjectCount).Name1 = name1;
    kernel::ObjectTable(kernel::ObjectCount).Name2 = name2;
    return kernel::ObjectCount;
  }
  // Whether anything but white stands in the 6 x 6 box at (x, y).
  bool Inked(int x, int y) const {
    for (int dy = 0; dy < 6; ++dy) {
      for (int dx = 0; dx < 6; ++dx) {
        // Any pixel not exactly white, including a letter's anti-aliasing, counts as ink.
        if (board_.Point(x + dx, y + dy) != platform::kWhite) return true;
      }
    }
    return false;
  }
  // 384 by 335 gives the margins checked below: right 384 - 15 = 369, bottom 335 - 20 = 315.
  platform::Surface board_{384, 335};
};

TEST_F(Registration, SegmentStoresEndsMidpointAngleAndRecordAndPrintsNamesByDirection) {
  struct Case {
    int x1, y1, x2, y2;
    float angle;
    BoardPoint firstName, secondName, midpoint;
  };
  const float pi = std::numbers::pi_v<float>;
  // Screen y grows downward, so (100,200) to (100,120) runs up at pi/2 and the reverse at 3pi/2;
  // the last case's midpoint (2.5,1.5) rounds to (2,2).
  const Case cases[] = {
      {100, 200, 180, 200, 0.0f, {97, 210}, {177, 210}, {140, 200}},
      {180, 200, 100, 200, pi, {177, 210}, {97, 210}, {140, 200}},
      {100, 200, 100, 120, pi / 2, {110, 197}, {110, 117}, {100, 160}},
      {100, 120, 100, 200, 3 * pi / 2, {110, 117}, {110, 197}, {100, 160}},
      {0, 0, 5, 3, 0.0f, {}, {}, {2, 2}},  // halves go to the even neighbour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " -> " + std::to_string(c.x2) +
                 "," + std::to_string(c.y2));
    SetUp();
    // The board is wiped each case so letters from an earlier case cannot satisfy Inked.
    board_.Cls();
    const int n = NewEntry("P", "Q");
    quadrilaterals::RegisterSegment(board_, "usecka", n, c.x1, c.y1, c.x2, c.y2, 10.0f, "P", "Q");
    const kernel::ConstructionObject& o = ObjectTable(n);
    EXPECT_EQ(o.Kind, "usecka");
    EXPECT_EQ(o.Value, 10.0f);
    EXPECT_EQ((BoardPoint{o.X3, o.Y3}), c.midpoint);
    EXPECT_EQ(kernel::PointCount, 1);
    EXPECT_EQ(kernel::ObjectCount, 1);
    const kernel::PointRecord& r = PointTable(1);
    EXPECT_EQ((BoardPoint{r.X1, r.Y1}), (BoardPoint{c.x1, c.y1}));
    EXPECT_EQ((BoardPoint{r.X2, r.Y2}), (BoardPoint{c.x2, c.y2}));
    EXPECT_EQ(r.Name1, "P");
    EXPECT_EQ(r.Name2, "Q");
    // The degenerate last case marks its unchecked names with default points and skips the angle
    // and ink checks.
    if (c.firstName == BoardPoint{}) continue;
    EXPECT_FLOAT_EQ(o.Angle, c.angle);
    EXPECT_TRUE(Inked(c.firstName.X, c.firstName.Y + 2));
    EXPECT_TRUE(Inked(c.secondName.X, c.secondName.Y + 2));
  }
}

TEST_F(Registration, SegmentWithCoincidentEndsKeepsItsOldAngleAndEmptyNamesPrintNothing) {
  ObjectTable(1).Angle = 1.25f;
  const int n = NewEntry("A", "B");
  quadrilaterals::RegisterSegment(board_, "usecka", n, 50, 50, 50, 50, 0.0f, "", "");
  // A zero-length segment leaves the angle already stored, and the point record keeps the entry's
  // names A and B though the printed names are empty.
  EXPECT_EQ(ObjectTable(n).Angle, 1.25f);
  EXPECT_EQ(PointTable(1).Name1, "A");
  EXPECT_EQ(PointTable(1).Name2, "B");
  // Only the one-point stroke, no letters.
  EXPECT_FALSE(Inked(60, 40));
  EXPECT_FALSE(Inked(35, 55));
}

TEST_F(Registration, EveryRegistrationAppendsARecordEvenForNamesAlreadyRecorded) {
  for (int i = 0; i < 2; ++i) {
    const int n = NewEntry("A", "B");
    quadrilaterals::RegisterSegment(board_, "usecka", n, 10, 10, 90, 10, 10.0f, "", "");
  }
  // No duplicate check: two registrations with the same names give two point records.
  EXPECT_EQ(kernel::PointCount, 2);
  EXPECT_EQ(PointTable(2).Name1, "A");
}

TEST_F(Registration, RayIsPulledBackIntoTheMarginsAndKeepsItsUnclippedDirection) {
  struct Case {
    int x1, y1, x2, y2;
    BoardPoint stored;
  };
  const Case cases[] = {
      {100, 100, 0, 50, {15, 58}},       // 57.5 goes to the even neighbour
      {100, 100, 200, 150, {200, 150}},  // inside the margins: unchanged
      {100, 100, 500, 100, {369, 100}},  // right margin: W - 15
      {100, 100, 100, 0, {100, 10}},     // top margin
      {100, 100, 100, 400, {100, 315}},  // bottom margin: H - 20
      {5, 100, 5, 50, {5, 50}},          // vertical beyond the left margin: cannot be pulled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x2) + "," + std::to_string(c.y2));
    SetUp();
    const int n = NewEntry("A", "X");
    quadrilaterals::RegisterRay(board_, "poloprimka", n, c.x1, c.y1, c.x2, c.y2);
    const kernel::ConstructionObject& o = ObjectTable(n);
    EXPECT_EQ((BoardPoint{o.X2, o.Y2}), c.stored);
    EXPECT_EQ((BoardPoint{o.X1, o.Y1}), (BoardPoint{c.x1, c.y1}));
    // The angle comes from the unclipped end, so clipping never changes the direction.
    EXPECT_FLOAT_EQ(o.Angle, kernel::DirectionAngle(c.x2 - c.x1, c.y2 - c.y1, 0.0f));
    EXPECT_EQ((BoardPoint{PointTable(1).X2, PointTable(1).Y2}), c.stored);
    EXPECT_EQ(PointTable(1).Name2, "X");
    // The end is no point of the figure: a press on it, as the board's snap reads the records
    // (within 15 pixels, two points a record), starts where it is pressed.
    EXPECT_FALSE(kernel::NearestNamedPoint(c.stored.X, c.stored.Y, 15, 2).has_value());
  }
  // (-100,-50) points left and up on the screen, giving pi - atan(0.5), about 2.67795.
  EXPECT_NEAR(kernel::DirectionAngle(-100, -50, 0.0f), 2.67795, 1e-5);
}

TEST_F(Registration, CircleStoresItsRadiusAndTheCentreRecordOnly) {
  const int n = NewEntry("k", "");
  quadrilaterals::RegisterCircle("kruznice", n, 150, 210, 110);
  const kernel::ConstructionObject& o = ObjectTable(n);
  // The radius is the x distance from centre 150 to 110, 40, and X2 keeps the given 110.
  EXPECT_EQ(o.Radius, 40.0f);
  EXPECT_EQ(o.X2, 110);
  EXPECT_EQ(kernel::PointCount, 1);
  EXPECT_EQ((BoardPoint{PointTable(1).X1, PointTable(1).Y1}), (BoardPoint{150, 210}));
  EXPECT_EQ(PointTable(1).Name1, "k");
  // No surface is passed, so nothing reaches the board.
  EXPECT_EQ(board_.Point(150, 170), platform::kWhite);  // nothing drawn
}

TEST_F(Registration, PointDrawsATickAcrossItsLineAndPrintsItsText) {
  int n = NewEntry("A", "B");
  quadrilaterals::RegisterSegment(board_, "usecka", n, 100, 200, 300, 200, 25.0f, "", "");
  n = NewEntry("", "");
  quadrilaterals::RegisterPoint(board_, "bod", "M", n, 200, 150, "M", "AB");
  EXPECT_EQ(ObjectTable(n).Name1, "M");
  EXPECT_EQ(ObjectTable(n).Kind, "bod");
  EXPECT_EQ(kernel::PointCount, 2);
  // The line AB is horizontal: the tick is vertical through the point.
  EXPECT_NE(board_.Point(200, 146), platform::kWhite);
  EXPECT_NE(board_.Point(200, 154), platform::kWhite);
  EXPECT_EQ(board_.Point(195, 150), platform::kWhite);
}

// The tick crosses the line of the point at a right angle for a line in every whole degree,
// exactly level and upright among them: along the line no ink, across it ink on both sides.
TEST_F(Registration, APointsTickStandsAcrossItsLineInEveryDirection) {
  const double pi = std::numbers::pi;
  const BoardPoint at{10, 10};
  platform::Surface elsewhere{1, 1};
  for (int degree = 0; degree < 360; ++degree) {
    SCOPED_TRACE(std::to_string(degree) + "°");
    SetUp();
    platform::Surface tick{21, 21};
    const auto inkNear = [&](double x, double y) {
      const int cx = static_cast<int>(std::lround(x));
      const int cy = static_cast<int>(std::lround(y));
      for (int py = cy - 1; py <= cy + 1; ++py) {
        for (int px = cx - 1; px <= cx + 1; ++px) {
          if (tick.Point(px, py) == platform::kBlack) return true;
        }
      }
      return false;
    };
    const double ux = std::cos(degree * pi / 180), uy = -std::sin(degree * pi / 180);
    const int n = NewEntry("A", "B");
    // The segment goes to a 1 by 1 surface so only the point's tick lands on tick; uy is -sin
    // because screen y grows downward.
    quadrilaterals::RegisterSegment(elsewhere, "usecka", n, 100, 100,
                                    100 + static_cast<int>(std::lround(100 * ux)),
                                    100 + static_cast<int>(std::lround(100 * uy)), 1.0f, "", "");
    quadrilaterals::RegisterPoint(tick, "bod", "M", NewEntry("", ""), at.X, at.Y, "", "AB");
    for (const int side : {-1, 1}) {
      // Across is the direction (-uy, ux) turned a right angle from the line; each check looks for
      // black in a 3 by 3 block 4 pixels out.
      EXPECT_TRUE(inkNear(at.X - side * 4 * uy, at.Y + side * 4 * ux)) << "across, side " << side;
      EXPECT_FALSE(inkNear(at.X + side * 4 * ux, at.Y + side * 4 * uy)) << "along, side " << side;
    }
    // Stops at the first failing degree so one fault does not repeat 360 times.
    if (HasFailure()) return;
  }
}

TEST_F(Registration, AnIndexOutsideTheTableIsRefused) {
  // Index 101 and index 0 are both refused, so neither adds a point record.
  quadrilaterals::RegisterCircle("kruznice", 101, 150, 210, 110);
  quadrilaterals::RegisterSegment(board_, "usecka", 0, 1, 1, 50, 1, 1.0f, "", "");
  EXPECT_EQ(kernel::PointCount, 0);
}

TEST(NamePlacement, EveryDirectionMeetsTheRowOfItsRange) {
  const double pi = 3.14159265358979;
  struct Case {
    double angle;
    int row;
  };
  const Case cases[] = {{0, 1},      {2 * pi, 1},      {0.3, 2},  {pi / 4, 2}, {1.0, 3},
                        {pi / 2, 4}, {2.0, 5},         {2.5, 6},  {pi, 7},     {3.5, 8},
                        {4.3, 9},    {3 * pi / 2, 10}, {5.0, 11}, {6.0, 12},   {6.283188, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(quadrilaterals::NamePlacementRow(static_cast<float>(c.angle)), c.row) << c.angle;
  }
  EXPECT_EQ(quadrilaterals::NameOffset(11), (BoardPoint{-15, 0}));
}

}  // namespace
