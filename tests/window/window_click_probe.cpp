// Opens the program's window with one picture box and reports where a click on it arrives, and
// whether the press snaps to a point 14 design pixels right of the box's column 2. With
// --full-screen the window fills the screen, and the design is shown at the screen's scale.
#include <cstdio>
#include <cstring>

#include "kernel/snap.h"
#include "platform/application.h"
#include "platform/picture_box.h"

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
      // The board's reach: a point strictly within 15 pixels is taken.
      const kernel::NamedPoint points[] = {{{16, 4}, "A"}};
      const kernel::NamedPoint* snapped = kernel::NearestWithin(points, a.X, a.Y, 15);
      std::printf("down %d %d %d\nsnap %s\n", a.Button, a.X, a.Y,
                  snapped ? snapped->Name.c_str() : "none");
    };
  }
};
}  // namespace

int main(int argc, char** argv) {
  platform::App().Start(platform::RunMode::Window, "Rysenka probe");
  platform::App().FormOf<ProbeForm>().Show();
  if (argc > 1 && std::strcmp(argv[1], "--full-screen") == 0) {
    platform::Wait(100);
    if (!platform::App().EnterFullScreen()) std::printf("no full screen\n");
    platform::Wait(300);
  }
  std::printf("ready\n");
  std::fflush(stdout);
  platform::App().Run();
  platform::App().Shutdown();
  return 0;
}
