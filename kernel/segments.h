#pragma once
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "platform/surface.h"

namespace kernel {

// Registers the segment from (x1, y1) to (x2, y2) in ObjectTable(index), whose Name1 and Name2
// the caller has set: end points, labels, value, end marks, midpoint and its name ("Sc", "Sb",
// "Sa" for the ends A-B, A-C, B-C in either order), direction angle. With draw it draws the
// stroke in black (and the end marks) and prints both labels; with isNew it appends the
// segment's PointRecord (both ends and the midpoint). An index outside the table is refused.
void DrawSegment(platform::Surface& surface, const std::string& kind, int index, int x1, int y1,
                 int x2, int y2, float value, const std::string& label1, const std::string& label2,
                 bool endTicks, bool draw, bool isNew);

namespace detail {
// Writes the segment into object and draws it when draw is set; touches no table.
void PutSegment(platform::Surface& surface, ConstructionObject& object, std::string kind,
                BoardPoint p1, BoardPoint p2, float value, std::string label1, std::string label2,
                bool endTicks, bool draw);
}  // namespace detail

}  // namespace kernel
