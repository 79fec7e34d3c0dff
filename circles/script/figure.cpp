/*
 * Builds a Figure from the construction tables and answers lookups on it: points and objects by
 * name, and the snap target of a press. Entries are copied when OfTables runs, so later changes to
 * the tables do not show in an existing Figure.
 */
#include "circles/script/figure.h"

#include <utility>

#include "kernel/construction_tables.h"

namespace circles {

Figure Figure::OfTables(const platform::Surface& board) {
  Figure figure;
  figure.Board = &board;
  // The tables start at 1, so Objects[0] holds entry 1.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    figure.Objects.push_back(std::as_const(kernel::ObjectTable)(i));
  }
  for (int i = 1; i <= kernel::PointCount; ++i) {
    figure.Points.push_back(std::as_const(kernel::PointTable)(i));
  }
  return figure;
}

kernel::BoardPoint Figure::Point(const std::string& name) const {
  kernel::BoardPoint p = kernel::NoPoint;
  if (name.empty()) return p;
  for (const kernel::ConstructionObject& o : Objects) {
    // Every object is scanned and a later match overwrites an earlier one. Within one object, a
    // matching second name overrides the first.
    if (o.Name1 == name) p = kernel::FirstPoint(o);
    if (o.Name2 == name) p = kernel::SecondPoint(o);
  }
  return p;
}

const kernel::ConstructionObject* Figure::Named(const std::string& name) const {
  const kernel::ConstructionObject* found = nullptr;
  for (const kernel::ConstructionObject& o : Objects) {
    // An empty name never matches.
    if (!name.empty() && o.Name1 == name) found = &o;
  }
  return found;
}

std::vector<kernel::NamedPoint> Figure::SnapPoints() const {
  namespace kind = kernel::ObjectKind;
  std::vector<kernel::NamedPoint> points;
  // Every record is registered with its object: record i belongs to object i.
  for (std::size_t i = 0; i < Points.size(); ++i) {
    // Records beyond the object count have no object to check, so their points are kept.
    if (i < Objects.size()) {
      const std::string& k = Objects[i].Kind;
      if (k == kind::Line || k == kind::Ray || k == kind::Perpendicular || k == kind::Parallel) {
        continue;
      }
    }
    const kernel::PointRecord& r = Points[i];
    for (const kernel::NamedPoint& p :
         {kernel::NamedPoint{{r.X1, r.Y1}, r.Name1}, kernel::NamedPoint{{r.X2, r.Y2}, r.Name2},
          kernel::NamedPoint{{r.X3, r.Y3}, r.Name3}}) {
      if (!p.Name.empty()) points.push_back(p);
    }
  }
  return points;
}

kernel::BoardPoint Figure::Snapped(kernel::BoardPoint at, double reach) const {
  const std::vector<kernel::NamedPoint> points = SnapPoints();
  const kernel::NamedPoint* nearest = kernel::NearestWithin(points, at.X, at.Y, reach);
  // With no snap point within reach, the press itself is returned.
  return nearest != nullptr ? nearest->Point : at;
}

}  // namespace circles
