#pragma once
// A press on the board snapped to the nearest named point of the construction.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kernel/board_point.h"

namespace kernel {

struct NamedPoint {
  BoardPoint Point;
  std::string Name;
};

// Of points, the one nearest to (x, y) among those strictly within `window` pixels of it in both
// axes; of equally near ones the one named `preferred`, else the first. Null when none is in reach.
const NamedPoint* NearestWithin(std::span<const NamedPoint> points, double x, double y,
                                double window, std::string_view preferred = {});

// Of the points of the figure in PointTable (of each record at most its first `pointsPerRecord`),
// the nearest within `window`, as NearestWithin takes it. None when no point lies within reach.
std::optional<NamedPoint> NearestNamedPoint(double x, double y, double window, int pointsPerRecord);

}  // namespace kernel
