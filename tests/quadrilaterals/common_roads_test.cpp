// Every task of the general quadrilateral and the trapezoid worked exactly along every road a
// pupil may choose finishes without a penalty point, the fourth vertex where the drawn loci meet.
// RYSENKA_SWEEP_DRAWS sets the examples per task and road; the figures are printed.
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

using test_support::LoggedErrors;

class EveryRoad : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryRoad, FinishesFreeWithTheVertexWhereTheLociMeet) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const int draws = test_support::SweepDraws(1);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    for (const QuadRoad& road : QuadRoads()) {
      std::mt19937 random(static_cast<std::uint32_t>(GetParam() * 1000 + std::stoi(task.TaskCode)));
      int worked = 0;
      int free = 0;
      for (int draw = 1; draw <= draws; ++draw) {
        platform::SeedRandom(static_cast<std::uint32_t>(draw));
        StartTask(form, task);
        RoadPupil pupil(form, road, random);
        if (!pupil.Work()) continue;
        ++worked;
        form.EvaluateExample();
        if (form.ConstructionFinished && shell::PenaltyPoints == 0 && pupil.VertexWhereLociMeet()) {
          ++free;
          continue;
        }
        ADD_FAILURE() << "type " << GetParam() << " code " << task.TaskCode << ", " << road.Name
                      << ", draw " << draw << ", values " << form.Example.GivenValue[0] << " "
                      << form.Example.GivenValue[1] << " " << form.Example.GivenValue[2] << " "
                      << form.Example.GivenValue[3] << " " << form.Example.GivenValue[4]
                      << ": finished " << form.ConstructionFinished << "\n"
                      << pupil.Trace() << LoggedErrors();
      }
      std::printf("type %d code %s, %s: %d draws, %d worked, %d finished free\n", GetParam(),
                  task.TaskCode.c_str(), road.Name, draws, worked, free);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, EveryRoad, ::testing::Values(9, 11));

}  // namespace
}  // namespace quadrilaterals_test
