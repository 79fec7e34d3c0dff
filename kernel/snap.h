#pragma once
// A press on the board snapped to the nearest named point of the construction.
#include <optional>
#include <string>

#include "kernel/board_point.h"

namespace kernel {

struct NamedPoint {
  BoardPoint Point;
  std::string Name;
};

// Of the points of the figure in PointTable (of each record at most its first `pointsPerRecord`),
// the one nearest to (x, y) among those strictly within `window` pixels of it in both axes; of
// equally near ones the first in the table. None when no point lies within reach.
std::optional<NamedPoint> NearestNamedPoint(double x, double y, double window, int pointsPerRecord);

}  // namespace kernel
