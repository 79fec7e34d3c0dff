/*
 * Shows a locked, multi-line text box on the hint picture; each load places the form beside
 * CurrentForm and fills the box from WrongStepsLines, one line per entry, each ending in CRLF.
 */
#include "shell/chybovy_form.h"

#include <string>

#include "shell/media.h"
#include "shell/screen_scaling.h"
#include "shell/state.h"
#include "shell/wrong_steps.h"

namespace shell {

ChybovyForm::ChybovyForm() : Text1(Add<platform::TextBox>("Text1")) {
  MousePointer = platform::Cursor::Standard;
  Text1.Move(12, 11, 381, 333);
  Text1.MultiLine = true;
  Text1.Locked = true;
  Text1.BackColor = platform::kWhite;
  Text1.MousePointer = platform::Cursor::Standard;
}

void ChybovyForm::FormLoad() {
  SizeScreen(*this, 406, 356);
  ScaleFormToScreen(*this);
  // With no current screen, Left and Top stay as the scaling calls above left them.
  if (CurrentForm) {
    Left = CurrentForm->Left + 216;
    Top = CurrentForm->Top + 89;
  }
  SetPicture(MediaPicture("Bitmap\\Games\\new_Hint.bmp"));
  std::string text;
  for (const std::string& line : WrongStepsLines()) text += line + "\r\n";
  Text1.SetText(text);
}

}  // namespace shell
