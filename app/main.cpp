// Rýsenka: ruler-and-compass constructions for pupils.
#include <cstdio>
#include <string>

#include "circles/tecny_form.h"
#include "platform/application.h"
#include "platform/text_render.h"
#include "quadrilaterals/register_screens.h"
#include "shell/display_mode.h"
#include "shell/select_form.h"
#include "triangles/troj_forms.h"

int main() {
  std::string font_error;
  if (!platform::CheckFonts(&font_error)) {
    std::fprintf(stderr, "Rýsenka: %s (install fonts-liberation2 and fonts-dejavu-core)\n",
                 font_error.c_str());
    return 1;
  }
  auto& app = platform::App();
  app.Start(platform::RunMode::Window);
  triangles::RegisterScreens();
  quadrilaterals::RegisterScreens();
  circles::RegisterScreens();
  // The menu's load runs the whole start; a failed start has already ended the run.
  app.FormOf<shell::SelectForm>();
  app.Run();
  shell::RestoreScreenMode();
  app.Shutdown();
  return 0;
}
