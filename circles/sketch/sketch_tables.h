#pragma once
// The fixed sketches of the nine task codes on which the pupil marks the given elements: every
// element with its flag number, strokes, labels and the area in which a click hits it.
#include <vector>

namespace circles {

// A line from (X1, Y1) to (X2, Y2), or a circle about (X1, Y1) of radius R.
struct Stroke {
  bool IsCircle = false;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int R = 0;
};

struct SketchLabel {
  const char* Text;
  int X = 0, Y = 0;  // top left corner of the text
};

// Where a click (X, Y) hits an element; X must lie in [XMin, XMax] for every kind.
//  Line:   Y - 4 < y(X) < Y + 4, y the height of the line through (X1, Y1) and (X2, Y2).
//  Circle: tested only when R^2 - (X - X1)^2 > 0; then Y is within 5 of the upper or lower point.
//  Box:    YMin < Y < YMax, or YMin <= Y <= YMax when the edges belong to it.
struct HitArea {
  enum class Kind { Line, Circle, Box };
  Kind Shape = Kind::Box;
  double XMin = 0, XMax = 0;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, R = 0;
  double YMin = 0, YMax = 0;
  bool EdgesBelong = false;

  bool Holds(double x, double y) const;
};

struct SketchElement {
  int Flag = 0;  // the ElementMarked number
  std::vector<Stroke> Strokes;
  std::vector<SketchLabel> Labels;
  bool LabelOnlyWhileMarked = false;  // wiped in white when unmarked
  HitArea Hit;
};

struct Sketch {
  std::vector<Stroke> Decoration;       // strokes that are no element (a centre cross)
  std::vector<SketchElement> Elements;  // in the order a click tests them
  bool TogglesEveryHit = false;         // a click toggles every element it hits, not the first
};

// The sketch of code 1 to 9; an empty sketch for any other code.
const Sketch& SketchOf(int code);

}  // namespace circles
