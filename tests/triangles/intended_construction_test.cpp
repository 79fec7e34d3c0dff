// Every task of every triangle type, worked as intended on several seeds, finishes the figure
// without a penalty point.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/error_log.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using test_support::LoggedErrors;

class IntendedConstruction : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(IntendedConstruction, FinishesWithoutPenalty) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  const auto tasks = LoadedTasks(form);
  ASSERT_FALSE(tasks.empty());
  for (const kernel::TaskRecord& task : tasks) {
    for (std::uint32_t seed : {1u, 2u, 3u, 17u, 99u}) {
      SCOPED_TRACE("task " + task.TaskCode + ", seed " + std::to_string(seed));
      platform::SeedRandom(seed);
      KeepOnlyTask(form, task);
      form.PicTop_Click(2);
      Pupil pupil(form);
      pupil.WorkExample();
      EXPECT_TRUE(form.ConstructionFinished);
      form.EvaluateExample();
      EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
      // The third vertex stands above the side, as the side was drawn.
      const kernel::ConstructionObject& vertex = kernel::ObjectTable(4);
      EXPECT_EQ(vertex.Kind, kernel::ObjectKind::Point);
      EXPECT_LT(vertex.Y1, 300);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, IntendedConstruction, ::testing::Range(1, 9));

// The same work done with the mouse and the keyboard on the screen: every gesture reaches its
// handler through the window's input, with the list, the inputs and the board's capture.
TEST_P(IntendedConstruction, WorksWithTheMouseAndKeyboard) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    SCOPED_TRACE("task " + task.TaskCode);
    platform::SeedRandom(5);
    KeepOnlyTask(form, task);
    form.PicTop_Click(2);
    Pupil pupil(form, *driver_);
    pupil.WorkExample();
    EXPECT_TRUE(form.ConstructionFinished);
    driver_->Click(form.PicTop[1]);  // the check
    EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
  }
}

}  // namespace
}  // namespace triangles_test
