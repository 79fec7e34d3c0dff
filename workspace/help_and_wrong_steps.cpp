// The title opens the help picture of the exercise type; the evaluation picture, held down,
// shows the wrong steps of the example.
#include "platform/application.h"
#include "platform/numeric.h"
#include "shell/chybovy_form.h"
#include "shell/help_form.h"
#include "shell/media.h"
#include "shell/state.h"
#include "workspace/exercise_screen.h"

namespace workspace {

void ExerciseScreen::OpenHelp() {
  shell::PlayClick();
  shell::OpenHelp(*this, "Bitmap\\Help\\" + platform::Format00(shell::ExerciseType) + ".bmp");
}

void ExerciseScreen::ShowWrongSteps() {
  shell::PlayClick();
  platform::App().FormOf<shell::ChybovyForm>().Show();
  IHintS.Show();
}

void ExerciseScreen::HideWrongSteps() {
  shell::ChybovyForm* list = platform::App().FindForm<shell::ChybovyForm>();
  if (list) list->Hide();
  IHintS.Hide();
  if (list) list->Unload();
}

}  // namespace workspace
