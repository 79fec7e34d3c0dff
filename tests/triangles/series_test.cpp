// A whole series of each type, worked through the screen's own buttons, runs to its mark; and
// pictures of a finished construction of each screen.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/support/screen_gestures.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

class Series : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(Series, RunsToItsMark) {
  platform::SeedRandom(static_cast<std::uint32_t>(GetParam()) * 7);
  triangles::TriangleForm& form = OpenScreen(GetParam(), 2);
  for (int example = 1; example <= 2; ++example) {
    Pupil pupil(form);
    pupil.WorkExample();
    ASSERT_NO_FATAL_FAILURE(test_support::CheckAndContinue(*driver_, form));
  }
  test_support::ExpectFaultlessSeries(2);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Series, ::testing::Range(1, 9));

class FinishedPicture : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(FinishedPicture, IsSaved) {
  platform::SeedRandom(11);
  triangles::TriangleForm& form = OpenScreen(GetParam());
  Pupil pupil(form);
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  form.CloseMarkingPanel();
  const std::string path = std::string(TRIANGLES_TEST_OUTPUT_DIR) + "/finished_type" +
                           std::to_string(GetParam()) + ".png";
  EXPECT_TRUE(driver_->SavePng(path));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, FinishedPicture, ::testing::Values(2, 7));

}  // namespace
}  // namespace triangles_test
