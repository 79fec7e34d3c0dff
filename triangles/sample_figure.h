#pragma once
// The sample triangle of the marking panel and the marking of given elements on it.
#include "platform/surface.h"
#include "triangles/screen_kind.h"

namespace triangles {

// Clears the sample and draws the plain figure: black sides (and on the second screen heights
// and medians) 2 pixels wide, vertex letters and angle letters. Leaves the font at "Symbol".
void DrawSampleFigure(platform::Surface& sample, TriangleScreen screen);

// A press at (x, y) on the sample: toggles the first element whose region holds the point
// (marked red with its letter, or back to black with the letter wiped). Returns the element
// toggled, or -1 when the press hit none.
int ToggleGivenMark(platform::Surface& sample, TriangleScreen screen, GivenMarks& marks, double x,
                    double y);

// A point inside the region of an element (for scripted presses).
struct SamplePoint {
  int X = 0;
  int Y = 0;
};
SamplePoint PointOnElement(TriangleScreen screen, GivenElement element);

}  // namespace triangles
