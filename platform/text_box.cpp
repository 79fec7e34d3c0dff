#include "platform/text_box.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/input_event.h"
#include "platform/text_render.h"
#include "platform/utf8.h"

namespace platform {

void TextBox::SetText(std::string text) {
  std::vector<int> chars = DecodeUtf8(text);
  const std::size_t end = chars.size();
  Replace(std::move(chars), end);
}

void TextBox::Replace(std::vector<int> chars, std::size_t caret) {
  if (MaxLength > 0 && static_cast<int>(chars.size()) > MaxLength) {
    chars.resize(static_cast<std::size_t>(MaxLength));
  }
  // The caret is placed before the change event: a handler that waits lets further keys in,
  // and they must find the caret where the last one left it.
  caret_ = std::min(caret, chars.size());
  std::string cut = EncodeUtf8(chars);
  if (cut == text_) return;
  text_ = std::move(cut);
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
  std::vector<int> chars = DecodeUtf8(text_);
  caret_ = std::min(caret_, chars.size());
  switch (key_code) {
    case kKeyLeft:
      if (caret_ > 0) --caret_;
      break;
    case kKeyRight:
      if (caret_ < chars.size()) ++caret_;
      break;
    case kKeyHome:
      caret_ = 0;
      break;
    case kKeyEnd:
      caret_ = chars.size();
      break;
    case kKeyDelete:
      if (!Locked && caret_ < chars.size()) {
        chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(caret_));
        Replace(std::move(chars), caret_);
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
  int key = code_point;
  if (OnKeyPress) OnKeyPress(key);
  if (key == 0 || Locked) return;
  if (key == kKeyBack) {
    std::vector<int> chars = DecodeUtf8(text_);
    caret_ = std::min(caret_, chars.size());
    if (caret_ == 0) return;
    chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(caret_ - 1));
    Replace(std::move(chars), caret_ - 1);
    return;
  }
  if (key == kKeyReturn && MultiLine) {
    Insert('\n');
    return;
  }
  if (key < 32) return;
  Insert(key);
}

void TextBox::Insert(int code_point) {
  std::vector<int> chars = DecodeUtf8(text_);
  if (MaxLength > 0 && static_cast<int>(chars.size()) >= MaxLength) return;
  caret_ = std::min(caret_, chars.size());
  chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(caret_), code_point);
  Replace(std::move(chars), caret_ + 1);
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
    const std::string line = Lines().front();
    const std::vector<int> chars = DecodeUtf8(line);
    const std::size_t before =
        EncodeUtf8(std::vector<int>(
                       chars.begin(),
                       chars.begin() + static_cast<std::ptrdiff_t>(std::min(caret_, chars.size()))))
            .size();
    canvas.Caret(TextFont, line, before, FirstLinePlace(canvas, origin_x, origin_y),
                 LineHeight(TextFont), Enabled ? ForeColor : Rgb(128, 128, 128));
  }
  // A thin frame, as the classic boxes have.
  canvas.Line(x, y, x + Width - 1, y, Rgb(128, 128, 128), 1, false);
  canvas.Line(x, y, x, y + Height - 1, Rgb(128, 128, 128), 1, false);
}

void TextBox::DrawText(Canvas& canvas, int origin_x, int origin_y) const {
  const Color ink = Enabled ? ForeColor : Rgb(128, 128, 128);
  TextPlace place = FirstLinePlace(canvas, origin_x, origin_y);
  for (const std::string& line : Lines()) {
    canvas.Text(TextFont, line, true, place, ink);
    place.top += LineHeight(TextFont);
  }
}

std::vector<std::string> TextBox::Lines() const {
  std::vector<std::string> lines{""};
  for (char c : text_) {
    if (c == '\r') continue;
    if (c == '\n' && MultiLine) {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TextPlace TextBox::FirstLinePlace(const Canvas& canvas, int origin_x, int origin_y) const {
  const int y = origin_y + Top;
  const int top = MultiLine ? y + 2 : y + (Height - LineHeight(TextFont)) / 2;
  TextPlace place{origin_x + Left, top, Width, Align, 2, true};
  const std::vector<std::string> lines = Lines();
  std::vector<PlacedLine> placed;
  for (const std::string& line : lines) placed.push_back(Canvas::Placing(TextFont, line, place));
  place.smaller = canvas.Fit(placed, true);
  return place;
}

}  // namespace platform
