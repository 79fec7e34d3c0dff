#pragma once
// Registration of segments, rays, circles and points on the quadrilateral screens.
//
// Each procedure fills ObjectTable(index) and appends one record at PointTable(PointCount + 1).
// The caller first raises ObjectCount by one, writes the new entry's Name1 (and, for a segment or
// ray, Name2) and passes the new ObjectCount as index: the point record takes those names. The
// procedures check nothing, report nothing and never change ObjectCount or CurrentObject. An
// index outside 1..100 is refused (nothing is written or drawn); a full PointTable gets no record.
//
// Coordinates are board pixels, x to the right, y downwards. Angles are radians counter-clockwise
// as seen on the screen, in [0, 2 pi).
#include <string>

#include "kernel/board_point.h"
#include "platform/surface.h"

namespace quadrilaterals {

// Where a segment's end names are printed.
enum class NamePlacement {
  Table,     // at the offset of the name-placement table
  FreeSpot,  // moved from there to a white spot nearby (the general quadrilateral screen)
};

// Stores the segment (ends, value, midpoint, direction, kind), draws it in black in the board's
// current line width, prints name1 and name2 beside the ends in the board's font and colour
// (an empty name prints nothing) and appends the record of both ends under the entry's names.
// A segment whose ends coincide keeps the entry's previous Angle.
void RegisterSegment(platform::Surface& board, const std::string& kind, int index, int x1, int y1,
                     int x2, int y2, float value, const std::string& name1,
                     const std::string& name2, NamePlacement placement = NamePlacement::Table);

// Stores the ray from (x1, y1) through (x2, y2): its direction (from the points as passed), then
// the second point pulled back along the ray into the board's margins (15 pixels left and
// right, 10 at the top, 20 at the bottom). Draws nothing; the next redraw shows it.
void RegisterRay(const platform::Surface& board, const std::string& kind, int index, int x1, int y1,
                 int x2, int y2);

// Stores the circle of centre (xc, yc) whose radius is |xc - x2| and appends the centre's record
// under the circle's name. Draws nothing.
void RegisterCircle(const std::string& kind, int index, int xc, int yc, int x2);

// Stores the point (x, y) named name, draws a short tick across the line named by the first two
// characters of lineName (points of PointTable) and prints text beside it.
void RegisterPoint(platform::Surface& board, const std::string& kind, const std::string& name,
                   int index, int x, int y, const std::string& text, const std::string& lineName);

// The name-placement table: the row (1 to 12) that holds for a stored direction angle, and the
// offset of a name's top-left corner from its point for that row.
int NamePlacementRow(float angle);
kernel::BoardPoint NameOffset(int row);

}  // namespace quadrilaterals
