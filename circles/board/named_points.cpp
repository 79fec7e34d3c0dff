/*
 * Walks the object table from entry 1 to ObjectCount and keeps overwriting p on each match, so the
 * last entry with that first name wins and an unmatched name leaves (0, 0).
 */
#include "circles/board/named_points.h"

#include <utility>

#include "kernel/construction_tables.h"

namespace circles {

kernel::BoardPoint FirstPointNamed(const std::string& name) {
  kernel::BoardPoint p{0, 0};
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = std::as_const(kernel::ObjectTable)(i);
    if (o.Name1 == name) p = {o.X1, o.Y1};
  }
  return p;
}

}  // namespace circles
