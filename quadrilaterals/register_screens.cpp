#include "quadrilaterals/register_screens.h"

#include "platform/application.h"
#include "quadrilaterals/general/ctyru_form.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "quadrilaterals/trapezoid/licho_form.h"
#include "shell/exercise_screens.h"

namespace quadrilaterals {

void RegisterScreens() {
  shell::RegisterExerciseScreen(
      9, 9, []() -> platform::Form& { return platform::App().FormOf<CtyrUForm>(); });
  shell::RegisterExerciseScreen(10, 10, []() -> platform::Form& {
    return platform::App().FormOf<parallelogram::RovnoForm>();
  });
  shell::RegisterExerciseScreen(
      11, 11, []() -> platform::Form& { return platform::App().FormOf<LichoForm>(); });
}

}  // namespace quadrilaterals
