#pragma once
// The fixed sketches of the nine task codes on which the pupil marks the given elements: every
// element with its flag number, strokes, labels and the area in which a click hits it.
#include <vector>

#include "workspace/sample_figure.h"

namespace circles {

// A line from (X1, Y1) to (X2, Y2), or a circle about (X1, Y1) of radius R.
struct Stroke {
  bool IsCircle = false;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int R = 0;
};

using SketchLabel = workspace::SampleText;

// Where a click (x, y) hits an element; x must lie in [XMin, XMax] for every kind.
//  Band:   within HalfWidth of the line Bounds, as workspace::InBand.
//  Box:    in the box Bounds, its edges included.
//  Circle: tested only when R^2 - (x - X1)^2 > 0 for the centre (X1, Y1) of Bounds; then y is
//          within 5 of the upper or lower point.
struct HitArea {
  enum class Kind { Band, Box, Circle };
  Kind Shape = Kind::Box;
  double XMin = 0, XMax = 0;
  workspace::SampleStroke Bounds;
  double HalfWidth = 0;
  int R = 0;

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
