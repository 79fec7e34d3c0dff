// Every task code worked as intended on several seeds costs nothing and finishes a
// parallelogram; a whole series runs to its mark; a picture of a finished construction.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/screen_gestures.h"

namespace parallelogram_test {
namespace {

class IntendedConstruction : public ParallelogramTest, public ::testing::WithParamInterface<int> {};

TEST_P(IntendedConstruction, EveryCodeFinishesWithoutPenalty) {
  platform::SeedRandom(static_cast<std::uint32_t>(GetParam()));
  // One example per task line, each started through the continue button.
  parallelogram::RovnoForm& probe = OpenRovno(1);
  const std::vector<std::string> codes = LoadedCodes(probe);
  ASSERT_EQ(codes.size(), 60u);
  probe.Unload();
  driver_->Advance(10);
  parallelogram::RovnoForm& form = OpenRovno(static_cast<int>(codes.size()) + 1);
  for (const std::string& code : codes) {
    SCOPED_TRACE("task " + code);
    ASSERT_TRUE(StartTask(form, code));
    Pupil pupil(form, *driver_);
    pupil.WorkExample();
    EXPECT_TRUE(form.ConstructionFinished);
    EXPECT_EQ(shell::PenaltyPoints, 0);
    // The four vertices make a parallelogram: its diagonals halve each other.
    const auto v = ConstructedVertices();
    for (const kernel::BoardPoint& p : v) EXPECT_NE(p, (kernel::BoardPoint{0, 0}));
    EXPECT_LE(std::abs(v[0].X + v[2].X - v[1].X - v[3].X), 1);
    EXPECT_LE(std::abs(v[0].Y + v[2].Y - v[1].Y - v[3].Y), 1);

    // The totals are bytes, as in a series of at most five examples.
    const auto expected = static_cast<std::uint8_t>(shell::PositivePoints + 10);
    driver_->Click(form.PicTop[1]);
    EXPECT_EQ(shell::ErrorCount, 0);
    EXPECT_EQ(shell::PositivePoints, expected);
    EXPECT_FALSE(form.ImgHodnoceni.Enabled);  // the right picture: nothing to list
    ASSERT_TRUE(form.picPokracuj.Enabled);
    driver_->Click(form.picPokracuj);
    ASSERT_TRUE(form.IsLoaded());
  }
  EXPECT_EQ(shell::NegativePoints, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, IntendedConstruction, ::testing::Values(1, 2, 3));

TEST_F(ParallelogramTest, ASeriesRunsToItsMark) {
  platform::SeedRandom(21);
  parallelogram::RovnoForm& form = OpenRovno(3);
  for (int example = 1; example <= 3; ++example) {
    Pupil pupil(form, *driver_);
    pupil.WorkExample();
    ASSERT_NO_FATAL_FAILURE(test_support::CheckAndContinue(*driver_, form));
  }
  test_support::ExpectFaultlessSeries(3);
}

TEST_F(ParallelogramTest, APanKeepsTheFinishedFigureWithoutRegisteringItAgain) {
  platform::SeedRandom(4);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "17"));
  Pupil(form, *driver_).WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  const int objects = kernel::ObjectCount;
  const int points = kernel::PointCount;
  const kernel::BoardPoint a = ConstructedVertices()[0];
  for (int i = 0; i < 6; ++i) driver_->Click(form.picSipka[i % 2 == 0 ? 1 : 3]);
  EXPECT_EQ(kernel::ObjectCount, objects);
  EXPECT_EQ(kernel::PointCount, points);
  EXPECT_EQ(ConstructedVertices()[0], (kernel::BoardPoint{a.X + 60, a.Y + 60}));
  // The outline is drawn wide again: the middle of side AB is dark two pixels across.
  const auto v = ConstructedVertices();
  const int mx = (v[0].X + v[1].X) / 2;
  const int my = (v[0].Y + v[1].Y) / 2;
  int dark = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    if (form.Pic.Image().Point(mx, my + dy) == platform::kBlack) ++dark;
  }
  EXPECT_GE(dark, 2);
}

class FinishedPicture : public ParallelogramTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(FinishedPicture, IsSaved) {
  platform::SeedRandom(11);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, GetParam()));
  Pupil(form, *driver_).WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  driver_->Click(form.PicTop[1]);
  const std::string path = std::string(QUADRILATERALS_TEST_OUTPUT_DIR) +
                           "/parallelogram_finished_" + GetParam() + ".png";
  EXPECT_TRUE(driver_->SavePng(path));
}

INSTANTIATE_TEST_SUITE_P(BothGroups, FinishedPicture, ::testing::Values("01", "58"));

}  // namespace
}  // namespace parallelogram_test

namespace parallelogram_test {
namespace {

TEST_F(ParallelogramTest, MarkedSampleIsSaved) {
  platform::SeedRandom(12);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "57"));
  const auto givens = parallelogram::GivenElementsOf("57");
  ASSERT_TRUE(givens.has_value());
  for (int flag : *givens) {
    const parallelogram::SamplePoint p = parallelogram::PointOnElement(flag);
    int x = 0;
    int y = 0;
    ScreenPoint(form.SamplePic, p.X, p.Y, x, y);
    driver_->Click(x, y);
  }
  EXPECT_TRUE(form.Example.Marked[5] && form.Example.Marked[6] && form.Example.Marked[11]);
  EXPECT_TRUE(
      driver_->SavePng(std::string(QUADRILATERALS_TEST_OUTPUT_DIR) + "/parallelogram_marking.png"));
}

}  // namespace
}  // namespace parallelogram_test
