#include "platform/label.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "platform/form.h"
#include "platform/frame_print.h"
#include "platform/text_render.h"

namespace platform {

void Label::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  FitToText();
}

void Label::SetFont(const Font& font) {
  font_ = font;
  FitToText();
}

void Label::SetFontSize(double points) {
  font_.Size = points;
  FitToText();
}

void Label::SetAutoSize(bool on) {
  auto_size_ = on;
  FitToText();
}

namespace {
std::vector<std::string> SplitParagraphs(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  out.push_back(line);
  return out;
}
}  // namespace

const std::vector<std::string>& Label::Lines() const {
  // Drawn at every frame, and at a larger scale in every part of the frame drawn: broken once.
  if (!broken_ || broken_->caption != caption_ || broken_->font != font_ ||
      broken_->width != Width || broken_->wrap != WordWrap) {
    broken_ = BrokenCaption{caption_, font_, Width, WordWrap, BreakIntoLines()};
    for (const std::string& line : broken_->lines) {
      broken_->widest = std::max(broken_->widest, MeasureText(font_, line));
    }
  }
  return broken_->lines;
}

int Label::Widest() const {
  Lines();
  return broken_->widest;
}

std::vector<std::string> Label::BreakIntoLines() const {
  const std::vector<std::string> paragraphs = SplitParagraphs(caption_);
  if (!WordWrap) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& p : paragraphs) {
    // Break at blanks; a word wider than the label stands on a line of its own.
    std::string line;
    std::size_t pos = 0;
    while (pos <= p.size()) {
      std::size_t end = p.find(' ', pos);
      if (end == std::string::npos) end = p.size();
      const std::string word = p.substr(pos, end - pos);
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && MeasureText(font_, candidate) > Width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

void Label::FitToText() {
  if (!auto_size_) return;
  const int line_height = LineHeight(font_);
  const std::vector<std::string> lines = Lines();
  if (!WordWrap) {
    Width = Widest();
  }
  Height = line_height * static_cast<int>(lines.size());
}

Rect Label::DrawnBox() const {
  Rect box{Left, Top, Width, Height};
  const auto* holder = dynamic_cast<const Control*>(Parent());
  if (!KeepInside || !holder) return box;
  box.x = std::max(0, std::min(box.x, holder->Width - box.w));
  box.y = std::max(0, std::min(box.y, holder->Height - box.h));
  return box;
}

void Label::Follow(const Label& before, int gap) {
  Left = before.Left + before.Width + gap;
  before_ = &before;
  attached_ = false;
}

void Label::Attach(const Label& before, int offset) {
  Left = before.Left + offset;
  before_ = &before;
  attached_ = true;
}

TextPlace Label::PlaceOfLine(int origin_x, int top) const {
  return TextPlace{origin_x + DrawnBox().x, top, Width, Align};
}

std::optional<int> Label::ShownLeft(const Canvas& canvas, int origin_x) const {
  if (!before_ || canvas.Scale().factor == 1.0) return std::nullopt;
  const Label& before = *before_;
  const std::string line = before.Lines().back();
  const std::string letters = line.substr(0, line.find_last_not_of(' ') + 1);
  TextPlace place = before.PlaceOfLine(origin_x, 0);
  place.shown_left = before.ShownLeft(canvas, origin_x);
  place.smaller = before.Smaller(canvas, origin_x);
  const int end = canvas.TextEnd(before.font_, line, place);
  // The design's distance from the last letter of that line to this label's text.
  const int distance =
      Canvas::TextLeft(MeasureText(font_, Lines().front()), PlaceOfLine(origin_x, 0)) -
      (Canvas::TextLeft(MeasureText(before.font_, line), before.PlaceOfLine(origin_x, 0)) +
       MeasureText(before.font_, letters));
  if (attached_ || distance >= 2 * MeasureText(font_, " ")) {
    return end + static_cast<int>(std::lround(distance * canvas.Scale().factor));
  }
  return end + LayOutShown(font_, " ", canvas.Scale().factor).blank;
}

namespace {
// How often labels were read with others: a text found before may have grown since.
std::uint64_t joins = 0;
}  // namespace

void Label::ReadWith(const Label& other) {
  // Where other's lines are one text with this one's through this one already, they stay so.
  for (const Label* label = &other; label != nullptr; label = label->read_with_) {
    if (label == this) return;
  }
  read_with_ = &other;
  ++joins;
}

const Label& Label::TextHead() const {
  const Label* head = this;
  while (head->read_with_) head = head->read_with_;
  return *head;
}

const std::vector<const Label*>& Label::OneText() const {
  const auto& controls = Owner().Controls();
  if (one_text_of_ != controls.size() || one_text_joins_ != joins) {
    const Label& head = TextHead();
    const auto same_text = [&head](const Label& other) {
      const Label& other_head = other.TextHead();
      if (&other_head == &head) return true;
      return head.Index() >= 0 && other_head.Index() >= 0 && other_head.Name() == head.Name();
    };
    one_text_ = {this};
    for (const auto& c : controls) {
      const auto* other = dynamic_cast<const Label*>(c.get());
      if (other && other != this && other->Parent() == Parent() && same_text(*other)) {
        one_text_.push_back(other);
      }
    }
    one_text_of_ = controls.size();
    one_text_joins_ = joins;
  }
  return one_text_;
}

std::uint64_t Label::FitPrint(int origin_x) const {
  const TextPlace place = PlaceOfLine(origin_x, 0);
  std::uint64_t print =
      MixPrint(std::hash<std::string>{}(caption_), std::hash<std::string>{}(font_.Name));
  for (const std::int64_t word :
       {std::bit_cast<std::int64_t>(font_.Size),
        std::int64_t{font_.Bold} * 4 + font_.Italic * 2 + WordWrap, std::int64_t{place.left},
        std::int64_t{place.width}, static_cast<std::int64_t>(place.align)}) {
    print = MixPrint(print, static_cast<std::uint64_t>(word));
  }
  return print;
}

int Label::Smaller(const Canvas& canvas, int origin_x) const {
  const double scale = canvas.Scale().factor;
  if (scale == 1.0) return 0;
  // The labels of the text that are shown; this one is measured even while it is hidden.
  const auto shown = [this](const Label* label) { return label == this || label->Visible(); };
  std::uint64_t print = std::bit_cast<std::uint64_t>(scale);
  for (const Label* label : OneText()) {
    if (shown(label)) print = MixPrint(print, label->FitPrint(origin_x));
  }
  if (print == fitted_for_) return fitted_;
  std::vector<PlacedLine> lines;
  for (const Label* label : OneText()) {
    if (!shown(label)) continue;
    const TextPlace place = label->PlaceOfLine(origin_x, 0);
    for (const std::string& line : label->Lines()) {
      lines.push_back(Canvas::Placing(label->font_, line, place));
    }
  }
  fitted_for_ = print;
  fitted_ = canvas.Fit(lines, false);
  return fitted_;
}

void Label::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const Rect box = DrawnBox();
  const int x = origin_x + box.x;
  const int y = origin_y + box.y;
  const Color ink = Enabled ? ForeColor : Rgb(128, 128, 128);
  const int line_height = LineHeight(font_);
  const auto print = [&] {
    int line_y = y;
    std::optional<int> shown_left = ShownLeft(canvas, origin_x);
    const int smaller = Smaller(canvas, origin_x);
    for (const std::string& line : Lines()) {
      TextPlace place = PlaceOfLine(origin_x, line_y);
      place.shown_left = shown_left;
      place.smaller = smaller;
      canvas.Text(font_, line, SmoothText, place, ink);
      line_y += line_height;
      shown_left.reset();
    }
  };
  {
    Canvas::ClipScope clip(canvas, Rect{x, y, Width, Height});
    if (!clip.Empty() && Back == BackStyle::Opaque) {
      canvas.Fill(Rect{x, y, Width, Height}, BackColor);
    }
    if (canvas.Scale().factor == 1.0) {
      if (!clip.Empty()) print();
      return;
    }
  }
  // At another scale the letters are drawn in the font of that size, which may reach a little
  // past the sides of the box the design measured (the label's container confines them); a line
  // longer than the box, which the design cuts at its sides, is cut there too, in its size. They
  // keep to its rows, give or take a line, so a part of the frame away from those has nothing
  // of the label to draw.
  constexpr int kFar = 1 << 14;
  const bool cut = Widest() > Width;
  const int rows = std::max(Height, line_height * static_cast<int>(Lines().size()));
  Canvas::ClipScope rows_only(canvas, Rect{cut ? x : -kFar, y - line_height, cut ? Width : 2 * kFar,
                                           rows + 2 * line_height});
  if (!rows_only.Empty()) print();
}

void Label::CopyFrom(const Label& other) {
  CopyBaseFrom(other);
  caption_ = other.caption_;
  font_ = other.font_;
  auto_size_ = other.auto_size_;
  WordWrap = other.WordWrap;
  Align = other.Align;
  Back = other.Back;
  ForeColor = other.ForeColor;
  BackColor = other.BackColor;
  SmoothText = other.SmoothText;
  KeepInside = other.KeepInside;
}

}  // namespace platform
