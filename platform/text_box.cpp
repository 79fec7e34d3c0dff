#include "platform/text_box.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/input_event.h"
#include "platform/text_render.h"
#include "platform/utf8.h"

namespace platform {

void TextBox::SetText(std::string text) {
  // A broken sequence is kept as U+FFFD, so that the caret steps by whole characters.
  std::string kept;
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < text.size() && !Full(length); ++length) {
    kept += EncodeUtf8(DecodeUtf8At(text, pos));
  }
  const std::size_t end = kept.size();
  Commit(std::move(kept), end, length);
}

bool TextBox::Full(std::size_t length) const {
  return MaxLength > 0 && length >= static_cast<std::size_t>(MaxLength);
}

void TextBox::Commit(std::string text, std::size_t caret, std::size_t length) {
  // The caret is placed before the change event: a handler that waits lets further keys in,
  // and they must find the caret where the last one left it.
  caret_ = caret;
  length_ = length;
  if (text == text_) return;
  text_ = std::move(text);
  if (OnChange) {
    HandlerScope scope(Owner());
    OnChange();
  }
}

void TextBox::SetFocus() {
  App().SetFocus(this);
}

bool TextBox::HasFocus() const {
  return App().FocusedControl() == this;
}

void TextBox::HandleKeyDown(int key_code, int shift) {
  if (OnKeyDown) OnKeyDown(key_code, shift);
  switch (key_code) {
    case kKeyLeft:
      caret_ = PreviousCharacterStart(text_, caret_);
      break;
    case kKeyRight:
      caret_ = NextCharacterStart(text_, caret_);
      break;
    case kKeyHome:
      caret_ = 0;
      break;
    case kKeyEnd:
      caret_ = text_.size();
      break;
    case kKeyDelete:
      if (!Locked && caret_ < text_.size()) {
        std::string text = text_;
        text.erase(caret_, NextCharacterStart(text_, caret_) - caret_);
        Commit(std::move(text), caret_, length_ - 1);
      }
      break;
    case kKeyBack:
    case kKeyReturn:
    case kKeyEscape:
    case kKeyTab:
      // These keys also give a character.
      HandleCharacter(key_code);
      break;
    default:
      break;
  }
}

void TextBox::HandleCharacter(int code_point) {
  Edit edit = BeginEdit();
  Type(code_point, edit);
  EndEdit(std::move(edit));
}

void TextBox::Paste(std::string_view text) {
  Edit edit = BeginEdit();
  for (std::size_t pos = 0; pos < text.size();) Type(DecodeUtf8At(text, pos), edit);
  EndEdit(std::move(edit));
}

TextBox::Edit TextBox::BeginEdit() const {
  return {text_.substr(0, caret_), text_.substr(caret_), length_};
}

void TextBox::Type(int code_point, Edit& edit) const {
  int key = code_point;
  if (OnKeyPress) OnKeyPress(key);
  if (key == 0 || Locked) return;
  if (key == kKeyBack) {
    if (edit.before.empty()) return;
    edit.before.resize(PreviousCharacterStart(edit.before, edit.before.size()));
    --edit.length;
    return;
  }
  if (key == kKeyReturn && MultiLine) {
    key = '\n';
  } else if (key < 32) {
    return;
  }
  if (Full(edit.length) || (Accepts && !Accepts(key, edit.before, edit.after))) return;
  edit.before += EncodeUtf8(key);
  ++edit.length;
}

void TextBox::EndEdit(Edit edit) {
  const std::size_t caret = edit.before.size();
  edit.before += edit.after;
  Commit(std::move(edit.before), caret, edit.length);
}

void TextBox::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const int x = origin_x + Left;
  const int y = origin_y + Top;
  const Rect box{x, y, Width, Height};
  Canvas::ClipScope clip(canvas, box);
  if (clip.Empty()) return;
  canvas.Fill(box, BackColor);
  DrawText(canvas, origin_x, origin_y);
  if (HasFocus() && !MultiLine) {
    const DrawnLine line = Lines().front();
    // The line leaves out the text's carriage returns.
    const auto returns =
        std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(caret_), '\r');
    const std::size_t before = caret_ - static_cast<std::size_t>(returns);
    // A caret outside the part drawn lies past the box's sides.
    if (before >= line.start && before <= line.start + line.text.size()) {
      canvas.Caret(TextFont, line.text, before - line.start,
                   FirstLinePlace(canvas, origin_x, origin_y), LineHeight(TextFont),
                   Enabled ? ForeColor : Rgb(128, 128, 128));
    }
  }
  // A thin frame, as the classic boxes have.
  canvas.Line(x, y, x + Width - 1, y, Rgb(128, 128, 128), 1, false);
  canvas.Line(x, y, x, y + Height - 1, Rgb(128, 128, 128), 1, false);
}

void TextBox::DrawText(Canvas& canvas, int origin_x, int origin_y) const {
  const Color ink = Enabled ? ForeColor : Rgb(128, 128, 128);
  TextPlace place = FirstLinePlace(canvas, origin_x, origin_y);
  for (const DrawnLine& line : Lines()) {
    canvas.Text(TextFont, line.text, true, place, ink);
    place.top += LineHeight(TextFont);
  }
}

namespace {
// No box is wider than the 640 pixels of the design, and no letter narrower than one: of a line
// of more letters, a box shows only some. Such a line is drawn from as many letters as that,
// taken from the side the box places its text by (its start, middle or end), so that a pasted
// text of any length costs no more to draw, and to keep drawn, than a line of this many letters.
constexpr std::size_t kDrawnLetters = 640;

std::size_t Forward(std::string_view text, std::size_t pos, std::size_t letters) {
  for (; letters > 0 && pos < text.size(); --letters) pos = NextCharacterStart(text, pos);
  return pos;
}
}  // namespace

TextBox::DrawnLine TextBox::Drawn(std::string line) const {
  const std::size_t letters = static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  if (letters <= kDrawnLetters) return {std::move(line), 0};
  const std::size_t skipped = Align == Alignment::Left     ? 0
                              : Align == Alignment::Center ? (letters - kDrawnLetters) / 2
                                                           : letters - kDrawnLetters;
  const std::size_t start = Forward(line, 0, skipped);
  const std::size_t end = Forward(line, start, kDrawnLetters);
  return {line.substr(start, end - start), start};
}

std::vector<TextBox::DrawnLine> TextBox::Lines() const {
  std::vector<std::string> lines{""};
  for (char c : text_) {
    if (c == '\r') continue;
    if (c == '\n' && MultiLine) {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  std::vector<DrawnLine> drawn;
  for (std::string& line : lines) drawn.push_back(Drawn(std::move(line)));
  return drawn;
}

TextPlace TextBox::FirstLinePlace(const Canvas& canvas, int origin_x, int origin_y) const {
  const int y = origin_y + Top;
  const int top = MultiLine ? y + 2 : y + (Height - LineHeight(TextFont)) / 2;
  TextPlace place{origin_x + Left, top, Width, Align, 2, true};
  const std::vector<DrawnLine> lines = Lines();
  std::vector<PlacedLine> placed;
  for (const DrawnLine& line : lines) {
    placed.push_back(Canvas::Placing(TextFont, line.text, place));
  }
  place.smaller = canvas.Fit(placed, true);
  return place;
}

}  // namespace platform
