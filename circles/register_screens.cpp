#include "circles/tecny_form.h"
#include "platform/application.h"
#include "shell/exercise_screens.h"

namespace circles {

void RegisterScreens() {
  shell::RegisterExerciseScreen(
      12, 20, []() -> platform::Form& { return platform::App().FormOf<TecnyForm>(); });
}

}  // namespace circles
