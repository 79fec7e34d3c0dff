/*
 * Reads a text box as drawn at a scale. DrawnBox draws the box alone onto a white surface the size
 * of its scaled area. SeenAt draws it once with the keyboard and once after other takes it; the
 * columns where the two drawings differ are kept as the caret, and the drawing without the
 * keyboard is kept as the letters. CaretInView, LettersBefore and MarginColumn then read columns
 * from that result, using the same Scaling as the drawing.
 */
#include "tests/platform/seen_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/text_render.h"
#include "tests/platform/screen_sizes.h"

namespace platform {

// Each scale comes from ScaleOf, so it matches the placement the frame really gets at that size.
std::vector<double> SchoolScales() {
  std::vector<double> scales;
  for (const auto [width, height] :
       {ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1280, 800},
        ScreenSize{1920, 1080}, ScreenSize{2560, 1440}}) {
    scales.push_back(ScaleOf(width, height));
  }
  return scales;
}

void KindForm::Set(const BoxKind& kind) {
  box->Move(kind.place.x, kind.place.y, kind.place.w, kind.place.h);
  box->TextFont = kind.font;
  box->Align = kind.align;
  // Focus is given last, so the box holds the keyboard when a test draws it.
  box->SetFocus();
}

void KindForm::FormLoad() {
  box = &Add<TextBox>("Box");
  other = &Add<TextBox>("Other");
  other->Move(20, 20, 100, 20);
}

KindForm& ShowKindForm(const BoxKind& kind) {
  KindForm& form = App().FormOf<KindForm>();
  form.Show();
  form.Set(kind);
  return form;
}

Surface DrawnBox(const TextBox& box, double scale) {
  // The surface is only as large as the box's scaled area, so its pixels are the box's alone.
  const Rect area = Scaling{scale}.Area(Rect{box.Left, box.Top, box.Width, box.Height});
  Surface s = Surface::SingleScale(area.w, area.h, kWhite);
  Canvas canvas(s, scale, area.x, area.y);
  box.Draw(canvas, 0, 0);
  return s;
}

bool SeenBox::Inked(int x) const {
  // The frame takes the box's first row of the design; the letters start further down.
  for (int y = Scaling{scale}.Edge(kBoxPad); y < letters.Height(); ++y) {
    if (letters.Point(x, y) != kWhite) return true;
  }
  return false;
}

// Scans column by column and records a column once, at its first differing row, so caret comes out
// in ascending order.
SeenBox SeenAt(TextBox& box, TextBox& other, double scale) {
  SeenBox seen{scale, {}, Surface(1, 1, kWhite)};
  const Surface with = DrawnBox(box, scale);
  other.SetFocus();
  seen.letters = DrawnBox(box, scale);
  // Focus goes back to the box, so later drawings show its caret again.
  box.SetFocus();
  for (int x = 0; x < with.Width(); ++x) {
    for (int y = 0; y < with.Height(); ++y) {
      if (with.Point(x, y) == seen.letters.Point(x, y)) continue;
      seen.caret.push_back(x);
      break;
    }
  }
  return seen;
}

// Both edges are scaled from design coordinates and then subtracted, so rounding matches where the
// box lies on screen; at scale 1 a box 195 wide gives 193.
int MarginColumn(const TextBox& box, double scale) {
  const Scaling scaling{scale};
  return scaling.Edge(box.Left + box.Width - kBoxPad) - scaling.Edge(box.Left);
}

bool SamePixels(const Surface& a, const Surface& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

// A fully shown caret is as many columns wide as a one-pixel pen at that scale.
int CaretInView(const SeenBox& seen) {
  EXPECT_EQ(static_cast<int>(seen.caret.size()), Scaling{seen.scale}.Pen(1))
      << "the caret is not all shown";
  return seen.caret.empty() ? -1 : seen.caret.front();
}

bool LettersBefore(const SeenBox& seen, int caret, const Font& font) {
  const Scaling scaling{seen.scale};
  // Letters are looked for from two widths of "m" before the caret, but never left of the scaled
  // pad.
  const int near = caret - scaling.Edge(2 * MeasureText(font, "m"));
  for (int x = std::max(near, scaling.Edge(kBoxPad)); x < caret; ++x) {
    if (seen.Inked(x)) return true;
  }
  return false;
}

}  // namespace platform
