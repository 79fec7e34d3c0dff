#pragma once
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "kernel/vector2.h"
#include "platform/surface.h"

namespace kernel {

// Registers a whole line ("primka", "rovnobezka" or "kolmice") through (x1, y1) and (x2, y2) in
// ObjectTable(index), whose Name1 and Name2 the caller has set: direction angle (from the points
// as passed), both points, value and kind. A new line keeps the direction it is drawn in
// (DrawnDX, DrawnDY), then has its second point pushed out to the frame inside the board's
// edges; a redraw keeps that direction. Draws the line in black from edge to edge and prints
// Name1 near the second point. With isNew it appends the line's PointRecord. An index outside
// the table is refused.
void DrawLine(platform::Surface& surface, const std::string& kind, int index, int x1, int y1,
              int x2, int y2, float value, bool isNew);

// A perpendicular: as DrawLine, except that the direction angle is taken after the push-out and
// Value is left alone.
void DrawPerpendicular(platform::Surface& surface, const std::string& kind, int index, int x1,
                       int y1, int x2, int y2, bool isNew);

// The direction a line was drawn in, before its second point was pushed out to the frame; of
// any other object, and of a line with no drawn direction, the direction of its stored points.
Vector2 DrawnDirection(const ConstructionObject& object);

namespace detail {
// Write the line into object and draw it; pushOut moves the second point to the frame first.
void PutLine(platform::Surface& surface, ConstructionObject& object, std::string kind,
             BoardPoint p1, BoardPoint p2, float value, bool pushOut);
void PutPerpendicular(platform::Surface& surface, ConstructionObject& object, std::string kind,
                      BoardPoint p1, BoardPoint p2, bool pushOut);
}  // namespace detail

}  // namespace kernel
