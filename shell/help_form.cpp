/*
 * OpenHelp reuses the one HelpForm, setting its picture and ReturnForm before showing it; a click
 * on the help then plays the click sound and leaves for ReturnForm, which unloads the help.
 */
#include "shell/help_form.h"

#include "platform/application.h"
#include "shell/media.h"
#include "shell/navigation.h"
#include "shell/screen_scaling.h"

namespace shell {

void HelpForm::FormLoad() {
  SizeScreen(*this);
  MousePointer = platform::Cursor::Standard;
  On.Click = [this] { Form_Click(); };
}

void HelpForm::Form_Click() {
  PlayClick();
  // Without a ReturnForm, the click only plays its sound.
  if (ReturnForm) LeaveFor(*this, *ReturnForm);
}

void OpenHelp(platform::Form& opener, const std::string& picture) {
  HelpForm& help = platform::App().FormOf<HelpForm>();
  help.SetPicture(MediaPicture(picture));
  help.ReturnForm = &opener;
  ShowInstead(opener, help);
}

}  // namespace shell
