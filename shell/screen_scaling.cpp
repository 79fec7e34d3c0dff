/*
 * Gives a screen its caption and window size, then moves, resizes and sets the fonts of its
 * controls, all by the factor ScaleFactor derives from the display's twips per pixel.
 */
#include "shell/screen_scaling.h"

#include <cmath>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/shapes.h"

namespace shell {

double ScaleFactor() {
  return platform::kTwipsPerPixel / 15.0;
}

void SizeScreen(platform::Form& frm, int width, int height) {
  frm.Caption = kScreenCaption;
  frm.Width = width;
  frm.Height = height;
}

void ScaleFormToScreen(platform::Form& frm) {
  const double f = ScaleFactor();
  // lround rounds halves away from zero: with f at 1.2, a width of 53 becomes 63.6 and then 64.
  const auto scaled = [f](int value) { return static_cast<int>(std::lround(value * f)); };
  for (const auto& control : frm.Controls()) {
    if (!dynamic_cast<const platform::LineShape*>(control.get())) {
      control->Move(scaled(control->Left), scaled(control->Top), scaled(control->Width),
                    scaled(control->Height));
    }
    // Line shapes are skipped by the move above, but a line that has a font still gets its size
    // set here.
    if (control->HasFont()) control->SetFontSize(10 * f);
  }
}

}  // namespace shell
