// Rýsenka: ruler-and-compass constructions for pupils.
#include "circles/tecny_form.h"
#include "platform/application.h"
#include "quadrilaterals/register_screens.h"
#include "shell/display_mode.h"
#include "shell/select_form.h"
#include "triangles/troj_forms.h"

int main() {
  auto& app = platform::App();
  app.Start(platform::RunMode::Window);
  triangles::RegisterScreens();
  quadrilaterals::RegisterScreens();
  circles::RegisterScreens();
  // The menu's load runs the whole start; a failed start has already ended the run.
  app.FormOf<shell::SelectForm>();
  app.Run();
  shell::RestoreScreenMode();
  const int status = app.ExitStatus();
  app.Shutdown();
  return status;
}
