/*
 * Builds the exercise screens' picture paths under "Bitmap\Games\" and reads each one through
 * shell::MediaPicture. ToolPicture gives one numbered tool face, and LoadScreenPictures fills a
 * ScreenPictures for a screen to keep. The ToolBar, Arrows and ToolBarUnavailable arrays are
 * indexed 1 to 4 like the buttons, so slot 0 of each stays empty.
 */
#include "workspace/media.h"

#include <string>

#include "platform/numeric.h"
#include "shell/media.h"
#include "shell/select_form.h"

namespace workspace {

Picture ToolPicture(int number, bool available) {
  // The number is written by platform::Format00 and takes the "_1" suffix when available and "_0"
  // when not.
  return shell::MediaPicture("Bitmap\\Games\\what" + platform::Format00(number) +
                             (available ? "_1.bmp" : "_0.bmp"));
}

ScreenPictures LoadScreenPictures() {
  static const char* const kToolBar[] = {"check", "new", "tab", "back"};
  static const char* const kArrows[] = {"a_left", "a_right", "a_up", "a_down"};
  ScreenPictures p;
  // Button i takes name kToolBar[i - 1], so button 1 is "check". Its "_0" picture is the plain
  // face and its "_1" picture is the highlighted one.
  for (int i = 1; i <= 4; ++i) {
    const std::string base = std::string("Bitmap\\Games\\") + kToolBar[i - 1];
    p.ToolBar[static_cast<std::size_t>(i)] = {shell::MediaPicture(base + "_0.bmp"),
                                              shell::MediaPicture(base + "_1.bmp")};
  }
  // Only buttons 2 and 3 get a "_2" unavailable face, and slots 1 and 4 stay null.
  for (int i : {2, 3}) {
    p.ToolBarUnavailable[static_cast<std::size_t>(i)] =
        shell::MediaPicture(std::string("Bitmap\\Games\\") + kToolBar[i - 1] + "_2.bmp");
  }
  p.PanelOpen = shell::MediaPicture("Bitmap\\Games\\board1.bmp");
  p.PanelClosed = shell::MediaPicture("Bitmap\\Games\\board0.bmp");
  for (int i = 1; i <= 4; ++i) {
    const std::string base = std::string("Bitmap\\Games\\") + kArrows[i - 1];
    // The arrows' suffixes differ from the tool bar's: the plain face is "a_left0.bmp" and the
    // highlighted face is "a_left.bmp".
    p.Arrows[static_cast<std::size_t>(i)] = {shell::MediaPicture(base + "0.bmp"),
                                             shell::MediaPicture(base + ".bmp")};
  }
  p.CheckPressed = shell::MediaPicture("Bitmap\\Games\\mkont.bmp");
  p.CheckRight = shell::MediaPicture("Bitmap\\Games\\Check_ok.bmp");
  p.CheckWrong = shell::MediaPicture("Bitmap\\Games\\Check_ko.bmp");
  p.Continue.SetPicture(shell::MediaPicture("Bitmap\\Games\\pokracuj.bmp"), shell::kContinueFrames);
  return p;
}

}  // namespace workspace
