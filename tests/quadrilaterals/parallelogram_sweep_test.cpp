// Many random examples of every task line worked exactly by the test pupil: each one finishes a
// parallelogram without a penalty point. RYSENKA_SWEEP_DRAWS makes the sweep long.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/sweep.h"

namespace parallelogram_test {
namespace {

TEST_F(ParallelogramTest, SweepOfEveryCodeFinishesWithoutPenalty) {
  platform::SeedRandom(31);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_EQ(form.TaskCount, 60);
  const int draws = test_support::SweepDraws(8);
  for (std::int16_t line = 1; line <= form.TaskCount; ++line) {
    const std::string code = kernel::TaskTable(line).TaskCode;
    int finished = 0;
    int faultless = 0;
    for (int draw = 0; draw < draws; ++draw) {
      form.PicTop_Click(2);
      form.StartExample(line);
      Pupil pupil(form, *driver_, Hands::Handlers);
      pupil.WorkExample();
      if (form.ConstructionFinished) {
        ++finished;
        ExpectTheGivenFigure(form);
      }
      if (form.ConstructionFinished && shell::PenaltyPoints == 0) {
        ++faultless;
      } else {
        ADD_FAILURE() << "task " << code << " with " << form.GivenValue[0] << ", "
                      << form.GivenValue[1] << ", " << form.GivenValue[2];
      }
    }
    if (std::getenv("RYSENKA_SWEEP_DRAWS") != nullptr) {
      std::printf("task %s: %d draws, %d finished, %d penalty-free\n", code.c_str(), draws,
                  finished, faultless);
    }
  }
}

}  // namespace
}  // namespace parallelogram_test
