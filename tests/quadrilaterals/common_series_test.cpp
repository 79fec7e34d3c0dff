// A whole series of each screen, worked through the screen's own buttons, runs to its mark; and
// pictures of a finished construction of each screen.
#include <gtest/gtest.h>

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

TEST_P(QuadrilateralPicture, IsSaved) {
  const auto [type, task] = GetParam();
  platform::SeedRandom(11);
  quadrilaterals::QuadrilateralForm& form = Open(type);
  StartTask(form, LoadedTasks(form)[static_cast<std::size_t>(task)]);
  Pupil(form).WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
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
