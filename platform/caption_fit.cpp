/*
 * Decides whether a label's caption shows whole, and lists the visible captioned labels of a
 * screen whose captions do not. CutCaptions filters the screen's controls and hands each label to
 * CaptionFits, which measures its lines against the label's drawn box and the area of whatever
 * holds it.
 */
#include "platform/caption_fit.h"

#include <algorithm>

#include "platform/label.h"
#include "platform/text_render.h"

namespace platform {

namespace {

// The area in the container's pixels where the container shows its children.
Rect ContainerArea(const Label& label) {
  // A parent that is also a control bounds the label; any other parent falls back to the whole
  // screen.
  if (const auto* holder = dynamic_cast<const Control*>(label.Parent())) {
    return Rect{0, 0, holder->Width, holder->Height};
  }
  const Form& form = label.Owner();
  return Rect{0, 0, form.Width, form.Height};
}

bool Inside(int from, int to, int low, int high) {
  return from >= low && to <= high;
}

}  // namespace

bool CaptionFits(const Label& label) {
  const Rect area = ContainerArea(label);
  // A label wholly outside its container is not shown at all (rows of a list beyond its end).
  const Rect box = label.DrawnBox();
  const Rect shown = box.Intersect(area);
  if (shown.w == 0 || shown.h == 0) return true;
  const std::vector<std::string> lines = label.Lines();
  const int text_height = LineHeight(label.TextFont()) * static_cast<int>(lines.size());
  // Lines stack from the box's top, so three lines of 13 pixels need 39 and must end within the
  // container's height.
  if (text_height > box.h || !Inside(box.y, box.y + text_height, 0, area.h)) {
    return false;
  }
  for (const std::string& line : lines) {
    const int width = MeasureText(label.TextFont(), line);
    if (width > box.w) return false;
    int left = box.x;
    if (label.Align == Alignment::Center) left += (box.w - width) / 2;
    if (label.Align == Alignment::Right) left += box.w - width;
    if (!Inside(left, left + width, 0, area.w)) return false;
  }
  return true;
}

std::vector<std::string> CutCaptions(const Form& form) {
  std::vector<std::string> cut;
  for (const auto& control : form.Controls()) {
    const auto* label = dynamic_cast<const Label*>(control.get());
    if (!label || label->Caption().empty() || !label->ReallyVisible()) continue;
    if (CaptionFits(*label)) continue;
    std::string where = form.Caption + "/" + label->Name();
    if (label->Index() >= 0) where += "(" + std::to_string(label->Index()) + ")";
    cut.push_back(where + ": " + label->Caption());
  }
  return cut;
}

}  // namespace platform
