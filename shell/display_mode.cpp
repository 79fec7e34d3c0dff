/*
 * Switches the window to full screen and back, keeping a file-local flag that records whether the
 * switch took effect, so the restore runs only after a successful switch and at most once.
 */
#include "shell/display_mode.h"

#include "platform/application.h"
#include "platform/message_box.h"
#include "shell/pozadi_form.h"

namespace shell {
namespace {

// Set only when EnterFullScreen succeeds, and cleared by RestoreScreenMode before it leaves full
// screen, so a second restore does nothing.
bool switched = false;

}  // namespace

void EnterFullScreenMode() {
  int width = 0;
  int height = 0;
  int bits = 0;
  platform::App().DesktopMode(width, height, bits);
  SavedScreenWidth = width;
  SavedScreenHeight = height;
  SavedBitsPerPixel = bits;
  switched = platform::App().EnterFullScreen();
  if (!switched) {
    platform::MsgBox(
        "Grafická karta nepodporuje okamžité přepnutí rozlišení obrazovky. Aplikace proto "
        "nepoběží přes celou obrazovku.",
        "Upozornění");
  }
  // The background screen is shown whether or not the switch succeeded.
  platform::App().FormOf<PozadiForm>().Show();
}

void RestoreScreenMode() {
  if (!switched) return;
  switched = false;
  if (!platform::App().LeaveFullScreen()) {
    platform::MsgBox(
        "Nastala chyba při obnovení původního nastavení obrazovky. Změňte nastavení manuálně.",
        "Systémová chyba");
  }
}

}  // namespace shell
