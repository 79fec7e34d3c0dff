#include "platform/label.h"

#include <algorithm>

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

std::vector<std::string> Label::Lines() const {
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
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, MeasureText(font_, l));
    Width = widest;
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

void Label::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const Rect box = DrawnBox();
  const int x = origin_x + box.x;
  const int y = origin_y + box.y;
  Canvas::ClipScope clip(canvas, Rect{x, y, Width, Height});
  if (clip.Empty()) return;
  if (Back == BackStyle::Opaque) canvas.Fill(Rect{x, y, Width, Height}, BackColor);
  const Color ink = Enabled ? ForeColor : Rgb(128, 128, 128);
  const int line_height = LineHeight(font_);
  int line_y = y;
  for (const std::string& line : Lines()) {
    canvas.Text(font_, line, SmoothText, TextPlace{x, line_y, Width, Align}, ink);
    line_y += line_height;
  }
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
