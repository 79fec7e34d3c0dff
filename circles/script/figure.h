#pragma once
// The construction as the script names it: the registered objects, their named points and the
// board they lie on. The screen takes it from the construction tables; tests lay one of their own.
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "kernel/snap.h"
#include "platform/surface.h"

namespace circles {

struct Figure {
  std::vector<kernel::ConstructionObject> Objects;  // entries 1, 2 ... of the object table
  std::vector<kernel::PointRecord> Points;          // entries 1, 2 ... of the named points
  const platform::Surface* Board = nullptr;         // the board (its size bounds the picks)

  // The construction tables as they stand, on this board.
  static Figure OfTables(const platform::Surface& board);

  // The point called `name`: the first point of the last object of that name, or the second
  // point of the last object whose second name it is (a segment's end), whichever came later;
  // NoPoint when there is none.
  kernel::BoardPoint Point(const std::string& name) const;
  // The last object of that name; null when there is none.
  const kernel::ConstructionObject* Named(const std::string& name) const;
  // The points a press or a release snaps to: the named points of every record but those of
  // straight objects, whose records hold where the line was pressed and where it meets the
  // board's frame, no points of the figure.
  std::vector<kernel::NamedPoint> SnapPoints() const;
  // The nearest of them within `reach` of the press or release, or the press itself.
  kernel::BoardPoint Snapped(kernel::BoardPoint at, double reach) const;
};

}  // namespace circles
