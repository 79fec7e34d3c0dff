#pragma once
// A single-line box as the pupil sees it at a scale: where its caret stands and what its letters
// show, read from the box drawn with the keyboard and without it.
#include <vector>

#include "platform/font.h"
#include "platform/form.h"
#include "platform/rect.h"
#include "platform/scaling.h"
#include "platform/surface.h"
#include "platform/text_box.h"

namespace platform {

// 640 x 480, 800 x 600, 1024 x 768, 1280 x 800, 1920 x 1080 and 2560 x 1440: the scales 1, 1.25,
// 1.6, 1.667, 2 and 3.
std::vector<double> SchoolScales();

// A box as a screen has it: the setup screen's name box, or a value box of an exercise screen,
// which centres a value that fits and takes any number of digits.
struct BoxKind {
  const char* what;
  Rect place;
  Font font;
  Alignment align;
};
inline const BoxKind kNameBox{
    "the name box", {406, 413, 195, 20}, {"MS Sans Serif", 12}, Alignment::Left};
inline const BoxKind kValueBox{"a value box", {127, 120, 28, 19}, {}, Alignment::Center};

class KindForm : public Form {
 public:
  TextBox* box = nullptr;
  TextBox* other = nullptr;  // takes the keyboard, so that the box is drawn without its caret

  // The box made one of that kind, with the keyboard.
  void Set(const BoxKind& kind);

 protected:
  void FormLoad() override;
};

// The form of the boxes shown, its box made one of that kind, with the keyboard.
KindForm& ShowKindForm(const BoxKind& kind);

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

// The column of the box drawn alone at the scale where its right margin starts: the caret after a
// line that fills the room between the margins stands there, as at the design's scale.
int MarginColumn(const TextBox& box, double scale);

// Whether two pictures show the same pixels.
bool SamePixels(const Surface& a, const Surface& b);

// The whole caret shows inside the box: its first column (-1 with a failure where none shows).
int CaretInView(const SeenBox& seen);

// Letters of font show within two letters' room before the caret's first column, right of the
// box's frame and pad.
bool LettersBefore(const SeenBox& seen, int caret, const Font& font);

}  // namespace platform
