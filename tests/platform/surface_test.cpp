/*
 * Tests of Surface, the pixel grid the platform draws into, and of the fonts its text uses. Each
 * test makes a small surface, draws into it, then checks single pixels with Point or counts a
 * colour with CountColour. A surface made without a colour reads white. Pen settings such as
 * DrawWidth, Style, BackColor, CurrentX, CurrentY and TextFont are plain fields, and each must be
 * set before the drawing call that should use it.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/text_render.h"

namespace platform {
namespace {

// Counts every pixel equal to c, for tests where a shape's exact amount of ink matters more than
// where it lies.
int CountColour(const Surface& s, Color c) {
  int n = 0;
  for (Color p : s.Pixels()) n += p == c;
  return n;
}

// Reads off the grid return kOutside, which differs from white, so a caller can tell an empty
// pixel from a point beyond the edge.
TEST(Surface, ReadsOutsideAsNeverWhite) {
  Surface s(4, 3);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100, 1000}}) {
    EXPECT_NE(s.Point(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(s.Point(x, y), kOutside);
  }
  EXPECT_EQ(s.Point(3, 2), kWhite);
}

TEST(Surface, ResizeKeepsWhatFitsAndFillsTheRestWithTheBackColour) {
  Surface s(3, 2, kBlack);
  s.PSet(2, 1, kRed);
  s.BackColor = kWhite;
  // Growing keeps the old pixels at their coordinates and fills the new column and row with
  // BackColor (white), not with the black the surface was made with.
  s.Resize(4, 3);
  EXPECT_EQ(s.Point(2, 1), kRed);
  EXPECT_EQ(s.Point(0, 0), kBlack);
  EXPECT_EQ(s.Point(3, 0), kWhite);
  EXPECT_EQ(s.Point(0, 2), kWhite);
  // Shrinking crops: (1,1) survives, while (2,1) now lies beyond the width of 2 and reads
  // kOutside.
  s.Resize(2, 2);
  EXPECT_EQ(s.Point(1, 1), kBlack);
  EXPECT_EQ(s.Point(2, 1), kOutside);
}

TEST(Surface, ThinLineLeavesOutItsLastPoint) {
  Surface s(10, 10);
  // From x 1 to 5 the inked pixels are 1, 2, 3 and 4, four in all; the end point stays white, yet
  // CurrentX still moves to it.
  s.Line(1, 1, 5, 1, kBlack);
  EXPECT_EQ(CountColour(s, kBlack), 4);
  EXPECT_EQ(s.Point(5, 1), kWhite);
  EXPECT_EQ(s.CurrentX, 5);
}

TEST(Surface, DottedLineHasGaps) {
  Surface s(40, 3);
  s.Style = DrawStyle::Dot;
  // The dotted pen inks 20 of the 40 pixels along the line.
  s.Line(0, 1, 40, 1, kBlack);
  EXPECT_EQ(CountColour(s, kBlack), 20);
}

TEST(Surface, WideLineCoversItsWidth) {
  Surface s(20, 20);
  s.DrawWidth = 3;
  // A width of 3 centred on y 10 covers rows 9 to 11 and nothing as far out as row 13.
  s.Line(2, 10, 17, 10, kBlack);
  for (int y = 9; y <= 11; ++y) EXPECT_EQ(s.Point(10, y), kBlack);
  EXPECT_EQ(s.Point(10, 13), kWhite);
}

// A box's sides run from corner to corner, both included, whichever corner it is drawn from: its
// far corner is inked as its near one, with the pen's width around every side.
TEST(Surface, BoxRunsFromCornerToCornerInclusive) {
  constexpr int kLeft = 4, kTop = 5, kRight = 15, kBottom = 12;
  // The four pairs draw the same box from each corner in turn, so the result must not depend on
  // which corner comes first.
  for (const auto& [from, to] : {std::pair{std::pair{kLeft, kTop}, std::pair{kRight, kBottom}},
                                 {{kRight, kBottom}, {kLeft, kTop}},
                                 {{kRight, kTop}, {kLeft, kBottom}},
                                 {{kLeft, kBottom}, {kRight, kTop}}}) {
    for (const int width : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "from " << from.first << "," << from.second << " to "
                                      << to.first << "," << to.second << ", " << width << " wide");
      Surface box(20, 18);
      box.DrawWidth = width;
      box.Box(from.first, from.second, to.first, to.second, kBlack);
      Surface sides(20, 18);
      // Half the pen width, rounded down: 0 for width 1, 1 for width 3, so a 3-wide top side spans
      // x 3 to 16 and y 4 to 6.
      const int r = width / 2;
      for (const int y : {kTop, kBottom}) {
        sides.FillRect(kLeft - r, y - r, kRight - kLeft + width, width, kBlack);
      }
      for (const int x : {kLeft, kRight}) {
        sides.FillRect(x - r, kTop - r, width, kBottom - kTop + width, kBlack);
      }
      EXPECT_EQ(box.Point(kRight, kBottom), kBlack) << "the bottom-right corner";
      // Comparing every pixel catches stray ink anywhere, not only on the sides.
      EXPECT_TRUE(box.Pixels() == sides.Pixels());
    }
  }
}

TEST(Surface, CircleOutlineLiesOnItsRadius) {
  Surface s(41, 41);
  // A radius of 15 about (20, 20) reaches x 5 and 35 and y 5 and 35; the centre stays white.
  s.Circle(20, 20, 15, kRed);
  for (auto [x, y] : {std::pair{35, 20}, {5, 20}, {20, 5}, {20, 35}})
    EXPECT_EQ(s.Point(x, y), kRed);
  EXPECT_EQ(s.Point(20, 20), kWhite);
}

TEST(Surface, RasterOperationsCombinePixels) {
  Surface dst(2, 1);
  dst.PSet(0, 0, Rgb(0xF0, 0x0F, 0xFF));
  dst.PSet(1, 0, Rgb(0x0F, 0xF0, 0x00));
  Surface src(2, 1);
  src.PSet(0, 0, Rgb(0x3C, 0x3C, 0x00));
  src.PSet(1, 0, Rgb(0x3C, 0x3C, 0x00));
  Surface anded = dst;
  // AND works per channel: 0xF0 & 0x3C = 0x30, 0x0F & 0x3C = 0x0C, 0xFF & 0x00 = 0x00.
  anded.BitBlt(0, 0, 2, 1, src, 0, 0, RasterOp::And);
  EXPECT_EQ(anded.Point(0, 0), Rgb(0x30, 0x0C, 0x00));
  Surface ored = dst;
  ored.BitBlt(0, 0, 2, 1, src, 0, 0, RasterOp::Or);
  // OR works per channel: 0x0F | 0x3C = 0x3F, 0xF0 | 0x3C = 0xFC.
  EXPECT_EQ(ored.Point(1, 0), Rgb(0x3F, 0xFC, 0x00));
}

TEST(Surface, CopyClipsAndMayOverlapItself) {
  Surface s(5, 1);
  for (int x = 0; x < 5; ++x) s.PSet(x, 0, Rgb(x, 0, 0));
  // Copying the row one pixel right onto itself must give each pixel its left neighbour, so the
  // source has to be read as it was before any write; the 5-wide copy at x 1 runs past the edge
  // and is clipped.
  s.BitBlt(1, 0, 5, 1, s, 0, 0);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(s.Point(x, 0), Rgb(x - 1, 0, 0));
  s.BitBlt(-3, -3, 10, 10, s, 0, 0);  // wholly clipped away or partly: never out of bounds
}

TEST(Surface, InvertAndTransparentSprite) {
  Surface s(2, 2, kBlack);
  // Inverting the left column turns its black into white and leaves the right column black.
  s.InvertRect(0, 0, 1, 2);
  EXPECT_EQ(s.Point(0, 1), kWhite);
  EXPECT_EQ(s.Point(1, 1), kBlack);
  Surface sprite(2, 1, kMagenta);
  sprite.PSet(1, 0, Rgb(254, 0, 255));
  // Only the exact key colour is left out: Rgb(254, 0, 255), one step from magenta, is still
  // drawn.
  s.DrawTransparent(0, 0, sprite, kMagenta);
  EXPECT_EQ(s.Point(0, 0), kWhite);
  EXPECT_EQ(s.Point(1, 0), Rgb(254, 0, 255));
}

TEST(Surface, PrintedTextHasHardEdgesAndMovesThePosition) {
  Surface s(120, 40);
  s.CurrentX = 5;
  s.CurrentY = 5;
  // With true the position stays on the line: CurrentX moves past the text and CurrentY keeps 5;
  // every pixel is pure white or black, so glyph edges are not blended.
  s.Print("Ahoj ABC", true);
  int ink = 0;
  for (Color p : s.Pixels()) {
    EXPECT_TRUE(p == kWhite || p == kBlack);
    ink += p == kBlack;
  }
  EXPECT_GT(ink, 30);
  EXPECT_GT(s.CurrentX, 40);
  EXPECT_EQ(s.CurrentY, 5);
  // Without the flag, printing ends by moving to the start of the next line.
  s.Print("x");
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_GT(s.CurrentY, 15);
}

TEST(Surface, SymbolFontShowsGreekLetters) {
  Surface s(10, 10);
  s.TextFont.Name = "Symbol";
  Surface latin(10, 10);
  latin.TextFont.Name = "DejaVu Sans";
  // Under the Symbol name a Latin "a" is measured as the Greek alpha of a regular font.
  EXPECT_EQ(s.TextWidth("a"), latin.TextWidth("α"));
  EXPECT_GT(s.TextWidth("a"), 0);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(Fonts, AMissingFontDrawsNothingAndIsReported) {
  const Font missing{"No Such Family", 10, false, false};
  // A family that cannot be found measures 0, renders an empty mask and prints no ink, while
  // CheckFonts still succeeds and shows its error text only if it fails.
  EXPECT_EQ(MeasureText(missing, "abc"), 0);
  EXPECT_EQ(RenderText(missing, "abc", false).width, 0);
  Surface s(20, 20);
  s.TextFont = missing;
  s.Print("abc");
  EXPECT_EQ(s.Point(5, 5), kWhite);
  std::string error;
  EXPECT_TRUE(CheckFonts(&error)) << error;
}

}  // namespace
}  // namespace platform
