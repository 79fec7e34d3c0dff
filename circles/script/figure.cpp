#include "circles/script/figure.h"

#include <utility>

#include "kernel/construction_tables.h"

namespace circles {

Figure Figure::OfTables(const platform::Surface& board) {
  Figure figure;
  figure.Board = &board;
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
    if (o.Name1 == name) p = kernel::FirstPoint(o);
    if (o.Name2 == name) p = kernel::SecondPoint(o);
  }
  return p;
}

const kernel::ConstructionObject* Figure::Named(const std::string& name) const {
  const kernel::ConstructionObject* found = nullptr;
  for (const kernel::ConstructionObject& o : Objects) {
    if (!name.empty() && o.Name1 == name) found = &o;
  }
  return found;
}

}  // namespace circles
