// No wrong road finishes a triangle free: every tool and every list row it offers, in place of
// either locus, pressed at every named point and drawn with that locus's value, ends charged,
// unfinished, or with the vertex of the exact figure. RYSENKA_SWEEP_DRAWS sets the examples per
// task.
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

class WrongRoads : public TriangleTest, public ::testing::WithParamInterface<int> {};

// Rows each tool button may offer: rays at A, B, C; perpendiculars to the side or the last line;
// parallels to the objects so far; circles about A, B, C (and the midpoints on the second
// screen).
int RowsOf(int button, bool second) {
  if (button == 4) return second ? 6 : 3;
  return button == 2 ? 2 : 3;
}

TEST_P(WrongRoads, NeverFinishAWrongFigureFree) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  const bool second = GetParam() >= 4;
  const int draws = test_support::SweepDraws(1);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    KeepOnlyTask(form, task);
    int tried = 0;
    int free = 0;
    for (int draw = 0; draw < draws; ++draw) {
      const auto seed =
          static_cast<std::uint32_t>(GetParam() * 1000 + draw * 100 + std::stoi(task.TaskCode));
      const auto example = [&] {
        platform::SeedRandom(seed);
        form.PicTop_Click(2);
      };
      example();
      std::mt19937 random(seed);
      RoadPupil exact(form, Roads().front(), random);
      ASSERT_TRUE(exact.Work());
      form.EvaluateExample();
      ASSERT_TRUE(form.ConstructionFinished && shell::PenaltyPoints == 0)
          << test_support::LoggedErrors();
      for (int step = 0; step < 2; ++step) {
        for (int button = 1; button <= 4; ++button) {
          for (int row = 1; row <= RowsOf(button, second); ++row) {
            for (const char* at : {"A", "B", "C", "S"}) {
              example();
              RoadPupil wrong(form, Roads().front(), random);
              if (!wrong.WorkWrong({step, button, row, at})) continue;
              ++tried;
              form.EvaluateExample();
              if (!form.ConstructionFinished || shell::PenaltyPoints != 0) continue;
              ++free;
              for (const Spot& v : wrong.Vertices()) {
                EXPECT_TRUE(exact.WhereLociMeet(v))
                    << "type " << GetParam() << " task " << task.TaskCode
                    << ": a wrong figure finished free\n"
                    << wrong.Trace();
              }
            }
          }
        }
      }
    }
    std::printf("type %d task %s: %d wrong roads, %d finished free (each with the exact vertex)\n",
                GetParam(), task.TaskCode.c_str(), tried, free);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, WrongRoads, ::testing::Range(1, 9));

}  // namespace
}  // namespace triangles_test
