#include "platform/application.h"
#include "shell/exercise_screens.h"
#include "triangles/troj_forms.h"

namespace triangles {

void RegisterScreens() {
  shell::RegisterExerciseScreen(
      1, 3, []() -> platform::Form& { return platform::App().FormOf<Troj1Form>(); });
  shell::RegisterExerciseScreen(
      4, 8, []() -> platform::Form& { return platform::App().FormOf<Troj2Form>(); });
}

}  // namespace triangles
