/*
 * Checks what DrawSegment writes and draws. It covers the object entry and its point record, the
 * angle derived from screen coordinates, the pixels of the stroke, end marks and label, and how
 * redraws, new entries and out-of-range indexes are handled. Each test starts from the
 * ConstructionTest fixture's board and tables. The last three DrawSegment arguments are the end
 * marks, drawing on the board, and registering a new entry.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "construction_fixture.h"
#include "kernel/segments.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;

using Segments = ConstructionTest;
constexpr float kPi = std::numbers::pi_v<float>;

// Worked midpoint: ends (1, 0) and (4, 3) give (2.5, 1.5), stored as (2, 2) because both halves go
// to the even neighbour. Screen y grows downward, so this down-right direction is the angle 2π −
// π/4.
TEST_F(Segments, RegistersTheEntryAndItsPointRecord) {
  const int i = NextEntry("A", "B");
  DrawSegment(board, "usecka", i, 1, 0, 4, 3, 2.5f, "A", "B", false, true, true);
  const ConstructionObject& o = ObjectTable(i);
  EXPECT_EQ(o.Kind, "usecka");
  EXPECT_EQ((BoardPoint{o.X3, o.Y3}), (BoardPoint{2, 2})) << "1..4 and 0..3: halves to even";
  EXPECT_EQ(o.Name3, "Sc");
  EXPECT_EQ(o.Value, 2.5f);
  EXPECT_FLOAT_EQ(o.Angle, 2 * kPi - kPi / 4);
  // A new segment appends one record holding the end names, the midpoint name, the far end and the
  // midpoint.
  ASSERT_EQ(PointCount, 1);
  const PointRecord& r = PointTable(1);
  EXPECT_EQ(r.Name1 + r.Name2 + r.Name3, "ABSc");
  EXPECT_EQ((BoardPoint{r.X2, r.Y2}), (BoardPoint{4, 3}));
  EXPECT_EQ((BoardPoint{r.X3, r.Y3}), (BoardPoint{2, 2}));
}

// The midpoint's name depends only on the pair of ends, not their order. Any pair other than two
// of A, B and C gives an empty name, which must still overwrite the stale texts planted in both
// tables.
TEST_F(Segments, NamesTheMidpointWhicheverWayTheEndsCome) {
  struct Case {
    const char* name1;
    const char* name2;
    const char* midpoint;
  };
  for (const Case c :
       {Case{"A", "B", "Sc"}, Case{"B", "A", "Sc"}, Case{"A", "C", "Sb"}, Case{"C", "A", "Sb"},
        Case{"B", "C", "Sa"}, Case{"C", "B", "Sa"}, Case{"a", "b", ""}, Case{"P", "Q", ""}}) {
    // Fresh tables for each case, so NextEntry hands out entry 1, the entry drawn below.
    SetUp();
    ObjectTable(1).Name3 = "old";
    PointTable(1).Name3 = "stale";
    NextEntry(c.name1, c.name2);
    // Not drawn on the board, but registered as new, so the midpoint name and a point record are
    // written.
    DrawSegment(board, "usecka", 1, 10, 10, 50, 10, 0, "", "", false, false, true);
    EXPECT_EQ(ObjectTable(1).Name3, c.midpoint) << c.name1 << c.name2;
    EXPECT_EQ(PointTable(1).Name3, c.midpoint) << c.name1 << c.name2;
  }
}

TEST_F(Segments, DirectionFollowsTheScreen) {
  struct Case {
    BoardPoint p1, p2;
    float angle;
  };
  // Worked angles: from (100, 200), an end 100 pixels higher gives π/2 and one 100 pixels lower
  // gives 3π/2.
  const Case cases[] = {
      {{100, 200}, {300, 200}, 0.0f},
      {{300, 200}, {100, 200}, kPi},
      {{100, 200}, {100, 100}, kPi / 2},
      {{100, 100}, {100, 200}, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    DrawSegment(board, "usecka", 1, c.p1.X, c.p1.Y, c.p2.X, c.p2.Y, 0, "", "", false, false, false);
    EXPECT_FLOAT_EQ(ObjectTable(1).Angle, c.angle) << c.p1.X << "," << c.p1.Y;
  }
  // The planted 1.0 shows whether a segment without direction leaves the angle untouched.
  ObjectTable(1).Angle = 1.0f;
  DrawSegment(board, "usecka", 1, 50, 50, 50, 50, 0, "", "", false, false, false);
  EXPECT_EQ(ObjectTable(1).Angle, 1.0f) << "coincident ends keep the angle";
}

// For ends at x 100 and 300 on y 200, each end gets a 5-pixel extension outward along the stroke
// and a 10-pixel cross stroke centred on it.
TEST_F(Segments, EndMarksExtendAndCrossBothEnds) {
  DrawSegment(board, "usecka", NextEntry("A", "B"), 100, 200, 300, 200, 0, "", "", true, true,
              true);
  platform::Surface expected = BlankBoard();
  expected.Line(100, 200, 300, 200, platform::kBlack);
  expected.Line(95, 200, 100, 200, platform::kBlack);
  expected.Line(300, 200, 305, 200, platform::kBlack);
  expected.Line(100, 195, 100, 205, platform::kBlack);
  expected.Line(300, 195, 300, 205, platform::kBlack);
  EXPECT_EQ(DifferingPixels(board, expected), 0);

  // Entered from right to left the marks mirror.
  platform::Surface reversed = BlankBoard();
  // The redraw adds no record. The reversed ends turn the angle to π, and the expected strokes are
  // drawn from the mirrored ends.
  DrawSegment(reversed, "usecka", 1, 300, 200, 100, 200, 0, "", "", true, true, false);
  EXPECT_EQ(ObjectTable(1).Angle, kPi);
  platform::Surface mirrored = BlankBoard();
  mirrored.Line(300, 200, 100, 200, platform::kBlack);
  mirrored.Line(305, 200, 300, 200, platform::kBlack);
  mirrored.Line(100, 200, 95, 200, platform::kBlack);
  mirrored.Line(300, 195, 300, 205, platform::kBlack);
  mirrored.Line(100, 195, 100, 205, platform::kBlack);
  EXPECT_EQ(DifferingPixels(reversed, mirrored), 0);
}

TEST_F(Segments, TheFirstLabelLandsLeftOfTheStroke) {
  DrawSegment(board, "usecka", NextEntry("A", "B"), 100, 200, 300, 200, 0, "A", "", false, true,
              true);
  platform::Surface expected = BlankBoard();
  expected.TextFont = board.TextFont;
  expected.Line(100, 200, 300, 200, platform::kBlack);
  // The label sits 13 pixels left of the first end, at the stroke's height. The board's font is
  // copied so that only the label's placement can differ.
  expected.CurrentX = 87;
  expected.CurrentY = 200;
  expected.Print("A");
  EXPECT_EQ(DifferingPixels(board, expected), 0);
}

// With drawing off, the board stays blank, yet the entry and its point record are still written.
TEST_F(Segments, DrawFalseWritesTheTablesOnly) {
  DrawSegment(board, "usecka", NextEntry("A", "B"), 100, 200, 300, 200, 0, "A", "B", true, false,
              true);
  EXPECT_EQ(DifferingPixels(board, BlankBoard()), 0);
  EXPECT_EQ(ObjectTable(1).X2, 300);
  EXPECT_EQ(PointCount, 1);
}

TEST_F(Segments, ARedrawRewritesTheEntryAndAddsNoRecord) {
  const int i = NextEntry("A", "B");
  DrawSegment(board, "usecka", i, 100, 200, 300, 150, 3.0f, "A", "B", true, true, true);
  const ConstructionObject before = ObjectTable(i);
  // The entry's own stored values are fed back with the new-entry flag off. Angle, midpoint name
  // and midpoint must come out the same, and PointCount must stay 1.
  DrawSegment(board, "usecka", i, before.X1, before.Y1, before.X2, before.Y2, before.Value,
              before.Label1, before.Label2, before.EndTicks, true, false);
  const ConstructionObject& after = ObjectTable(i);
  EXPECT_EQ(after.Angle, before.Angle);
  EXPECT_EQ(after.Name3, before.Name3);
  EXPECT_EQ(after.X3, before.X3);
  EXPECT_EQ(PointCount, 1);
}

// The ends coincide, and coincident ends keep the angle. So an angle of 0 here proves that the new
// entry was cleared before the draw, while the names set by NextEntry survive.
TEST_F(Segments, ANewSegmentStartsFromAClearedEntry) {
  ObjectTable(1).Text = "AB";
  ObjectTable(1).Radius = 40.0f;
  ObjectTable(1).Angle = 2.0f;
  NextEntry("A", "B");
  DrawSegment(board, "usecka", 1, 10, 10, 10, 10, 0, "", "", false, false, true);
  EXPECT_EQ(ObjectTable(1).Text, "");
  EXPECT_EQ(ObjectTable(1).Radius, 0.0f);
  EXPECT_EQ(ObjectTable(1).Angle, 0.0f);
  EXPECT_EQ(ObjectTable(1).Name1, "A") << "the names set by the caller stay";
}

TEST_F(Segments, AnIndexOutsideTheTableIsRefused) {
  PointCount = 0;
  // The object table ends at entry 100, so index 101 draws nothing and appends no record, even
  // with every flag on.
  DrawSegment(board, "usecka", 101, 10, 10, 50, 50, 0, "A", "B", true, true, true);
  EXPECT_EQ(PointCount, 0);
  EXPECT_EQ(DifferingPixels(board, BlankBoard()), 0);
}

TEST_F(Segments, AHundredAndFirstPointRecordIsRefused) {
  // With 100 records the point table is full. The 101st record is refused without overwriting
  // record 100, yet the object entry is still filled.
  PointCount = 100;
  PointTable(100).Name1 = "kept";
  DrawSegment(board, "usecka", NextEntry("A", "B"), 10, 10, 50, 50, 0, "", "", false, true, true);
  EXPECT_EQ(PointCount, 100);
  EXPECT_EQ(PointTable(100).Name1, "kept");
  EXPECT_EQ(ObjectTable(1).X2, 50) << "the object itself is registered";
}

}  // namespace
