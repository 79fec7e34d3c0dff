/*
 * Runs RedrawConstruction, DrawObjectOnly and ShiftConstruction over a registered sample
 * construction of 7 objects and 7 point records. SetUp registers the sample and snapshots the
 * board and the object table. It then redraws once through the hiden surface and snapshots both
 * tables again, so most tests compare against the state after one redraw. Each test then alters
 * counts, kinds, values or coordinates and checks the picture and the tables against these
 * snapshots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "construction_fixture.h"
#include "kernel/kernel.h"
#include "sample_construction.h"

namespace {

using namespace kernel;
using kernel_test::BlankBoard;
using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;
using kernel_test::RegisterSampleConstruction;

class Redraw : public ConstructionTest {
 protected:
  // The order matters: registered and registered_objects must be taken before the first redraw,
  // while objects and records hold the state after it. hiden gets the board's font so that its
  // labels match.
  void SetUp() override {
    ConstructionTest::SetUp();
    hiden.TextFont = board.TextFont;
    RegisterSampleConstruction(board);
    registered = board;
    registered_objects = Objects();
    RedrawConstruction(hiden, board);
    objects = Objects();
    records = Records();
  }

  // Snapshots entries 0 through 100, so index i of the vector is table index i.
  static std::vector<ConstructionObject> Objects() {
    std::vector<ConstructionObject> all;
    for (int i = 0; i <= 100; ++i) all.push_back(ObjectTable(i));
    return all;
  }
  static std::vector<PointRecord> Records() {
    std::vector<PointRecord> all;
    for (int i = 0; i <= 100; ++i) all.push_back(PointTable(i));
    return all;
  }

  // The first index at which two snapshots differ, -1 when they are equal.
  template <typename Entry>
  static int FirstDifference(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    // Walks a's length only; both snapshots here hold 101 entries.
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return static_cast<int>(i);
    }
    return -1;
  }

  // The board as drawn object by object with nothing but the draw-only path.
  platform::Surface DrawnOnly(int count) {
    platform::Surface s = BlankBoard();
    s.TextFont = board.TextFont;
    // Index 0 is skipped; objects start at 1.
    for (int i = 1; i <= count; ++i) DrawObjectOnly(s, ObjectTable(i));
    return s;
  }

  platform::Surface hiden = BlankBoard();
  platform::Surface registered;
  std::vector<ConstructionObject> registered_objects;  // as registered, before any redraw
  std::vector<ConstructionObject> objects;
  std::vector<PointRecord> records;
};

// After the redraw, both the board and hiden show exactly the picture drawn while registering.
TEST_F(Redraw, RebuildsTheBoardAndKeepsTheTables) {
  EXPECT_EQ(DifferingPixels(board, registered), 0);
  EXPECT_EQ(DifferingPixels(hiden, registered), 0);
  EXPECT_EQ(FirstDifference(Records(), records), -1);
  // Only the directions of the line and the parallel, taken from the pushed-out points now.
  for (int i = 0; i <= 100; ++i) {
    ConstructionObject before = registered_objects[static_cast<std::size_t>(i)];
    // Entries 4 and 5, the line and the parallel, may change their angle by up to 0.01; every
    // other field of every entry must stay as registered.
    if (i == 4 || i == 5) {
      EXPECT_NEAR(ObjectTable(i).Angle, before.Angle, 0.01f);
      before.Angle = ObjectTable(i).Angle;
    }
    EXPECT_EQ(ObjectTable(i), before) << i;
  }
  // A second redraw on a cleared board must reproduce the picture and change no table entry.
  board.Cls();
  RedrawConstruction(hiden, board);
  EXPECT_EQ(DifferingPixels(board, registered), 0);
  EXPECT_EQ(FirstDifference(Objects(), objects), -1) << "a second redraw changes nothing";
  EXPECT_EQ(ObjectCount, 7);
  EXPECT_EQ(PointCount, 7);
}

TEST_F(Redraw, AParallelIsRedrawnWithTheValueZero) {
  ObjectTable(4).Value = 3.0f;  // the line
  ObjectTable(5).Value = 2.0f;  // the parallel
  // The redraw keeps the line's value but sets the parallel's value to 0.
  RedrawConstruction(hiden, board);
  EXPECT_EQ(ObjectTable(4).Value, 3.0f);
  EXPECT_EQ(ObjectTable(5).Value, 0.0f);
}

TEST_F(Redraw, NoObjectsLeaveABlankBoard) {
  ObjectCount = 0;
  RedrawConstruction(hiden, board);
  EXPECT_EQ(DifferingPixels(board, BlankBoard()), 0);
}

TEST_F(Redraw, AfterAStepBackTheLastObjectIsGone) {
  // Lowering the count stands for a step back: only objects 1 to 6 are drawn.
  ObjectCount = 6;
  RedrawConstruction(hiden, board);
  EXPECT_EQ(DifferingPixels(board, DrawnOnly(6)), 0);
  EXPECT_EQ(ObjectTable(7).Kind, "bod") << "the entry itself is kept";
}

TEST_F(Redraw, UnknownKindsAreSkipped) {
  // Neither an empty kind nor "Usecka" is drawn, so only the other five objects appear.
  ObjectTable(3).Kind = "";
  ObjectTable(5).Kind = "Usecka";
  RedrawConstruction(hiden, board);
  platform::Surface expected = BlankBoard();
  expected.TextFont = board.TextFont;
  for (int i : {1, 2, 4, 6, 7}) DrawObjectOnly(expected, ObjectTable(i));
  EXPECT_EQ(DifferingPixels(board, expected), 0);
}

TEST_F(Redraw, CountsBeyondTheTablesReachNoFurther) {
  // Counts of 150 must not send the redraw or the shift past the tables; object 1 still moves by
  // 20.
  ObjectCount = 150;
  PointCount = 150;
  RedrawConstruction(hiden, board);
  ShiftConstruction(hiden, board, 20, 0);
  EXPECT_EQ(ObjectTable(1).X1, objects[1].X1 + 20);
}

TEST_F(Redraw, TheDrawOnlyPathWritesNoTable) {
  // A copy of the board drawn over with a wider pen must differ in pixels, while both tables and
  // the record count stay as they were.
  platform::Surface highlight = board;
  highlight.DrawWidth = 2;
  DrawObjectOnly(highlight, ObjectTable(4));
  DrawObjectOnly(highlight, ObjectTable(2));
  EXPECT_GT(DifferingPixels(highlight, board), 0);
  EXPECT_EQ(FirstDifference(Objects(), objects), -1);
  EXPECT_EQ(FirstDifference(Records(), records), -1);
  EXPECT_EQ(PointCount, 7);
  EXPECT_EQ(DifferingPixels(DrawnOnly(7), board), 0) << "the same picture as registering";
}

TEST_F(Redraw, AShiftThereAndBackRestoresEveryCoordinate) {
  // A fourth point on object 3 shows that the shift moves it as well: 11 + 20 = 31.
  ObjectTable(3).X4 = 11;
  ObjectTable(3).Y4 = -4;
  objects = Objects();
  ShiftConstruction(hiden, board, 20, 0);
  EXPECT_EQ(ObjectTable(2).X1, objects[2].X1 + 20);
  EXPECT_EQ(ObjectTable(2).X2, objects[2].X2 + 20) << "a circle keeps its radius";
  EXPECT_EQ(ObjectTable(3).X4, 31);
  EXPECT_EQ(PointTable(1).X3, records[1].X3 + 20);
  // After the shift, the board and hiden show the same picture.
  EXPECT_EQ(DifferingPixels(board, hiden), 0);
  // Whole-pixel shifts there and back, on both axes, must restore every coordinate exactly.
  ShiftConstruction(hiden, board, -20, 0);
  ShiftConstruction(hiden, board, 0, 20);
  ShiftConstruction(hiden, board, 0, -20);
  EXPECT_EQ(FirstDifference(Objects(), objects), -1);
  EXPECT_EQ(FirstDifference(Records(), records), -1);
}

}  // namespace
