/*
 * Registers the quadrilateral exercise types 9, 10 and 11 with the shell. Each registration gives
 * a factory that returns the application's form for the type, plus a counter of the playable lines
 * in a task file. Types 9 and 11 share the general quadrilateral line check, while type 10 uses
 * the parallelogram check.
 */
#include "quadrilaterals/register_screens.h"

#include "platform/application.h"
#include "quadrilaterals/common/task_rules.h"
#include "quadrilaterals/general/ctyru_form.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "quadrilaterals/parallelogram/task_rules.h"
#include "quadrilaterals/trapezoid/licho_form.h"
#include "shell/exercise_screens.h"
#include "workspace/task_file_reader.h"

namespace quadrilaterals {
namespace {

int PlayableQuadrilateralTasks(const std::string& path, int exerciseType) {
  return workspace::CountPlayableTasks(path, exerciseType, CheckQuadrilateralTaskLine);
}

int PlayableParallelogramTasks(const std::string& path, int exerciseType) {
  // CheckParallelogramTaskLine ignores the type it is passed and checks each line against the
  // whole file.
  return workspace::CountPlayableTasks(path, exerciseType,
                                       parallelogram::CheckParallelogramTaskLine);
}

}  // namespace

void RegisterScreens() {
  shell::RegisterExerciseScreen(
      9, 9, []() -> platform::Form& { return platform::App().FormOf<CtyrUForm>(); },
      PlayableQuadrilateralTasks);
  shell::RegisterExerciseScreen(
      10, 10,
      []() -> platform::Form& { return platform::App().FormOf<parallelogram::RovnoForm>(); },
      PlayableParallelogramTasks);
  shell::RegisterExerciseScreen(
      11, 11, []() -> platform::Form& { return platform::App().FormOf<LichoForm>(); },
      PlayableQuadrilateralTasks);
}

}  // namespace quadrilaterals
