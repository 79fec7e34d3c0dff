// Rýsenka: ruler-and-compass constructions for pupils.
#include "platform/application.h"

namespace {
class BackgroundForm : public platform::Form {
 protected:
  void FormLoad() override { Caption = "Vortana Rysenka 1"; }
};
}  // namespace

int main() {
  platform::App().Start(platform::RunMode::Window);
  platform::App().FormOf<BackgroundForm>().Show();
  platform::App().Run();
  platform::App().Shutdown();
  return 0;
}
