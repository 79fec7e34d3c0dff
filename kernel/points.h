#pragma once
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "platform/surface.h"

namespace kernel {

// Registers the point (x, y) in ObjectTable(index) (kind, name, label, and lineName in Text) and
// draws it as a small black cross turned along the line it lies on: the PointRecord whose first
// two names are the first two characters of lineName, in either order (the first such record
// wins). A point on no known line gets an upright cross. Sets the surface's DrawWidth to 1 and
// prints label nearby. With isNew it appends the point's PointRecord. An index outside the
// table is refused.
void DrawPoint(platform::Surface& surface, const std::string& kind, const std::string& name,
               int index, int x, int y, const std::string& label, const std::string& lineName,
               bool isNew);

namespace detail {
// Writes the point into object and draws it; reads PointTable, writes no table.
void PutPoint(platform::Surface& surface, ConstructionObject& object, std::string kind,
              std::string name, BoardPoint p, std::string label, std::string lineName);
}  // namespace detail

}  // namespace kernel
