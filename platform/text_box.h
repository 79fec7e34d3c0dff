#pragma once
// A text box: one or more lines of typed text with key events, change event and a length limit.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/font.h"
#include "platform/label.h"

namespace platform {

class TextBox : public Control {
 public:
  using Control::Control;

  const std::string& Text() const { return text_; }
  // Sets the text (cut to MaxLength characters) and raises the change event when it differs.
  void SetText(std::string text);
  int MaxLength = 0;  // characters; 0 = no limit
  bool MultiLine = false;
  bool Locked = false;
  Alignment Align = Alignment::Left;
  Font TextFont;
  Color ForeColor = kBlack;
  Color BackColor = kWhite;

  // Key-down may change the key code (0 cancels its default action); key-press may replace the
  // character or cancel it with 0; change follows every change of the text.
  std::function<void(int& key_code, int shift)> OnKeyDown;
  std::function<void(int& key_ascii)> OnKeyPress;
  std::function<void()> OnChange;

  void SetFocus();
  bool HasFocus() const;

  bool HasFont() const override { return true; }
  void SetFontSize(double points) override { TextFont.Size = points; }

  // Called by the event loop.
  void HandleKeyDown(int key_code, int shift);
  void HandleCharacter(int code_point);

  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
  // The box's lines as the box drawn from origin (x, y) places them, without the box, which cuts
  // what reaches past it.
  void DrawText(Canvas& canvas, int origin_x, int origin_y) const;

 private:
  // The lines the box shows.
  std::vector<std::string> Lines() const;
  // Where the box drawn from origin (x, y) on canvas places its first line, and the caret with
  // it: its lines are one text, drawn in one size.
  TextPlace FirstLinePlace(const Canvas& canvas, int origin_x, int origin_y) const;
  void Insert(int code_point);
  void Replace(std::vector<int> chars, std::size_t caret);
  std::string text_;
  std::size_t caret_ = 0;  // in characters
};

}  // namespace platform
