#include "platform/text_box.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/input_event.h"
#include "platform/scaling.h"
#include "platform/text_render.h"
#include "utf8/utf8.h"

namespace platform {

void TextBox::SetText(std::string text) {
  // A broken sequence is kept as U+FFFD, so that the caret steps by whole characters.
  std::string kept;
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < text.size() && !Full(length); ++length) {
    kept += utf8::EncodeUtf8(utf8::DecodeUtf8At(text, pos));
  }
  const std::size_t end = kept.size();
  // A new text is shown from its start as far as its caret allows.
  shown_ = 0;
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
  const bool changed = text != text_;
  if (changed) text_ = std::move(text);
  FollowCaret();
  if (!changed) return;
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
      MoveCaret(utf8::PreviousCharacterStart(text_, caret_));
      break;
    case kKeyRight:
      MoveCaret(utf8::NextCharacterStart(text_, caret_));
      break;
    case kKeyHome:
      MoveCaret(0);
      break;
    case kKeyEnd:
      MoveCaret(text_.size());
      break;
    case kKeyDelete:
      if (!Locked && caret_ < text_.size()) {
        std::string text = text_;
        text.erase(caret_, utf8::NextCharacterStart(text_, caret_) - caret_);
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
  for (std::size_t pos = 0; pos < text.size();) {
    // A pasted text is letters, not keys: its control characters are dropped, not obeyed, but
    // for its line ends, which a box of lines takes as Enter.
    const int character = utf8::DecodeUtf8At(text, pos);
    if (character == kKeyReturn || !utf8::IsControlCharacter(character)) Type(character, edit);
  }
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
    edit.before.resize(utf8::PreviousCharacterStart(edit.before, edit.before.size()));
    --edit.length;
    return;
  }
  if (key == kKeyReturn && MultiLine) {
    key = '\n';
  } else if (utf8::IsControlCharacter(key)) {
    return;
  }
  if (Full(edit.length) || (Accepts && !Accepts(key, edit.before, edit.after))) return;
  edit.before += utf8::EncodeUtf8(key);
  ++edit.length;
}

void TextBox::EndEdit(Edit edit) {
  const std::size_t caret = edit.before.size();
  edit.before += edit.after;
  Commit(std::move(edit.before), caret, edit.length);
}

namespace {
// No box is wider than the 640 pixels of the design, and no letter narrower than one: of a line
// of more letters, a box shows only some. Such a line is drawn from as many letters as that, so
// that a pasted text of any length costs no more to draw, to keep drawn and to scroll, than a
// line of this many letters.
constexpr std::size_t kDrawnLetters = 640;
// The room a text keeps from the box's sides.
constexpr int kPad = 2;

std::size_t Forward(std::string_view text, std::size_t pos, std::size_t letters) {
  for (; letters > 0 && pos < text.size(); --letters) pos = utf8::NextCharacterStart(text, pos);
  return pos;
}

std::size_t Backward(std::string_view text, std::size_t pos, std::size_t letters) {
  for (; letters > 0 && pos > 0; --letters) pos = utf8::PreviousCharacterStart(text, pos);
  return pos;
}

// A line leaves out the text's carriage returns.
std::string WithoutReturns(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (char c : text) {
    if (c != '\r') line += c;
  }
  return line;
}

// The starts of the characters in [from, to] of a text.
std::vector<std::size_t> CharacterStarts(std::string_view text, std::size_t from, std::size_t to) {
  std::vector<std::size_t> starts{from};
  while (starts.back() < to) starts.push_back(utf8::NextCharacterStart(text, starts.back()));
  return starts;
}
}  // namespace

void TextBox::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const int x = origin_x + Left;
  const int y = origin_y + Top;
  const Rect box{x, y, Width, Height};
  Canvas::ClipScope clip(canvas, box);
  if (clip.Empty()) return;
  canvas.Fill(box, BackColor);
  const ShownText shown = Shown(canvas, origin_x, origin_y);
  DrawLines(canvas, shown);
  if (HasFocus() && !MultiLine) {
    const std::size_t before =
        WithoutReturns(std::string_view(text_).substr(shown.from, caret_ - shown.from)).size();
    canvas.Caret(TextFont, shown.lines.front(), before, shown.place, LineHeight(TextFont),
                 Enabled ? ForeColor : Rgb(128, 128, 128));
  }
  // A thin frame, as the classic boxes have.
  canvas.Line(x, y, x + Width - 1, y, Rgb(128, 128, 128), 1, false);
  canvas.Line(x, y, x, y + Height - 1, Rgb(128, 128, 128), 1, false);
}

void TextBox::DrawText(Canvas& canvas, int origin_x, int origin_y) const {
  DrawLines(canvas, Shown(canvas, origin_x, origin_y));
}

void TextBox::DrawLines(Canvas& canvas, const ShownText& shown) const {
  const Color ink = Enabled ? ForeColor : Rgb(128, 128, 128);
  TextPlace place = shown.place;
  for (const std::string& line : shown.lines) {
    canvas.Text(TextFont, line, true, place, ink);
    place.top += LineHeight(TextFont);
  }
}

