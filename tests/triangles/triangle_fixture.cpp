#include "tests/triangles/triangle_fixture.h"

#include "kernel/construction_tables.h"

namespace triangles_test {

triangles::TriangleForm& TriangleTest::OpenScreen(int exerciseType, int examples) {
  if (exerciseType <= 3) {
    return ExerciseTest::OpenScreen<triangles::Troj1Form>(exerciseType, examples);
  }
  return ExerciseTest::OpenScreen<triangles::Troj2Form>(exerciseType, examples);
}

void TriangleTest::KeepOnlyTask(triangles::TriangleForm& form, const kernel::TaskRecord& task) {
  kernel::TaskTable(1) = task;
  form.TaskCount = 1;
}

std::vector<kernel::TaskRecord> TriangleTest::LoadedTasks(const triangles::TriangleForm& form) {
  std::vector<kernel::TaskRecord> tasks;
  for (int i = 1; i <= form.TaskCount; ++i) tasks.push_back(kernel::TaskTable(i));
  return tasks;
}

}  // namespace triangles_test
