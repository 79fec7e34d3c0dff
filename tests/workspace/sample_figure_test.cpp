// The letters of a marked element: red while marked, and black again or wiped when unmarked.
#include <gtest/gtest.h>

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
