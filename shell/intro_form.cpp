/*
 * Shows the title picture, and on the timer's first tick it waits in a loop until kTitleDurationMs
 * pass, a press sets skip_ or the application stops. It then hands over to the menu, unless the
 * form was unloaded in the meantime.
 */
#include "shell/intro_form.h"

#include "platform/application.h"
#include "shell/media.h"
#include "shell/navigation.h"
#include "shell/screen_scaling.h"
#include "shell/select_form.h"
#include "shell/state.h"

namespace shell {

IntroForm::IntroForm() : Timer1(AddTimer()) {
  Timer1.Interval = 1000;
  MousePointer = platform::Cursor::Action;
  On.MouseDown = [this](const platform::MouseArgs&) { Form_MouseDown(); };
  Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void IntroForm::FormLoad() {
  SizeScreen(*this);
  SetPicture(MediaPicture("Bitmap\\Intro\\title.bmp"));
  skip_ = false;
  // endTime_ is an absolute TickCount value, reset here together with skip_, so each load gets the
  // full duration.
  endTime_ = platform::TickCount() + kTitleDurationMs;
  CurrentForm = this;
}

void IntroForm::Form_MouseDown() {
  PlayClick();
  skip_ = true;
}

void IntroForm::Timer1_Timer() {
  auto& app = platform::App();
  for (;;) {
    if (skip_) {
      // Putting the end time a second in the past makes the check below end the loop at once; the
      // timer is switched off so that no later tick waits again.
      endTime_ = platform::TickCount() - 1000;
      Timer1.SetEnabled(false);
    } else {
      // Sleeps until input or the end time; a press on the title arrives here and sets skip_.
      app.WaitUntil(endTime_, [&] { return skip_ || !app.Running(); });
    }
    if (platform::TickCount() >= endTime_ || !app.Running()) break;
  }
  platform::Wait(20);
  // During the waits the form may have been unloaded or the application closed; in either case
  // there is nothing to leave from.
  if (!IsLoaded() || !app.Running()) return;
  LeaveFor(*this, app.FormOf<SelectForm>());
}

}  // namespace shell
