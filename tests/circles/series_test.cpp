// A whole series of each type, worked through the screen's buttons, runs to its mark; and
// pictures of the finished construction of every code.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/surface.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/screen_gestures.h"

namespace circles_test {
namespace {

class Series : public CircleTest, public ::testing::WithParamInterface<int> {};

TEST_P(Series, RunsToItsMark) {
  platform::SeedRandom(static_cast<std::uint32_t>(GetParam()) * 7);
  circles::TecnyForm& form = OpenScreen(GetParam(), 2);
  for (int example = 1; example <= 2; ++example) {
    Pupil(form).WorkExample();
    ASSERT_TRUE(form.ConstructionFinished) << "example " << example;
    ASSERT_NO_FATAL_FAILURE(test_support::CheckAndContinue(*driver_, form));
  }
  test_support::ExpectFaultlessSeries(2);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Series, ::testing::Range(12, 21));

std::vector<const char*> ResultsOf(int code) {
  if (code <= 3) return {"t1", "t2"};
  if (code <= 8) return {"k"};
  return {"l1", "l2"};
}

// The width across a level stroke of a pen `width` pixels wide.
int CutOfAPen(int width) {
  platform::Surface surface(20, 20);
  surface.DrawWidth = width;
  surface.Line(2, 10, 18, 10, 0);
  int run = 0;
  for (int y = 0; y < 20; ++y) run += surface.Point(10, y) != surface.BackColor;
  return run;
}

TEST_F(CircleTest, SavesTheFinishedConstructionOfEveryCode) {
  circles::TecnyForm& form = OpenScreen(12);
  for (int code = 1; code <= 9; ++code) {
    platform::SeedRandom(static_cast<std::uint32_t>(code) + 30);
    StartExample(form, code);
    Pupil(form).WorkExample();
    ASSERT_TRUE(form.ConstructionFinished) << code;
    const std::string path =
        std::string(CIRCLES_TEST_OUTPUT_DIR) + "/finished_" + std::to_string(code) + ".png";
    EXPECT_TRUE(driver_->SavePng(path));
    ExpectObjectsOnTheBoard(form);
    // Each result stands out with a two-pixel pen, also drawn again after a pan; the other
    // objects keep one pixel.
    for (const bool panned : {false, true}) {
      if (panned) form.picSipka.On.Click(3);
      for (const char* result : ResultsOf(code)) {
        EXPECT_EQ(StrokeWidthOf(form, result), CutOfAPen(2))
            << result << (panned ? " after a pan" : "");
      }
      const char* given = code == 9 ? "k2" : (code <= 3 ? "k" : "a");
      EXPECT_EQ(StrokeWidthOf(form, given), 1) << given << (panned ? " after a pan" : "");
    }
  }
}

}  // namespace
}  // namespace circles_test
