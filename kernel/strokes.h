#pragma once
// Straight strokes of the construction, in black, with the surface's line width and style.
#include "kernel/board_point.h"
#include "kernel/vector2.h"
#include "platform/surface.h"

namespace kernel {

// A stroke between two points given in floating point; the surface gets them rounded.
void Stroke(platform::Surface& surface, Vector2 from, Vector2 to);

// The stroke from p - half to p + half.
void StrokeAcross(platform::Surface& surface, BoardPoint p, Vector2 half);

// The whole line through p1 and p2 from one edge of the surface to the other; vertical when the
// two have the same x.
void StrokeWholeLine(platform::Surface& surface, BoardPoint p1, BoardPoint p2);

}  // namespace kernel
