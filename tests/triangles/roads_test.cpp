// Every task of every triangle type worked exactly along every road a pupil may choose finishes
// without a penalty point, its vertex where the drawn loci meet. RYSENKA_SWEEP_DRAWS sets the
// examples per task and road; the figures are printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"
#include "tests/triangles/road_pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using test_support::LoggedErrors;

class EveryRoad : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryRoad, FinishesFreeWithTheVertexWhereTheLociMeet) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  const int draws = test_support::SweepDraws(2);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    KeepOnlyTask(form, task);
    for (const Road& road : Roads()) {
      std::mt19937 random(static_cast<std::uint32_t>(GetParam() * 1000 + std::stoi(task.TaskCode)));
      platform::SeedRandom(static_cast<std::uint32_t>(GetParam() * 100 + std::stoi(task.TaskCode)));
      int worked = 0;
      int free = 0;
      for (int draw = 0; draw < draws; ++draw) {
        form.PicTop_Click(2);
        RoadPupil pupil(form, road, random);
        if (!pupil.Work()) continue;
        ++worked;
        form.EvaluateExample();
        if (form.ConstructionFinished && shell::PenaltyPoints == 0 &&
            pupil.VerticesWhereLociMeet()) {
          ++free;
          continue;
        }
        ADD_FAILURE() << "type " << GetParam() << " task " << task.TaskCode << ", " << road.Name
                      << ", values " << form.Example.GivenValue[0] << " "
                      << form.Example.GivenValue[1] << " " << form.Example.GivenValue[2]
                      << ": finished " << form.ConstructionFinished << "\n"
                      << pupil.Trace() << LoggedErrors();
      }
      std::printf("type %d task %s, %s: %d draws, %d worked, %d finished free\n", GetParam(),
                  task.TaskCode.c_str(), road.Name, draws, worked, free);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, EveryRoad, ::testing::Range(1, 9));

}  // namespace
}  // namespace triangles_test
