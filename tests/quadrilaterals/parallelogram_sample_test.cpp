// The sample parallelogram: which element a press toggles, how a marked element looks, and the
// first tool button that the marking makes available.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/surface.h"
#include "quadrilaterals/parallelogram/sample_figure.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"

namespace parallelogram_test {
namespace {

TEST(ParallelogramSample, APressTogglesTheFirstElementItHits) {
  struct Case {
    int x, y, element;
  };
  const Case cases[] = {
      {100, 160, 1},  // side a
      {30, 159, 1},   // a, d and e meet near A: a comes first
      {230, 86, 2},   {170, 14, 3},  {60, 86, 4},   {145, 86, 5},  // e before f at the crossing
      {173, 123, 6},  {61, 149, 7},  {65, 149, 0},  {175, 148, 8}, {223, 22, 9}, {113, 20, 10},
      {143, 102, 11}, {165, 90, 12}, {175, 100, 0}, {230, 88, 0},  // 2 pixels below BC: side b's
                                                                   // band is narrower
  };
  for (const Case& c : cases) {
    platform::Surface sample(289, 177);
    parallelogram::ElementMarks marks{};
    EXPECT_EQ(parallelogram::ToggleElement(sample, marks, c.x, c.y), c.element)
        << c.x << ", " << c.y;
    for (int k = 1; k <= parallelogram::kElementCount; ++k) {
      EXPECT_EQ(marks[static_cast<std::size_t>(k)], k == c.element) << c.x << ", " << c.y;
    }
  }
  for (int k = 1; k <= parallelogram::kElementCount; ++k) {
    platform::Surface sample(289, 177);
    parallelogram::ElementMarks marks{};
    const parallelogram::SamplePoint p = parallelogram::PointOnElement(k);
    EXPECT_EQ(parallelogram::ToggleElement(sample, marks, p.X, p.Y), k);
  }
}

TEST(ParallelogramSample, MarkingDrawsRedAndUnmarkingRestoresBlack) {
  platform::Surface sample(289, 177);
  parallelogram::DrawSampleFigure(sample);
  parallelogram::ElementMarks marks{};
  EXPECT_EQ(sample.Point(100, 160), platform::kBlack);
  parallelogram::ToggleElement(sample, marks, 100, 160);
  EXPECT_TRUE(marks[1]);
  EXPECT_EQ(sample.Point(100, 160), platform::kRed);
  bool redLetter = false;
  for (int y = 162; y < 177; ++y) {
    for (int x = 110; x < 120; ++x) redLetter = redLetter || sample.Point(x, y) == platform::kRed;
  }
  EXPECT_TRUE(redLetter);
  parallelogram::ToggleElement(sample, marks, 100, 160);
  EXPECT_FALSE(marks[1]);
  EXPECT_EQ(sample.Point(100, 160), platform::kBlack);
  bool anyRed = false;
  for (int y = 0; y < 177; ++y) {
    for (int x = 0; x < 289; ++x) anyRed = anyRed || sample.Point(x, y) == platform::kRed;
  }
  EXPECT_FALSE(anyRed);
}

TEST_F(ParallelogramTest, MarkingMakesTheFirstButtonAvailableUntilTheConstructionStarts) {
  parallelogram::RovnoForm& form = OpenRovno();
  EXPECT_FALSE(form.cmd[1].Enabled);
  const auto press = [&](int x, int y) {
    int sx = 0;
    int sy = 0;
    ScreenPoint(form.SamplePic, x, y, sx, sy);
    driver_->Click(sx, sy);
    driver_->Advance(1000);  // a second quick press would be a double-click
  };
  press(100, 160);
  EXPECT_TRUE(form.cmd[1].Enabled);
  press(100, 160);
  EXPECT_FALSE(form.cmd[1].Enabled);
  press(61, 149);
  ASSERT_TRUE(form.cmd[1].Enabled);
  driver_->Click(form.cmd[1]);
  EXPECT_TRUE(kernel::ConstructionStarted);
  press(61, 149);  // still toggles, but the button stays
  EXPECT_FALSE(form.Example.Marked[7]);
  EXPECT_TRUE(form.cmd[1].Enabled);
}

}  // namespace
}  // namespace parallelogram_test
