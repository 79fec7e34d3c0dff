#pragma once
// The help screen: one full-screen picture; a click returns to the screen that opened it.
#include <string>

#include "platform/form.h"

namespace shell {

class HelpForm : public platform::Form {
 public:
  // The screen shown again when the help is closed; set by the opener.
  platform::Form* ReturnForm = nullptr;

 protected:
  void FormLoad() override;

 private:
  void Form_Click();
};

// Opens the help screen over opener with the picture at MediaDir + picture, makes it the current
// screen and hides opener.
void OpenHelp(platform::Form& opener, const std::string& picture);

}  // namespace shell
