#pragma once
// The board-wide perpendicular that the perpendicular tools of every screen preview and draw.
#include "kernel/construction_records.h"
#include "kernel/vector2.h"

namespace kernel {

struct LineEnds {
  Vector2 First, Second;
};

// The perpendicular through `through` to a line of direction `angle`, across a board width x
// height: its ends at x = 0 and x = width, or at y = 0 and y = height where it is upright. A
// direction that is an axis within the rounding of a single-precision angle is that axis: its
// tangent would put the ends beyond any whole pixel, and the line would miss `through`.
LineEnds PerpendicularAcross(float angle, Vector2 through, double width, double height);

// The ends as the points of object, in whole pixels (halves to even).
void PlaceEnds(ConstructionObject& object, const LineEnds& ends);

}  // namespace kernel
