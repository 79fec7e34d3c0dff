#pragma once
// Drawing a task's sketch on the sample picture and marking its elements as given.
#include <array>

#include "platform/surface.h"

namespace circles {

// ElementMarked(1) to ElementMarked(9); entry 0 is not used.
using ElementMarks = std::array<bool, 10>;

// Clears the sample, draws the sketch of the code in black 2 pixels wide with the labels it shows
// from the start, and clears the flags of its elements.
void DrawSampleFigure(platform::Surface& sample, int code, ElementMarks& marks);

// A click at (x, y): toggles the first element whose area holds it (every such element in a
// sketch that toggles every hit), redrawn red with its labels when marked, black when unmarked
// (labels shown only while marked are wiped in white). Returns how many elements it toggled.
int ToggleMarks(platform::Surface& sample, int code, ElementMarks& marks, double x, double y);

}  // namespace circles
