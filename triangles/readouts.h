#pragma once
// The board's live readouts and how the release reads them back. The board counts 8 pixels to
// the centimetre; directions are radians counter-clockwise on the screen, 0 up to 2 pi.
#include <optional>
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"

namespace triangles {

// A number rounded to whole, halves away from zero (the "#0" pattern).
std::string WholeNumber(double value);

// "N cm" for a length or radius of v pixels: cut to tenths of a centimetre, then rounded.
std::string LengthReadout(double pixels);

// The angle in degrees between the first side and a ray from anchor towards (dx, dy): measured
// counter-clockwise at the side's base point, clockwise at its far point (a side from A to C has
// its base at C). No value when the anchor is neither end of the side.
std::optional<double> RayAngle(const kernel::ConstructionObject& side,
                               const kernel::BoardPoint& anchor, double dx, double dy);

// The point of a reference line that a parallel is measured from (its second point for a side
// from A to C, else its first), and the line's reference direction.
kernel::BoardPoint ParallelAnchor(const kernel::ConstructionObject& reference);

// Degrees, 0 to 360, counter-clockwise from the reference direction to the direction from the
// reference's ParallelAnchor to point (0 for a point on the anchor itself).
double TurnFromReference(const kernel::ConstructionObject& reference,
                         const kernel::BoardPoint& point);

// "N cm" for the distance of point from the reference line, preceded by "-" when the point lies
// more than 180 degrees counter-clockwise from the reference direction.
std::string ParallelReadout(const kernel::ConstructionObject& reference,
                            const kernel::BoardPoint& point);

}  // namespace triangles
