// The letters of a marked element: red while marked, and black again or wiped when unmarked.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/color.h"
#include "platform/surface.h"
#include "workspace/sample_figure.h"

namespace workspace_test {
namespace {

int Ink(const platform::Surface& s, platform::Color c) {
  int n = 0;
  for (platform::Color p : s.Pixels()) n += p == c;
  return n;
}

TEST(MarkLetters, RedWhileMarkedThenBlackAgainOrWiped) {
  const workspace::SampleText letters[] = {{"t1", 10, 10}, {"k", 40, 10}};
  for (bool wipe : {false, true}) {
    SCOPED_TRACE(wipe ? "wiped" : "kept");
    platform::Surface sample(80, 40);
    sample.Cls();
    workspace::PrintMarkLetters(sample, true, wipe, letters);
    EXPECT_GT(Ink(sample, platform::kRed), 0);
    EXPECT_EQ(sample.TextFont.Name, "MS Sans Serif");
    EXPECT_TRUE(sample.TextFont.Italic);
    workspace::PrintMarkLetters(sample, false, wipe, letters);
    EXPECT_EQ(Ink(sample, platform::kRed), 0);
    if (wipe) {
      EXPECT_EQ(Ink(sample, platform::kWhite), 80 * 40);
    } else {
      EXPECT_GT(Ink(sample, platform::kBlack), 0);
    }
  }
}

// The rows and columns that colour c inks, within the columns from left to right.
struct Extent {
  int Left = 1 << 20, Right = -1, Top = 1 << 20, Bottom = -1;
};
Extent InkExtent(const platform::Surface& s, platform::Color c, int left, int right) {
  Extent e;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = left; x <= right; ++x) {
      if (s.Point(x, y) != c) continue;
      e = {std::min(e.Left, x), std::max(e.Right, x), std::min(e.Top, y), std::max(e.Bottom, y)};
    }
  }
  return e;
}

// "k1" shows k with a smaller 1 after it, its foot below k's; a name without closing digits is
// printed whole.
TEST(MarkLetters, ClosingDigitsAreASubscript) {
  platform::Surface named(60, 40);
  named.Cls();
  const workspace::SampleText k1[] = {{"k1", 10, 10}};
  workspace::PrintMarkLetters(named, true, false, k1);
  platform::Surface whole(60, 40);
  whole.Cls();
  const workspace::SampleText plain[] = {{"k", 10, 10}, {"1", 30, 10}};
  workspace::PrintMarkLetters(whole, true, false, plain);

  const int afterK = 10 + whole.TextWidth("k");
  const Extent letter = InkExtent(named, platform::kRed, 0, afterK - 1);
  const Extent subscript = InkExtent(named, platform::kRed, afterK, 59);
  const Extent fullOne = InkExtent(whole, platform::kRed, 30, 59);
  EXPECT_EQ(letter.Bottom, InkExtent(whole, platform::kRed, 0, 29).Bottom);
  ASSERT_GE(subscript.Right, subscript.Left) << "the 1 is printed";
  EXPECT_LT(subscript.Bottom - subscript.Top, fullOne.Bottom - fullOne.Top);
  EXPECT_GT(subscript.Bottom, letter.Bottom);
}

TEST(MarkLetters, AStrokeElementWipesItsLettersWhenUnmarked) {
  const workspace::SampleStroke stroke{5, 30, 75, 30};
  const workspace::SampleText letters[] = {{"a", 30, 5}};
  platform::Surface sample(80, 40);
  sample.Cls();
  sample.DrawWidth = 2;
  workspace::DrawElementMark(sample, true, &stroke, letters);
  EXPECT_EQ(sample.Point(40, 30), platform::kRed);
  workspace::DrawElementMark(sample, false, &stroke, letters);
  EXPECT_EQ(sample.Point(40, 30), platform::kBlack);
  EXPECT_EQ(Ink(sample, platform::kRed), 0);
  // Only the stroke is left in black.
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 80; ++x) EXPECT_EQ(sample.Point(x, y), platform::kWhite) << x << ", " << y;
  }
}

}  // namespace
}  // namespace workspace_test
