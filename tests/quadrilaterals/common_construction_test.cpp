// Every task of both screens, worked as intended on many random draws, finishes the figure without
// a penalty point.
#include <gtest/gtest.h>

#include <cstdio>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"

namespace quadrilaterals_test {
namespace {

using test_support::LoggedErrors;

// Trapezoid codes whose parallel runs through the vertex of the given angle: the ray of that
// angle meets the parallel only at the vertex, so the fourth vertex is not determined.
bool IsUndetermined(const std::string& code) {
  return code == "07" || code == "15" || code == "23" || code == "31";
}

TEST_F(QuadrilateralTest, TheTrapezoidOffersNoUndeterminedTask) {
  quadrilaterals::QuadrilateralForm& form = Open(11);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    EXPECT_FALSE(IsUndetermined(task.TaskCode)) << task.TaskCode;
  }
}

// Many random examples of every task code, worked exactly and panned where the figure needs it,
// each finish without a penalty point. RYSENKA_SWEEP_DRAWS sets the number of examples per code;
// the figures per code are printed.
class Sweep : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(Sweep, EveryTaskWorkedExactlyFinishesWithoutPenalty) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const auto tasks = LoadedTasks(form);
  ASSERT_EQ(tasks.size(), GetParam() == 11 ? 28u : 32u);
  const int draws = test_support::SweepDraws(4);
  for (const kernel::TaskRecord& task : tasks) {
    int finished = 0;
    int penaltyFree = 0;
    int panned = 0;
    for (int draw = 1; draw <= draws; ++draw) {
      platform::SeedRandom(static_cast<std::uint32_t>(draw));
      StartTask(form, task);
      Pupil pupil(form);
      pupil.WorkExample();
      panned += pupil.PanClicks() > 0 ? 1 : 0;
      form.EvaluateExample();
      finished += form.ConstructionFinished && form.StepNumber == 4 ? 1 : 0;
      penaltyFree += form.ConstructionFinished && shell::PenaltyPoints == 0 ? 1 : 0;
      if (!form.ConstructionFinished || shell::PenaltyPoints != 0) {
        ADD_FAILURE() << "task " << task.TaskCode << ", draw " << draw << ", values "
                      << form.Example.GivenValue[0] << " " << form.Example.GivenValue[1] << " "
                      << form.Example.GivenValue[2] << " " << form.Example.GivenValue[3] << " "
                      << form.Example.GivenValue[4] << "\n"
                      << LoggedErrors();
      }
    }
    std::printf("type %d code %s: %d draws, %d finished, %d penalty-free, %d panned\n", GetParam(),
                task.TaskCode.c_str(), draws, finished, penaltyFree, panned);
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, Sweep, ::testing::Values(9, 11));

}  // namespace
}  // namespace quadrilaterals_test
