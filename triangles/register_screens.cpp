/*
 * Registers the two triangle forms with the shell as exercise screens, the first with 1 and 3 and
 * the second with 4 and 8. Both count playable tasks through the same task-line check.
 */
#include "platform/application.h"
#include "shell/exercise_screens.h"
#include "triangles/task_rules.h"
#include "triangles/troj_forms.h"
#include "workspace/task_file_reader.h"

namespace triangles {
namespace {

int PlayableTasks(const std::string& path, int exerciseType) {
  return workspace::CountPlayableTasks(path, exerciseType, CheckTriangleTaskLine);
}

}  // namespace

void RegisterScreens() {
  shell::RegisterExerciseScreen(
      1, 3, []() -> platform::Form& { return platform::App().FormOf<Troj1Form>(); }, PlayableTasks);
  shell::RegisterExerciseScreen(
      4, 8, []() -> platform::Form& { return platform::App().FormOf<Troj2Form>(); }, PlayableTasks);
}

}  // namespace triangles
