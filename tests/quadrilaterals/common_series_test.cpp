// A whole series of each screen, worked through the screen's own buttons, runs to its mark; and
// pictures of a finished construction of each screen.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/construction_tables.h"
#include "platform/color.h"
#include "platform/random.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/screen_gestures.h"

namespace quadrilaterals_test {
namespace {

class QuadrilateralSeries : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuadrilateralSeries, RunsToItsMark) {
  platform::SeedRandom(static_cast<std::uint32_t>(GetParam()));
  quadrilaterals::QuadrilateralForm& form = Open(GetParam(), 2);
  StartTask(form, LoadedTasks(form)[1]);
  for (int example = 1; example <= 2; ++example) {
    Pupil(form).WorkExample();
    ASSERT_TRUE(form.ConstructionFinished);
    ASSERT_NO_FATAL_FAILURE(test_support::CheckAndContinue(*driver_, form));
  }
  test_support::ExpectFaultlessSeries(2);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, QuadrilateralSeries, ::testing::Values(9, 11));

class QuadrilateralPicture : public QuadrilateralTest,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

// The finished figure stands on the board with its outline drawn thick through the four named
// vertices, and the screen is saved as a picture to look at.
TEST_P(QuadrilateralPicture, ShowsTheFinishedOutlineAndIsSaved) {
  const auto [type, task] = GetParam();
  platform::SeedRandom(11);
  quadrilaterals::QuadrilateralForm& form = Open(type);
  StartTask(form, LoadedTasks(form)[static_cast<std::size_t>(task)]);
  Pupil pupil(form);
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  const std::string triangle = form.Example.ChosenTriangle;
  const std::string fourth(
      1, static_cast<char>('A' + 'B' + 'C' + 'D' - triangle[0] - triangle[1] - triangle[2]));
  EXPECT_EQ(form.Example.FourthVertexName, fourth);
  EXPECT_EQ(pupil.PointOf(fourth), form.Example.IntersectionA);
  const platform::Surface& board = form.Pic.Image();
  for (const char* side : {"AB", "BC", "CD", "DA"}) {
    const kernel::BoardPoint p = pupil.PointOf(std::string(1, side[0]));
    const kernel::BoardPoint q = pupil.PointOf(std::string(1, side[1]));
    for (double t : {0.25, 0.5, 0.75}) {
      const int x = static_cast<int>(std::lround(p.X + t * (q.X - p.X)));
      const int y = static_cast<int>(std::lround(p.Y + t * (q.Y - p.Y)));
      // Two pixels wide: the pixel on the line and one beside it across the line are black.
      const bool steep = std::abs(q.Y - p.Y) > std::abs(q.X - p.X);
      int black = 0;
      for (int k = -1; k <= 1; ++k) {
        black += board.Point(steep ? x + k : x, steep ? y : y + k) == platform::kBlack ? 1 : 0;
      }
      EXPECT_GE(black, 2) << side << " at " << x << "," << y;
    }
  }
  form.CloseMarkingPanel();
  const std::string path = std::string(QUADRILATERALS_TEST_OUTPUT_DIR) + "/finished_type" +
                           std::to_string(type) + "_task" + std::to_string(task + 1) + ".png";
  EXPECT_TRUE(driver_->SavePng(path));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, QuadrilateralPicture,
                         ::testing::Values(std::pair{9, 0}, std::pair{9, 19}, std::pair{11, 0},
                                           std::pair{11, 2}));

}  // namespace
}  // namespace quadrilaterals_test
