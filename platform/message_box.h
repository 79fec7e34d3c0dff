#pragma once
// Modal message boxes drawn by the program inside its own frame.
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MsgButtons {
  Ok,
  YesNo,
  None,  // a notice without buttons, shown by ShowMessageBox until the caller unloads it
};
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Yes, No };

struct MsgBoxRequest {
  std::string text;
  std::string title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
};

// Shows the box and processes events until it is answered. Enter gives the default (the first
// button), Escape the last.
MsgResult MsgBox(const std::string& text, const std::string& title,
                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
// As MsgBox, but the box is taken away unanswered (nullopt) as soon as `withdrawn` is true: a
// question that what happened meanwhile has made untrue. An answer given while it became true
// counts as none.
std::optional<MsgResult> MsgBoxUnless(const MsgBoxRequest& request,
                                      const std::function<bool()>& withdrawn);

class Form;

// Shows the box in front of every screen as a modal screen and returns at once; answer is set
// when a button, Enter (the first button) or Escape (the last) answers it. The caller unloads
// the box. MsgBox waits on it; tests look at it and answer it with input.
Form& ShowMessageBox(const MsgBoxRequest& request, std::optional<MsgResult>& answer);

// Tests answer message boxes without input: the responder sees each request and gives the answer.
// Headless runs without a responder take the default button.
void SetMessageBoxResponder(std::function<MsgResult(const MsgBoxRequest&)> responder);

}  // namespace platform
