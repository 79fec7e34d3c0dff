#pragma once
// The sketch of the quadrilateral in the marking panel, and the marking of the given elements on
// it: ten elements a, b, c, d (sides AB, BC, CD, DA), e, f (diagonals AC, BD) and the angles at
// A, B, C, D, each with its hit area.
#include <array>

#include "kernel/board_point.h"
#include "platform/surface.h"

namespace quadrilaterals {

inline constexpr int kElementCount = 10;
inline constexpr int kFirstAngle = 6;  // elements 6 to 9 are the angles
using GivenMarks = std::array<bool, kElementCount>;

// Where a press hits an element: an inclusive box, or (HalfWidth > 0) the band of the element's
// line strictly within HalfWidth of it vertically, between the inclusive x bounds Left and Right.
struct HitArea {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  double HalfWidth = 0;
};

struct SampleElement {
  kernel::BoardPoint From, To;  // the stroke of a side or diagonal; unused for an angle
  HitArea Hit;
  kernel::BoardPoint LabelAt;  // top-left corner of its letter
};

struct SampleFigure {
  std::array<kernel::BoardPoint, 4> Vertices;         // A, B, C, D
  std::array<kernel::BoardPoint, 4> VertexLabels;     // "A" .. "D"
  std::array<SampleElement, kElementCount> Elements;  // a .. f, alpha .. delta
};

const SampleFigure& GeneralSampleFigure();
const SampleFigure& TrapezoidSampleFigure();

// Clears the picture and draws the sketch: the four sides and both diagonals in black at width
// 2, the vertex letters and the Greek letters of the angles. Clears every mark.
void DrawSampleFigure(platform::Surface& picture, const SampleFigure& figure, GivenMarks& marks);

// The first element, in the order a .. delta, whose hit area holds (x, y); -1 for none.
int ElementAt(const SampleFigure& figure, double x, double y);

// Toggles the mark of the element at (x, y): a marked element is drawn red with its letter, an
// unmarked one black (a side's letter wiped out in white). False when nothing was hit.
bool ToggleElementAt(platform::Surface& picture, const SampleFigure& figure, GivenMarks& marks,
                     double x, double y);

}  // namespace quadrilaterals
