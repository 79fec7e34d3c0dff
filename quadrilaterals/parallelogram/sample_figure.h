#pragma once
// The sample parallelogram of the marking panel and the marking of its twelve elements:
// 1-4 the sides a = AB, b = BC, c = CD, d = DA; 5, 6 the diagonals e = AC, f = BD; 7-10 the
// angles alpha to delta at A to D; 11 epsilon and 12 omega between the diagonals.
#include <array>

#include "platform/surface.h"

namespace parallelogram {

inline constexpr int kElementCount = 12;

// Marked flags by element number; entry 0 is not used.
using ElementMarks = std::array<bool, kElementCount + 1>;

// Clears the sample and draws the plain figure: black sides and diagonals 2 pixels wide, the
// vertex letters, S, and the Greek letters of the angles.
void DrawSampleFigure(platform::Surface& sample);

// A press at (x, y): toggles the first element whose hit area holds the point (marked red with
// its letter, or black again with the letter wiped). Returns its number, or 0 for none.
int ToggleElement(platform::Surface& sample, ElementMarks& marks, double x, double y);

// A point inside an element's hit area (for scripted presses).
struct SamplePoint {
  int X = 0;
  int Y = 0;
};
SamplePoint PointOnElement(int element);

}  // namespace parallelogram
