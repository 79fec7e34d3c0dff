// Every task of both screens, worked as intended on several seeds, finishes the figure without a
// penalty point.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/error_log.h"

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

class WorkedAsIntended : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(WorkedAsIntended, EveryTaskFinishesWithoutPenalty) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const auto tasks = LoadedTasks(form);
  ASSERT_EQ(tasks.size(), GetParam() == 11 ? 28u : 32u);
  for (const kernel::TaskRecord& task : tasks) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE("task " + task.TaskCode + ", seed " + std::to_string(seed));
      platform::SeedRandom(seed);
      StartTask(form, task);
      Pupil(form).WorkExample();
      EXPECT_TRUE(form.ConstructionFinished);
      form.EvaluateExample();
      EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
      EXPECT_EQ(form.StepNumber, 4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, WorkedAsIntended, ::testing::Values(9, 11));

}  // namespace
}  // namespace quadrilaterals_test
