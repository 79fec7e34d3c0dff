#pragma once
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "platform/surface.h"

namespace kernel {

// Registers the ray from (x1, y1) through (x2, y2) in ObjectTable(index), whose Name1 and Name2
// the caller has set: both points, label (Label2) and direction angle. A new ray first has its
// second point pushed out to the frame inside the board's edges. Draws the ray in black to the
// surface's edge and, for a non-empty label, a cross-stroke at the second point and the label.
// With isNew it appends the ray's PointRecord. An index outside the table is refused.
void DrawRay(platform::Surface& surface, const std::string& kind, int index, int x1, int y1, int x2,
             int y2, const std::string& label, bool isNew);

// Keeps of the candidates a and b only those on the ray from origin through `through` (ahead of
// the origin, within a pixel of rounding beside its line); a survivor moves up into a. Nothing changes when a is absent.
void KeepPointsOnRay(const BoardPoint& origin, const BoardPoint& through, BoardPoint& a,
                     BoardPoint& b);

namespace detail {
// Writes the ray into object and draws it; pushOut moves the second point to the frame first.
void PutRay(platform::Surface& surface, ConstructionObject& object, std::string kind, BoardPoint p1,
            BoardPoint p2, std::string label, bool pushOut);
}  // namespace detail

}  // namespace kernel
