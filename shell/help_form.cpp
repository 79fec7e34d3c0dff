#include "shell/help_form.h"

#include "platform/application.h"
#include "shell/media.h"
#include "shell/screen_scaling.h"
#include "shell/state.h"

namespace shell {

void HelpForm::FormLoad() {
  SizeScreen(*this);
  MousePointer = platform::Cursor::Standard;
  On.Click = [this] { Form_Click(); };
}

void HelpForm::Form_Click() {
  PlayClick();
  if (!ReturnForm) return;
  ReturnForm->Show();
  CurrentForm = ReturnForm;
  Hide();
  Unload();
}

void OpenHelp(platform::Form& opener, const std::string& picture) {
  HelpForm& help = platform::App().FormOf<HelpForm>();
  help.SetPicture(MediaPicture(picture));
  help.Show();
  help.ReturnForm = &opener;
  CurrentForm = &help;
  opener.Hide();
}

}  // namespace shell
