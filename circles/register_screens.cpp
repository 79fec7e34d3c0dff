/*
 * Registers the circles exercise screen with the shell, using the arguments 12 and 20. The
 * screen's form is obtained from the application, and its playable tasks are counted with
 * CheckCircleTaskLine.
 */
#include "circles/tasks/task_rules.h"
#include "circles/tecny_form.h"
#include "platform/application.h"
#include "shell/exercise_screens.h"
#include "workspace/task_file_reader.h"

namespace circles {
namespace {

int PlayableTasks(const std::string& path, int exerciseType) {
  return workspace::CountPlayableTasks(path, exerciseType, CheckCircleTaskLine);
}

}  // namespace

void RegisterScreens() {
  shell::RegisterExerciseScreen(
      12, 20, []() -> platform::Form& { return platform::App().FormOf<TecnyForm>(); },
      PlayableTasks);
}

}  // namespace circles
