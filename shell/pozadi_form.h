#pragma once
// The black background screen behind every screen; activating it brings the current screen back.
#include "platform/form.h"

namespace shell {

class PozadiForm : public platform::Form {
 protected:
  void FormLoad() override;

 private:
  void Form_Activate();
};

}  // namespace shell
