// Opens the program's window with one picture box and reports where a click on it arrives.
#include <cstdio>

#include "platform/application.h"
#include "platform/picture_box.h"
#include "platform/timer.h"

namespace {
class ProbeForm : public platform::Form {
 protected:
  void FormLoad() override {
    BackColor = platform::kBlack;
    auto& target = Add<platform::PictureBox>("Target");
    target.Move(100, 100, 200, 150);
    target.SetBackColor(platform::Rgb(255, 236, 182));
    target.On.Click = [] {
      std::printf("click\n");
      std::fflush(stdout);
      platform::App().Quit();
    };
    target.On.MouseDown = [](const platform::MouseArgs& a) {
      std::printf("down %d %d %d\n", a.Button, a.X, a.Y);
    };
    std::printf("ready\n");
    std::fflush(stdout);
    // Gives up on its own if no click ever comes.
    auto& give_up = AddTimer();
    give_up.Interval = 30000;
    give_up.OnTimer = [] { platform::App().Quit(); };
    give_up.SetEnabled(true);
  }
};
}  // namespace

int main() {
  platform::App().Start(platform::RunMode::Window, "Rysenka probe");
  platform::App().FormOf<ProbeForm>().Show();
  platform::App().Run();
  platform::App().Shutdown();
  return 0;
}
