#pragma once
// Line and circle shapes: outlines drawn above their container's picture, never into it (the
// rubber bands of the drawing board). They keep their coordinates while hidden.
#include "platform/control.h"

namespace platform {

enum class BorderStyle { Solid, Dot };

class LineShape : public Control {
 public:
  using Control::Control;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  BorderStyle Border = BorderStyle::Solid;
  Color BorderColor = kBlack;
  int BorderWidth = 1;
  bool TakesMouse() const override { return false; }
  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
};

// A circle inscribed in the control's box (diameter the smaller side, centred).
class CircleShape : public Control {
 public:
  using Control::Control;
  BorderStyle Border = BorderStyle::Solid;
  Color BorderColor = kBlack;
  int BorderWidth = 1;
  bool TakesMouse() const override { return false; }
  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
};

}  // namespace platform
