#include "kernel/snap.h"

#include <algorithm>
#include <cmath>

#include "kernel/construction_tables.h"

namespace kernel {

std::optional<NamedPoint> NearestNamedPoint(double x, double y, double window,
                                            int pointsPerRecord) {
  std::optional<NamedPoint> nearest;
  double nearestDistance = 0;
  for (int i = 1; i <= PointCount; ++i) {
    const PointRecord& r = PointTable(i);
    const NamedPoint points[] = {
        {{r.X1, r.Y1}, r.Name1}, {{r.X2, r.Y2}, r.Name2}, {{r.X3, r.Y3}, r.Name3}};
    const int count = std::clamp(std::min(pointsPerRecord, r.FigurePoints), 0, 3);
    for (int k = 0; k < count; ++k) {
      const NamedPoint& p = points[k];
      const double dx = p.Point.X - x;
      const double dy = p.Point.Y - y;
      if (std::abs(dx) >= window || std::abs(dy) >= window) continue;
      const double distance = std::hypot(dx, dy);
      if (!nearest || distance < nearestDistance) {
        nearest = p;
        nearestDistance = distance;
      }
    }
  }
  return nearest;
}

}  // namespace kernel
