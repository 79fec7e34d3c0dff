#pragma once
// The short strokes that mark segment ends, points and a ray's second point, by direction class.
#include "kernel/direction_class.h"
#include "kernel/strokes.h"

namespace kernel {

// Half of a stroke across the direction: 4 pixels each way along its own dominant axis, 5 on
// the axes. t is the tangent of the direction angle.
Vector2 CrossHalf(DirectionClass direction, double t);

// Half of a stroke along the direction (a point's mark).
Vector2 AlongHalf(DirectionClass direction, double t);

// The extension of a segment beyond its first end.
Vector2 EndExtension(DirectionClass direction, double t);

}  // namespace kernel
