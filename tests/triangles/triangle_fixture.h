#pragma once
// The exercise test's program with a triangle screen loaded for an exercise type as the setup
// screen loads it.
#include <vector>

#include "kernel/construction_records.h"
#include "tests/support/exercise_fixture.h"
#include "tests/support/shown_window.h"
#include "triangles/troj_forms.h"

namespace triangles_test {

class TriangleTest : public test_support::ExerciseTest {
 protected:
  // Troj1Form for types 1 to 3, Troj2Form for 4 to 8, loaded and shown.
  triangles::TriangleForm& OpenScreen(int exerciseType, int examples = 1);
  // Type 2 in a window open on a screen of that size from the start, its example worked to the
  // end by a pupil and the marking panel slid away: a full board to look at.
  triangles::TriangleForm& FinishedExampleOn(test_support::ScreenSize screen);

  // Makes the task the only one of the loaded task file, so every new example uses it.
  static void KeepOnlyTask(triangles::TriangleForm& form, const kernel::TaskRecord& task);
  // The tasks of the loaded task file.
  static std::vector<kernel::TaskRecord> LoadedTasks(const triangles::TriangleForm& form);
};

}  // namespace triangles_test
