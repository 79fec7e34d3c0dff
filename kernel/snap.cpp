/*
 * Snaps a board position to a named point. NearestNamedPoint gathers up to three named points from
 * each PointRecord and passes them to NearestWithin, which scans them once and keeps the nearest
 * inside a square window.
 */
#include "kernel/snap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/construction_tables.h"

namespace kernel {

const NamedPoint* NearestWithin(std::span<const NamedPoint> points, double x, double y,
                                double window, std::string_view preferred) {
  const NamedPoint* nearest = nullptr;
  double nearestDistance = 0;
  for (const NamedPoint& p : points) {
    const double dx = p.Point.X - x;
    const double dy = p.Point.Y - y;
    // The test is a strict square: a point exactly window away in either axis is left out.
    if (std::abs(dx) >= window || std::abs(dy) >= window) continue;
    // Squared distances order the points the same way as distances do and need no square root.
    const double distance = dx * dx + dy * dy;
    // A later point displaces an equally near one only when it bears the preferred name and the
    // kept one does not; otherwise the first one stays.
    const bool preferredTie = !preferred.empty() && nearest != nullptr &&
                              distance == nearestDistance && p.Name == preferred &&
                              nearest->Name != preferred;
    if (nearest == nullptr || distance < nearestDistance || preferredTie) {
      nearest = &p;
      nearestDistance = distance;
    }
  }
  // The pointer points into points, so it is valid only while that storage lives.
  return nearest;
}

std::optional<NamedPoint> NearestNamedPoint(double x, double y, double window,
                                            int pointsPerRecord) {
  std::vector<NamedPoint> points;
  for (int i = 1; i <= PointCount; ++i) {
    const PointRecord& r = PointTable(i);
    const NamedPoint named[] = {
        {{r.X1, r.Y1}, r.Name1}, {{r.X2, r.Y2}, r.Name2}, {{r.X3, r.Y3}, r.Name3}};
    // For example, a record with FigurePoints 2 and a limit of 3 adds only its first two points;
    // the count is held to 0 to 3.
    const int count = std::clamp(std::min(pointsPerRecord, r.FigurePoints), 0, 3);
    points.insert(points.end(), named, named + count);
  }
  // The result is copied out because points is a local vector that ends with the call.
  const NamedPoint* nearest = NearestWithin(points, x, y, window);
  if (nearest == nullptr) return std::nullopt;
  return *nearest;
}

}  // namespace kernel
