/*
 * Redraws the board from ObjectTable. Each entry is sent by its Kind to the same Put routine its
 * drawing procedure uses, with the arguments read back from the entry's own fields, so a redraw
 * rewrites each entry with what it already holds. RedrawConstruction draws onto the hidden surface
 * and copies the result to the visible one in a single blit. ShiftConstruction first moves the
 * stored coordinates in both tables. Indices run from 1, and the counters are clamped to the
 * tables before any loop.
 */
#include "kernel/redraw.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "kernel/circles.h"
#include "kernel/construction_tables.h"
#include "kernel/lines.h"
#include "kernel/points.h"
#include "kernel/rays.h"
#include "kernel/segments.h"

namespace kernel {

namespace {

// Rewrites object from its stored fields and draws it, as its drawing procedure does for a
// registered object.
void RedrawObject(platform::Surface& surface, ConstructionObject& o) {
  const BoardPoint p1{o.X1, o.Y1};
  const BoardPoint p2{o.X2, o.Y2};
  // Only these seven kinds are drawn; any other Kind leaves its entry untouched. Segments are
  // always redrawn with draw set, and rays, lines and perpendiculars without push-out, so stored
  // points stay where they are. A parallel goes through PutLine with value 0 but keeps its
  // Parallel kind.
  if (o.Kind == ObjectKind::Point) {
    detail::PutPoint(surface, o, ObjectKind::Point, o.Name1, p1, o.Label1, o.Text);
  } else if (o.Kind == ObjectKind::Segment) {
    detail::PutSegment(surface, o, ObjectKind::Segment, p1, p2, o.Value, o.Label1, o.Label2,
                       o.EndTicks, true);
  } else if (o.Kind == ObjectKind::Ray) {
    detail::PutRay(surface, o, ObjectKind::Ray, p1, p2, o.Label2, false);
  } else if (o.Kind == ObjectKind::Line) {
    detail::PutLine(surface, o, ObjectKind::Line, p1, p2, o.Value, false);
  } else if (o.Kind == ObjectKind::Circle) {
    detail::PutCircle(surface, o, ObjectKind::Circle, p1, o.X2);
  } else if (o.Kind == ObjectKind::Perpendicular) {
    detail::PutPerpendicular(surface, o, ObjectKind::Perpendicular, p1, p2, false);
  } else if (o.Kind == ObjectKind::Parallel) {
    detail::PutLine(surface, o, ObjectKind::Parallel, p1, p2, 0.0f, false);
  }
}

// Counters beyond the tables' bounds reach no further than the tables.
int ObjectsInUse() {
  // A negative count gives 0, so nothing is drawn, and a count above kLastIndex stops at
  // kLastIndex.
  return std::clamp(ObjectCount, 0, ObjectTable.kLastIndex);
}
int PointRecordsInUse() {
  return std::clamp(PointCount, 0, PointTable.kLastIndex);
}

}  // namespace

void RedrawConstruction(platform::Surface& hidenPic, platform::Surface& pic) {
  // The hidden surface is cleared first so that objects no longer in the table leave no trace; pic
  // receives only the finished picture.
  hidenPic.Cls();
  const int count = ObjectsInUse();
  for (int i = 1; i <= count; ++i) RedrawObject(hidenPic, ObjectTable(i));
  pic.BitBlt(0, 0, hidenPic.Width(), hidenPic.Height(), hidenPic, 0, 0);
}

void ShiftConstruction(platform::Surface& hidenPic, platform::Surface& pic, int dx, int dy) {
  const int objects = ObjectsInUse();
  for (int i = 1; i <= objects; ++i) {
    ConstructionObject& o = ObjectTable(i);
    // All four coordinate pairs move, whether or not the kind uses them. The point records move as
    // well, so snapping follows the shifted figure.
    for (std::int32_t* x : {&o.X1, &o.X2, &o.X3, &o.X4}) *x += dx;
    for (std::int32_t* y : {&o.Y1, &o.Y2, &o.Y3, &o.Y4}) *y += dy;
  }
  const int records = PointRecordsInUse();
  for (int i = 1; i <= records; ++i) {
    PointRecord& r = PointTable(i);
    for (std::int32_t* x : {&r.X1, &r.X2, &r.X3}) *x += dx;
    for (std::int32_t* y : {&r.Y1, &r.Y2, &r.Y3}) *y += dy;
  }
  RedrawConstruction(hidenPic, pic);
}

// The object is taken by value, so the Put routine rewrites only this copy and leaves any table
// entry it came from as it was.
void DrawObjectOnly(platform::Surface& surface, ConstructionObject object) {
  RedrawObject(surface, object);
}

}  // namespace kernel
