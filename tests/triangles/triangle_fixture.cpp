/*
 * Helpers over ExerciseTest for triangle screens. OpenScreen picks the form class by type, and
 * FinishedExampleOn gives a worked type 2 board on a headless display of a given size.
 * KeepOnlyTask and LoadedTasks read and overwrite the shared kernel task table, numbered from 1,
 * through the form's TaskCount.
 */
#include "tests/triangles/triangle_fixture.h"

#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/triangles/pupil.h"

namespace triangles_test {

triangles::TriangleForm& TriangleTest::OpenScreen(int exerciseType, int examples) {
  // Types up to 3 get Troj1Form and all others get Troj2Form, including types above 8.
  if (exerciseType <= 3) {
    return ExerciseTest::OpenScreen<triangles::Troj1Form>(exerciseType, examples);
  }
  return ExerciseTest::OpenScreen<triangles::Troj2Form>(exerciseType, examples);
}

triangles::TriangleForm& TriangleTest::FinishedExampleOn(test_support::ScreenSize screen) {
  // The display opens before the form, and seed 11 fixes the random example drawn.
  EXPECT_TRUE(platform::App().OpenHeadlessDisplay(screen.width, screen.height));
  platform::SeedRandom(11);
  triangles::TriangleForm& form = OpenScreen(2);
  Pupil pupil(form);
  pupil.WorkExample();
  EXPECT_TRUE(form.ConstructionFinished);
  form.CloseMarkingPanel();
  return form;
}

void TriangleTest::KeepOnlyTask(triangles::TriangleForm& form, const kernel::TaskRecord& task) {
  // Slots above 1 keep their records but are no longer read once TaskCount is 1.
  kernel::TaskTable(1) = task;
  form.TaskCount = 1;
}

std::vector<kernel::TaskRecord> TriangleTest::LoadedTasks(const triangles::TriangleForm& form) {
  std::vector<kernel::TaskRecord> tasks;
  // Slots run from 1 to TaskCount inclusive; a TaskCount of 0 gives an empty vector.
  for (int i = 1; i <= form.TaskCount; ++i) tasks.push_back(kernel::TaskTable(i));
  return tasks;
}

}  // namespace triangles_test
