#include "shell/pozadi_form.h"

#include "platform/application.h"
#include "shell/state.h"

namespace shell {

void PozadiForm::FormLoad() {
  BackColor = platform::kBlack;
  MousePointer = platform::Cursor::Standard;
  OnActivate = [this] { Form_Activate(); };
}

void PozadiForm::Form_Activate() {
  // The first activation comes with the screen's own showing, before any screen is current.
  if (!CurrentForm || CurrentForm == this) return;
  CurrentForm->Show();
  platform::Wait(100);
}

}  // namespace shell
