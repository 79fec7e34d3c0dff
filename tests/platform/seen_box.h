#pragma once
// A single-line box as the pupil sees it at a scale: where its caret stands and what its letters
// show, read from the box drawn with the keyboard and without it.
#include <vector>

#include "platform/font.h"
#include "platform/scaling.h"
#include "platform/surface.h"
#include "platform/text_box.h"

namespace platform {

// The screen shown at a scale while keys come, as the program shows it; at the design's after.
class ShownAtScale {
 public:
  explicit ShownAtScale(double scale) { SetShownScale(scale); }
  ~ShownAtScale() { SetShownScale(1); }
  ShownAtScale(const ShownAtScale&) = delete;
  ShownAtScale& operator=(const ShownAtScale&) = delete;
};

// The room a box's text keeps from its sides.
inline constexpr int kBoxPad = 2;

// The box drawn alone at the scale: its shown area, the box's own pixels.
Surface DrawnBox(const TextBox& box, double scale);

struct SeenBox {
  double scale = 1;
  std::vector<int> caret;  // the columns where the box with the keyboard differs from it without
  Surface letters;         // the box without the keyboard

  // Whether letters ink column x: below the box's frame, which runs along its top.
  bool Inked(int x) const;
};

// Draws box with the keyboard and then without it, which other takes meanwhile.
SeenBox SeenAt(TextBox& box, TextBox& other, double scale);

// The whole caret shows inside the box: its first column (-1 with a failure where none shows).
int CaretInView(const SeenBox& seen);

// Letters of font show within two letters' room before the caret's first column, right of the
// box's frame and pad.
bool LettersBefore(const SeenBox& seen, int caret, const Font& font);

}  // namespace platform
