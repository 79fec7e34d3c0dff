#pragma once
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "platform/surface.h"

namespace kernel {

// Registers the circle of centre (xc, yc) and radius |xc - xr| in ObjectTable(index), whose
// Name1 the caller has set (X1, Y1, X2, Radius, Kind). Draws it in the surface's ForeColor and
// prints Name1 just outside its upper right part, or upper left where that lies off the board.
// With isNew it appends a PointRecord of the centre under the circle's name. An index outside
// the table is refused.
void DrawCircle(platform::Surface& surface, const std::string& kind, int index, int xc, int yc,
                int xr, bool isNew);

namespace detail {
// Where the name of a circle is proposed on a width x height board: the first point inside the
// board, 13 pixels above the circle, from 15 degrees right of the top clockwise to the rightmost
// point, then from there over the top to the leftmost point, else above the leftmost point.
BoardPoint CircleNameSpot(int width, int height, BoardPoint centre, int r);
// Writes the circle into object and draws it; touches no table.
void PutCircle(platform::Surface& surface, ConstructionObject& object, std::string kind,
               BoardPoint centre, int xr);
}  // namespace detail

}  // namespace kernel
