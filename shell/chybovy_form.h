#pragma once
// The wrong-steps list, shown while the evaluation picture of an exercise screen is held down.
#include "platform/form.h"
#include "platform/text_box.h"

namespace shell {

class ChybovyForm : public platform::Form {
 public:
  ChybovyForm();

  platform::TextBox& Text1;

 protected:
  // Places the list beside CurrentForm and fills it from the error log of this moment.
  void FormLoad() override;
};

}  // namespace shell
