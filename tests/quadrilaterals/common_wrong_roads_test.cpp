// No wrong road finishes a general quadrilateral or a trapezoid free: every tool and every list
// row it offers, in place of either locus, pressed at every vertex of the starting triangle and
// drawn with that locus's value, ends charged, unfinished, or at the fourth vertex of the exact
// figure. RYSENKA_SWEEP_DRAWS sets the examples per task.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_road_pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"

namespace quadrilaterals_test {
namespace {

class WrongRoads : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(WrongRoads, NeverFinishAWrongFigureFree) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const int draws = test_support::SweepDraws(1);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    int tried = 0;
    int free = 0;
    for (int draw = 1; draw <= draws; ++draw) {
      std::mt19937 random(static_cast<std::uint32_t>(draw));
      const auto example = [&] {
        platform::SeedRandom(static_cast<std::uint32_t>(draw));
        StartTask(form, task);
      };
      example();
      RoadPupil exact(form, QuadRoads().front(), random);
      ASSERT_TRUE(exact.Work());
      form.EvaluateExample();
      ASSERT_TRUE(form.ConstructionFinished && shell::PenaltyPoints == 0)
          << test_support::LoggedErrors() << exact.Trace();
      for (int step = 0; step < 2; ++step) {
        for (int button = 1; button <= 4; ++button) {
          for (int row = 1; row <= 6; ++row) {
            for (const char v : form.Example.ChosenTriangle) {
              example();
              RoadPupil wrong(form, QuadRoads().front(), random);
              if (!wrong.WorkWrong({step, button, row, std::string(1, v)})) continue;
              ++tried;
              form.EvaluateExample();
              if (!form.ConstructionFinished || shell::PenaltyPoints != 0) continue;
              ++free;
              for (const test_support::Spot& p : wrong.Places()) {
                EXPECT_TRUE(exact.WhereLociMeet(p))
                    << "type " << GetParam() << " code " << task.TaskCode
                    << ": a wrong figure finished free\n"
                    << wrong.Trace();
              }
            }
          }
        }
      }
    }
    std::printf("type %d code %s: %d wrong roads, %d finished free (each at the exact vertex)\n",
                GetParam(), task.TaskCode.c_str(), tried, free);
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, WrongRoads, ::testing::Values(9, 11));

}  // namespace
}  // namespace quadrilaterals_test
