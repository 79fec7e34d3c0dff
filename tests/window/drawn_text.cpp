#include "tests/window/drawn_text.h"

#include <cstddef>

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "platform/text_render.h"

namespace window_test {
namespace {

using platform::Color;

// How far past its box the letters of a control may be drawn at a scale, in its pixels.
constexpr int kReach = 48;

// The ground a line is drawn on: what its control fills under it, or a colour its ink is not.
Color GroundOf(const ShownText& line) {
  if (const auto* box = dynamic_cast<const platform::TextBox*>(line.control)) return box->BackColor;
  const auto& label = dynamic_cast<const platform::Label&>(*line.control);
  if (label.Back == platform::BackStyle::Opaque) return label.BackColor;
  return line.ink == platform::kWhite ? platform::kBlack : platform::kWhite;
}

// The columns of a mask that its letters ink.
std::vector<bool> InkedColumnsOf(const platform::TextMask& mask) {
  std::vector<bool> inked(static_cast<std::size_t>(mask.width), false);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] != 0) inked[x] = true;
    }
  }
  return inked;
}

// The first inked column at or after from, or -1.
int NextInked(const std::vector<bool>& inked, int from) {
  for (int x = std::max(from, 0); x < static_cast<int>(inked.size()); ++x) {
    if (inked[x]) return x;
  }
  return -1;
}

// True when the runs of laid, each set where the drawn ink goes on after the run before it, ink
// exactly the drawn columns.
bool InksAlike(const std::vector<bool>& drawn, const platform::ShownLine& laid, bool smooth) {
  const int end = static_cast<int>(drawn.size());
  int at = NextInked(drawn, 0);
  for (const platform::ShownRun& run : laid.runs) {
    const std::vector<bool> own =
        InkedColumnsOf(*platform::TextMaskOf(laid.font, run.text, smooth));
    const int first = NextInked(own, 0);
    if (first < 0) continue;
    if (at < 0) return false;
    const int x = at - first;
    int last = first;
    for (int c = first; c < static_cast<int>(own.size()); ++c) {
      if (own[c]) last = c;
    }
    for (int c = first; c <= last && x + c < end; ++c) {
      if (drawn[x + c] != own[c]) return false;
    }
    // What lies past the end is cut.
    if (x + last >= end) return true;
    at = NextInked(drawn, x + last + 1);
  }
  return at < 0;
}

// True when the control cuts the line at its box's sides, as a label does with a line longer
// than its box.
bool Cut(const ShownText& line) {
  const auto* label = dynamic_cast<const platform::Label*>(line.control);
  return label && platform::MeasureText(line.font, line.text) > label->Width;
}

}  // namespace

std::vector<ShownText> LinesOf(const platform::Control& c) {
  std::vector<ShownText> lines;
  int x = 0;
  int y = 0;
  c.ScreenOrigin(x, y);
  y += c.Owner().Top;
  const Color grey = platform::Rgb(128, 128, 128);
  if (const auto* label = dynamic_cast<const platform::Label*>(&c)) {
    const Color ink = label->Enabled ? label->ForeColor : grey;
    int top = y + label->DrawnBox().y - label->Top;
    for (const std::string& text : label->Lines()) {
      lines.push_back({&c, text, label->TextFont(), top, ink, false, label->SmoothText});
      top += platform::LineHeight(label->TextFont());
    }
  } else if (const auto* box = dynamic_cast<const platform::TextBox*>(&c)) {
    const int height = platform::LineHeight(box->TextFont);
    int top = y + (box->MultiLine ? 2 : (box->Height - height) / 2);
    const Color ink = box->Enabled ? box->ForeColor : grey;
    const std::string& typed = box->Text();
    std::string text;
    for (std::size_t i = 0; i <= typed.size(); ++i) {
      if (i < typed.size() && typed[i] == '\r') continue;
      if (i < typed.size() && (typed[i] != '\n' || !box->MultiLine)) {
        text += typed[i];
        continue;
      }
      lines.push_back({&c, text, box->TextFont, top, ink, true, true});
      text.clear();
      top += height;
    }
  }
  return lines;
}

InkedColumns DrawnColumns(const ShownText& line, double scale) {
  const platform::Scaling scaling{scale};
  const int top = scaling.Edge(line.design_top);
  const int height = scaling.Edge(line.design_top + platform::LineHeight(line.font)) - top;
  const Color ground = GroundOf(line);
  int x = 0;
  int y = 0;
  line.control->ScreenOrigin(x, y);
  const platform::Form& screen = line.control->Owner();
  // The letters drawn at the scale stay near the control's box.
  const int left = scaling.Edge(screen.Left + x) - kReach;
  platform::Surface band = platform::Surface::SingleScale(
      scaling.Edge(screen.Left + x + line.control->Width) + kReach - left, height, ground);
  platform::Canvas canvas(band, scale, left, top);
  const int origin_x = screen.Left + x - line.control->Left;
  const int origin_y = screen.Top + y - line.control->Top;
  // A text box's own frame and caret are no letters, and it cuts what reaches past it: its lines
  // are drawn without it.
  if (const auto* box = dynamic_cast<const platform::TextBox*>(line.control)) {
    box->DrawText(canvas, origin_x, origin_y);
  } else {
    line.control->Draw(canvas, origin_x, origin_y);
  }
  const int end =
      Cut(line) ? scaling.Edge(screen.Left + x + line.control->Width) : left + band.Width();
  InkedColumns ink{left, std::vector<bool>(static_cast<std::size_t>(end - left), false)};
  for (int row = 0; row < band.Height(); ++row) {
    for (int column = 0; column < end - left; ++column) {
      if (band.Point(column, row) != ground) ink.inked[column] = true;
    }
  }
  return ink;
}

std::vector<int> SizesDrawn(const ShownText& line, double scale) {
  const std::vector<bool> drawn = DrawnColumns(line, scale).inked;
  const double size = platform::LayOutShown(line.font, line.text, scale, line.typed).font.Size;
  std::vector<int> sizes;
  // Well past the fifth the screens may take off.
  for (int smaller = 0;; ++smaller) {
    const platform::ShownLine laid =
        platform::LayOutShown(line.font, line.text, scale, line.typed, 0, smaller);
    if (laid.font.Size < size * 0.7) break;
    if (InksAlike(drawn, laid, line.smooth)) sizes.push_back(smaller);
  }
  return sizes;
}

}  // namespace window_test
