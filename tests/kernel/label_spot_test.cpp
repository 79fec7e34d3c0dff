/*
 * Tests FindLabelSpot, which moves a label's spot to a nearby box of pure white and leaves it
 * unchanged when no box qualifies. ScanForSpot restates that search as a plain scan, and randomly
 * cluttered boards compare the two. The other tests pin the edge cases: a blank board, a text of
 * no width, the board's edge, and boards with no blank box.
 */
#include <gtest/gtest.h>

#include <random>

#include "construction_fixture.h"
#include "kernel/label_spot.h"

namespace {

using kernel::BoardPoint;
using kernel::FindLabelSpot;
using kernel_test::BlankBoard;

// The search as a plain scan of every box, pixel by pixel.
BoardPoint ScanForSpot(const platform::Surface& s, BoardPoint spot, int width, int radius) {
  // Offsets run with the x offset outer and the y offset inner, so the first hit has the smallest
  // x offset, then the smallest y offset.
  for (int a = -radius; a <= radius; ++a) {
    for (int b = -radius; b <= radius; ++b) {
      bool blank = true;
      // The box adds a one-pixel margin around width columns and 10 rows: x runs from spot - 1 to
      // spot + width and y from spot - 1 to spot + 10.
      for (int x = spot.X + a - 1; blank && x <= spot.X + a + width; ++x) {
        for (int y = spot.Y + b - 1; blank && y <= spot.Y + b + 10; ++y) {
          blank = s.Point(x, y) == platform::kWhite;
        }
      }
      if (blank) return {spot.X + a, spot.Y + b};
    }
  }
  return spot;
}

TEST(FindLabelSpot, OnABlankBoardTakesTheFirstCandidate) {
  const platform::Surface board = BlankBoard();
  BoardPoint spot{100, 100};
  FindLabelSpot(board, spot, 12, 10);
  // The first candidate is the spot minus the radius in both coordinates.
  EXPECT_EQ(spot, (BoardPoint{90, 90}));
}

TEST(FindLabelSpot, ATextOfNoWidthFitsAtTheFirstCandidate) {
  platform::Surface dense(384, 335, platform::kBlack);
  BoardPoint spot{100, 100};
  // With width -2, x would run from spot - 1 to spot - 2, which is no columns at all, so even an
  // all-black board fits at (96, 96).
  FindLabelSpot(dense, spot, -2, 4);
  EXPECT_EQ(spot, (BoardPoint{96, 96}));
}

TEST(FindLabelSpot, NearTheEdgeTakesTheFirstBoxWhollyInside) {
  const platform::Surface board = BlankBoard();
  BoardPoint spot{3, 2};
  FindLabelSpot(board, spot, 12, 10);
  // (1, 1) is the first candidate whose margin still starts on column and row 0.
  EXPECT_EQ(spot, (BoardPoint{1, 1}));
  BoardPoint corner{379, 330};
  // Every candidate here lies at x 376 or more, and its box reaches past column 383.
  FindLabelSpot(board, corner, 12, 3);
  EXPECT_EQ(corner, (BoardPoint{379, 330})) << "no box fits inside: unchanged";
}

TEST(FindLabelSpot, LeavesTheSpotWhenNothingIsBlank) {
  platform::Surface dense = BlankBoard();
  // Black rows every 6 pixels cut every box, which needs 12 rows of white.
  for (int y = 0; y < dense.Height(); y += 6) dense.Line(0, y, dense.Width(), y, platform::kBlack);
  BoardPoint spot{100, 100};
  FindLabelSpot(dense, spot, 12, 10);
  EXPECT_EQ(spot, (BoardPoint{100, 100}));

  const platform::Surface grey(384, 335, platform::Rgb(254, 254, 254));
  FindLabelSpot(grey, spot, 12, 10);
  EXPECT_EQ(spot, (BoardPoint{100, 100})) << "only pure white is blank";
}

TEST(FindLabelSpot, MatchesAPlainScanOnClutteredBoards) {
  // The fixed seed makes the boards repeatable. Lines and start points share the range 0 to 120,
  // so the search runs inside the clutter.
  std::mt19937 random(7);
  for (int board_index = 0; board_index < 20; ++board_index) {
    platform::Surface board = BlankBoard();
    std::uniform_int_distribution<int> coordinate(0, 120);
    for (int i = 0; i < 25; ++i) {
      board.Line(coordinate(random), coordinate(random), coordinate(random), coordinate(random),
                 platform::kBlack);
    }
    for (int radius : {5, 8, 10}) {
      for (int width : {8, 12, 15}) {
        const BoardPoint start{coordinate(random), coordinate(random)};
        BoardPoint spot = start;
        FindLabelSpot(board, spot, width, radius);
        EXPECT_EQ(spot, ScanForSpot(board, start, width, radius))
            << "board " << board_index << " from " << start.X << "," << start.Y;
      }
    }
  }
}

}  // namespace
