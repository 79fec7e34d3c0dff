// Every task code worked as intended on several seeds finishes its figure without a penalty
// point: through the screen's handlers, and through the mouse at screen coordinates.
#include <gtest/gtest.h>

#include <iostream>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/ways.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"

namespace circles_test {
namespace {

using test_support::LoggedErrors;

// Parameterised over every way through the constructions, on the screen fixture of CircleTest.
class IntendedConstruction : public CircleTest, public ::testing::WithParamInterface<Way> {};

TEST_P(IntendedConstruction, FinishesWithoutPenalty) {
  const Way way = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  // The same opened screen serves every seed; each round reseeds and starts the code's example
  // afresh.
  for (std::uint32_t seed : {1u, 2u, 3u, 17u, 99u, 123u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::SeedRandom(seed);
    StartExample(form, way.Code);
    Pupil(form).WorkExample(way.AxisAtOnce);
    // The logged errors are printed with a failure, to show where the pupil went wrong.
    EXPECT_TRUE(form.ConstructionFinished) << "step " << form.StepNumber << "\n" << LoggedErrors();
    EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
    // The screen's prompt once the construction is finished.
    EXPECT_EQ(form.lblText1.Caption(), "Proveď kontrolu hotové konstrukce.");
    EXPECT_FALSE(form.Pic.Enabled);
    // Only the step back is left.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(form.cmd[i].Enabled && form.cmd[i].Visible()) << i;
    EXPECT_TRUE(form.cmd[5].Enabled);
    // The check; the finished, faultless figure earns 10 positive points.
    form.PicTop_Click(1);
    EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
    EXPECT_EQ(shell::PositivePoints, 10);
    // The score is reset, so the next seed's checks start from zero points.
    shell::ResetSeriesScore();
  }
}

INSTANTIATE_TEST_SUITE_P(AllCodes, IntendedConstruction, ::testing::ValuesIn(AllWays()));

// Many random examples of the code, each worked exactly: every one finishes without a penalty
// point. RYSENKA_SWEEP_DRAWS sets how many.
TEST_P(IntendedConstruction, Sweep) {
  const Way way = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  // The number of draws comes from the test support helper, with 8 as the fallback it is given.
  const int draws = test_support::SweepDraws(8);
  int finished = 0, faultless = 0;
  std::vector<std::string> failures;
  for (int draw = 0; draw < draws; ++draw) {
    // Seeds from 1000 upwards, apart from the fixed seeds of FinishesWithoutPenalty.
    const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(draw);
    platform::SeedRandom(seed);
    StartExample(form, way.Code);
    Pupil(form).WorkExample(way.AxisAtOnce);
    finished += form.ConstructionFinished;
    const bool clean = form.ConstructionFinished && shell::PenaltyPoints == 0;
    faultless += clean;
    // Only the first five failing draws are kept for the message.
    if (!clean && failures.size() < 5) {
      failures.push_back("seed " + std::to_string(seed) + ", step " +
                         std::to_string(int(form.StepNumber)) + ": " + LoggedErrors());
    }
  }
  // The summary is printed on every run, passing or not.
  std::cout << "sweep code " << way.Code << (way.AxisAtOnce ? " (axis at once)" : "") << ": "
            << draws << " draws, " << finished << " finished, " << faultless
            << " without penalty\n";
  EXPECT_EQ(faultless, draws) << ::testing::PrintToString(failures);
}

TEST_P(IntendedConstruction, WorksWithTheMouse) {
  const Way way = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  platform::SeedRandom(5);
  StartExample(form, way.Code);
  // The same work driven through the mouse driver at screen coordinates rather than the handlers.
  Pupil(form, *driver_).WorkExample(way.AxisAtOnce);
  EXPECT_TRUE(form.ConstructionFinished) << "step " << form.StepNumber << "\n" << LoggedErrors();
  driver_->Click(form.PicTop[1]);  // the check
  EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
  EXPECT_EQ(shell::PositivePoints, 10);
}

}  // namespace
}  // namespace circles_test