int TextBox::TextRoom(double scale) const {
  // The margins' edges at the scale lie a pixel nearer or further apart with the box's place:
  // the fewer pixels keep the caret inside the box wherever it stands.
  return static_cast<int>(std::floor((Width - 2 * kPad) * scale + 1e-9));
}

int TextBox::CaretColumn(std::size_t from, std::size_t at, double scale) const {
  const std::string_view part =
      std::string_view(text_).substr(from, Forward(text_, from, kDrawnLetters) - from);
  return ShownCaretColumn(TextFont, WithoutReturns(part),
                          WithoutReturns(part.substr(0, at - from)).size(), scale, 0,
                          Scaling{scale}.Pen(1));
}

std::optional<int> TextBox::WholeSize(double scale) const {
  if (MultiLine || length_ > kDrawnLetters) return std::nullopt;
  return FitWithCaret(TextFont, WithoutReturns(text_), scale, Scaling{scale}.Pen(1),
                      TextRoom(scale), Width - 2 * kPad);
}

void TextBox::FollowCaret() {
  const double scale = ShownScale();
  shown_ = Scrolls(scale) ? ViewStart(shown_, scale) : 0;
}

std::size_t TextBox::ViewStart(std::size_t from, double scale) const {
  return std::min(CaretViewStart(from, scale), FullViewStart(scale));
}

std::size_t TextBox::CaretViewStart(std::size_t from, double scale) const {
  // A box narrower than its margins has room for no letter: its part starts at the caret.
  const int room = std::max(TextRoom(scale), 0);
  // The part shown never starts more letters before the caret than a box shows.
  const std::vector<std::size_t> starts =
      CharacterStarts(text_, Backward(text_, caret_, kDrawnLetters), caret_);
  const auto caretAt = [&](std::size_t start) { return CaretColumn(start, caret_, scale); };
  if (caret_ < from || (caret_ == from && caret_ > 0)) {
    // Left past the start, or onto it with letters before it hidden (a Backspace there would
    // leave the box showing its caret alone): the caret comes back a third of the room in, if
    // the text has it.
    const auto first = std::partition_point(starts.begin(), starts.end(), [&](std::size_t start) {
      return caretAt(start) >= room / 3;
    });
    return first == starts.begin() ? starts.front() : *(first - 1);
  }
  if (from >= starts.front() && caretAt(from) <= room) return from;
  // Right past the end: the caret goes back to two thirds of the room, or to the start where a
  // box too narrow for its first letter leaves it no room.
  const auto after = std::lower_bound(starts.begin(), starts.end(), from);
  const auto goal = std::partition_point(
      after, starts.end(), [&](std::size_t start) { return caretAt(start) > room - room / 3; });
  return goal == starts.end() ? caret_ : *goal;
}

std::size_t TextBox::FullViewStart(double scale) const {
  const int room = std::max(TextRoom(scale), 0);
  const std::vector<std::size_t> starts =
      CharacterStarts(text_, Backward(text_, text_.size(), kDrawnLetters), text_.size());
  const auto full = std::partition_point(starts.begin(), starts.end(), [&](std::size_t start) {
    return CaretColumn(start, text_.size(), scale) > room;
  });
  return full == starts.end() ? text_.size() : *full;
}

std::string TextBox::Drawn(std::string line) const {
  const std::size_t letters = static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  if (letters <= kDrawnLetters) return line;
  // Taken from the side the box places its text by: its start, middle or end.
  const std::size_t skipped = Align == Alignment::Left     ? 0
                              : Align == Alignment::Center ? (letters - kDrawnLetters) / 2
                                                           : letters - kDrawnLetters;
  const std::size_t start = Forward(line, 0, skipped);
  const std::size_t end = Forward(line, start, kDrawnLetters);
  return line.substr(start, end - start);
}

std::vector<std::string> TextBox::Lines(std::size_t from) const {
  if (!MultiLine) {
    const std::size_t to = Forward(text_, from, kDrawnLetters);
    return {WithoutReturns(std::string_view(text_).substr(from, to - from))};
  }
  std::vector<std::string> lines{""};
  for (char c : text_) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  for (std::string& line : lines) line = Drawn(std::move(line));
  return lines;
}

TextBox::ShownText TextBox::Shown(const Canvas& canvas, int origin_x, int origin_y) const {
  const double scale = canvas.Scale().factor;
  const std::optional<int> whole = WholeSize(scale);
  const bool scrolls = !MultiLine && !whole;
  const std::size_t from = scrolls ? ViewStart(shown_, scale) : 0;
  const int y = origin_y + Top;
  const int top = MultiLine ? y + 2 : y + (Height - LineHeight(TextFont)) / 2;
  // A line wider than the box is shown from the part's start on.
  ShownText shown{Lines(from),
                  {origin_x + Left, top, Width, scrolls ? Alignment::Left : Align, kPad, true},
                  from};
  if (!MultiLine) {
    shown.place.smaller = whole.value_or(0);
    return shown;
  }
  std::vector<PlacedLine> placed;
  for (const std::string& line : shown.lines) {
    placed.push_back(Canvas::Placing(TextFont, line, shown.place));
  }
  shown.place.smaller = canvas.Fit(placed, true);
  return shown;
}

}  // namespace platform
