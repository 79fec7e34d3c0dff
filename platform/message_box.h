#pragma once
// Modal message boxes drawn by the program inside its own frame.
#include <functional>
#include <string>

namespace platform {

enum class MsgButtons { Ok, YesNo };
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

// Tests answer message boxes without input: the responder sees each request and gives the answer.
// Headless runs without a responder take the default button.
void SetMessageBoxResponder(std::function<MsgResult(const MsgBoxRequest&)> responder);

}  // namespace platform
