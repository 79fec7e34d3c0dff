#pragma once
// A text box: one or more lines of typed text with key events, change event and a length limit.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
  // The rule of a text that depends on what the box holds already (no blank first): whether
  // a character that passed key-press may go in between the text before and after the caret.
  // A character refused leaves the text and the caret as they were. It must cost no more than
  // the character itself, as it runs for each character of a paste.
  std::function<bool(int code_point, std::string_view before, std::string_view after)> Accepts;

  void SetFocus();
  bool HasFocus() const;

  bool HasFont() const override { return true; }
  void SetFontSize(double points) override { TextFont.Size = points; }

  // Called by the event loop.
  void HandleKeyDown(int key_code, int shift);
  void HandleCharacter(int code_point);
  // A paste is one edit: each character but a control one goes through the filters as a typed
  // one does, then the text changes once, as typing them would leave it, and the change event
  // follows once.
  void Paste(std::string_view text);

  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
  // The box's lines as the box drawn from origin (x, y) places them, without the box, which cuts
  // what reaches past it.
  void DrawText(Canvas& canvas, int origin_x, int origin_y) const;

 private:
  // The lines the box shows, each as the part of it that is drawn; of a single line, the part
  // from byte from on.
  std::vector<std::string> Lines(std::size_t from) const;
  // Of a line of a box of lines, the part that is drawn.
  std::string Drawn(std::string line) const;
  // How many quarter points smaller than its font at the scale a single line is drawn whole: in
  // the size that holds it with its caret at its end inside the box's margins, whether or not the
  // box has the keyboard. Nothing where it is shown scrolled, in its font at the scale.
  std::optional<int> WholeSize(double scale) const;
  bool Scrolls(double scale) const { return !MultiLine && !WholeSize(scale); }
  // Where the part of a scrolled line that keeps the caret in view at the scale starts, the part
  // shown before starting at from: it moves only as far as the caret leaves it, as a classic box
  // scrolls, never leaves the caret at its start with letters before it hidden, and never leaves
  // room at its end while letters before it are hidden.
  std::size_t ViewStart(std::size_t from, double scale) const;
  // The start that the caret alone asks for (see ViewStart).
  std::size_t CaretViewStart(std::size_t from, double scale) const;
  // The first start from which the rest of the text ends inside the box: a view starting further
  // on leaves room at its end.
  std::size_t FullViewStart(double scale) const;
  // The view follows the caret as the screen shows it now.
  void FollowCaret();
  void MoveCaret(std::size_t caret) {
    caret_ = caret;
    FollowCaret();
  }
  // The column the caret at byte `at` ends on, from the start of the scrolled line shown from
  // byte `from`, at the scale.
  int CaretColumn(std::size_t from, std::size_t at, double scale) const;
  // The pixels between the box's margins at the scale, wherever the box stands.
  int TextRoom(double scale) const;
  // What the box drawn from origin (x, y) on canvas shows: its lines, where it places the first
  // (and the caret with it: its lines are one text, drawn in one size), and where the part of a
  // single line that is drawn starts in the text.
  struct ShownText {
    std::vector<std::string> lines;
    TextPlace place;
    std::size_t from = 0;  // in bytes
  };
  ShownText Shown(const Canvas& canvas, int origin_x, int origin_y) const;
  void DrawLines(Canvas& canvas, const ShownText& shown) const;
  // A text being typed: only the part before the caret changes, at its end, so a character costs
  // no more than itself however long the text is.
  struct Edit {
    std::string before;
    std::string after;
    std::size_t length = 0;  // in characters
  };
  Edit BeginEdit() const;
  // Types one character into the edit as a key press does.
  void Type(int code_point, Edit& edit) const;
  void EndEdit(Edit edit);
  bool Full(std::size_t length) const;
  // Places the caret, then sets the text and raises the change event when it differs.
  void Commit(std::string text, std::size_t caret, std::size_t length);
  std::string text_;        // UTF-8 as EncodeUtf8 writes it
  std::size_t caret_ = 0;   // in bytes, at the start of a character
  std::size_t length_ = 0;  // in characters
  std::size_t shown_ = 0;   // in bytes: where the part of a single line last shown starts
};

}  // namespace platform
