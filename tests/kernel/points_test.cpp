/*
 * Checks the cross that DrawPoint puts on a point, and what DrawPoint writes into the tables. The
 * cross turns to follow the recorded line named by the line argument, whichever way that name is
 * spelled. Where no record matches, the cross is upright, and where records share a name, the one
 * at the lower index decides. A record with only a first name also matches a one-letter line name.
 * The last test checks the object entry, the point record, the pen width, and that a call with
 * false as its last argument adds no record.
 */
#include <gtest/gtest.h>

#include "construction_fixture.h"
#include "kernel/points.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;

class Points : public ConstructionTest {
 protected:
  // A record of the line A-B running up to the right with slope 1/2 (class ENE, t = 0.5).
  void RecordLineAB() {
    PointRecord r;
    r.X1 = 100, r.Y1 = 200, r.X2 = 300, r.Y2 = 100;
    r.Name1 = "A", r.Name2 = "B";
    AppendPointRecord(r);
  }

  // An expected board with two strokes through p: one from p - h to p + h, and one from p - g to p
  // + g.
  static platform::Surface Cross(BoardPoint p, BoardPoint h, BoardPoint g) {
    platform::Surface s = BlankBoard();
    s.Line(p.X - h.X, p.Y - h.Y, p.X + h.X, p.Y + h.Y, platform::kBlack);
    s.Line(p.X - g.X, p.Y - g.Y, p.X + g.X, p.Y + g.Y, platform::kBlack);
    return s;
  }
};

TEST_F(Points, TheCrossFollowsTheNamedLineEitherWay) {
  RecordLineAB();
  // The line runs by (200, -100), so the along stroke is g = (4, -2), that direction scaled, and
  // the across stroke is h = (2, 4), square to it (4·2 + (-2)·4 = 0).
  const platform::Surface turned = Cross({150, 175}, {2, 4}, {4, -2});
  for (const char* line : {"AB", "BA"}) {
    platform::Surface s = BlankBoard();
    DrawPoint(s, "bod", "C", 1, 150, 175, "", line, false);
    EXPECT_EQ(DifferingPixels(s, turned), 0) << line;
  }
}

TEST_F(Points, APointOnNoKnownLineGetsAnUprightCross) {
  RecordLineAB();
  const platform::Surface upright = Cross({150, 175}, {0, 5}, {5, 0});
  // No record is named "AC" or "b", and the empty name matches none, so each draws the upright
  // cross of half-length 5.
  for (const char* line : {"AC", "", "b"}) {
    platform::Surface s = BlankBoard();
    DrawPoint(s, "bod", "C", 1, 150, 175, "", line, false);
    EXPECT_EQ(DifferingPixels(s, upright), 0) << '"' << line << '"';
  }
}

TEST_F(Points, TheLowerRecordDecidesAndOneLetterNamesALine) {
  PointRecord steep;
  // This vertical record is appended first, so it sits below the record of AB.
  steep.X1 = 0, steep.Y1 = 10, steep.X2 = 0, steep.Y2 = 0;  // straight up
  steep.Name1 = "A", steep.Name2 = "B";
  AppendPointRecord(steep);
  RecordLineAB();
  platform::Surface s = BlankBoard();
  DrawPoint(s, "bod", "C", 1, 150, 175, "", "AB", false);
  // A square cross like the one for the vertical record shows that the lower record was used, not
  // the slanted AB.
  EXPECT_EQ(DifferingPixels(s, Cross({150, 175}, {5, 0}, {0, 5})), 0);

  PointRecord named;
  named.X1 = 0, named.Y1 = 10, named.X2 = 0, named.Y2 = 0;  // straight up
  // Name2 stays empty; the one-letter name "b" still finds this record.
  named.Name1 = "b";
  AppendPointRecord(named);
  platform::Surface on_b = BlankBoard();
  DrawPoint(on_b, "bod", "C", 1, 150, 175, "", "b", false);
  EXPECT_EQ(DifferingPixels(on_b, Cross({150, 175}, {5, 0}, {0, 5})), 0);
}

TEST_F(Points, RegistersThePointAndLeavesAThinPen) {
  // A wide pen beforehand shows that DrawPoint leaves the width at 1.
  board.DrawWidth = 3;
  const int i = NextEntry("", "");
  DrawPoint(board, "bod", "C", i, 40, 50, "C", "AB", true);
  EXPECT_EQ(board.DrawWidth, 1);
  const ConstructionObject& o = ObjectTable(i);
  EXPECT_EQ(o.Kind + o.Name1 + o.Label1 + o.Text, "bodCCAB");
  ASSERT_EQ(PointCount, 1);
  EXPECT_EQ(PointTable(1).Name1, "C");
  EXPECT_EQ((BoardPoint{PointTable(1).X1, PointTable(1).Y1}), (BoardPoint{40, 50}));

  // A leftover name in the next slot must be cleared when D registers its record there.
  PointTable(2).Name2 = "stale";
  DrawPoint(board, "bod", "D", NextEntry(""), 60, 50, "D", "", true);
  EXPECT_EQ(PointTable(2).Name2, "") << "a new record starts cleared";

  DrawPoint(board, "bod", "C", i, 40, 50, "C", "AB", false);
  EXPECT_EQ(PointCount, 2) << "a redraw adds no record";
}

}  // namespace
