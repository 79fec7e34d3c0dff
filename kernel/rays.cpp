/*
 * Draws rays. DrawRay gets its entry from EntryToDraw, and PutRay fills the entry's fields and
 * strokes the ray. Only a new ray then appends a PointRecord, built from the entry after PutRay
 * has written it. The direction angle comes from the caller's points before any push-out, while
 * the stored second point is the pushed-out one.
 */
#include "kernel/rays.h"

#include <cmath>
#include <utility>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/frame_push_out.h"
#include "kernel/label_spot.h"
#include "kernel/marks.h"
#include "kernel/object_entry.h"

namespace kernel {

namespace {

// The stroke from the origin along the ray to the surface's edge.
void StrokeToEdge(platform::Surface& surface, BoardPoint p1, BoardPoint p2) {
  // A sloped ray ends where its line meets the left or right edge, chosen by which way x runs. For
  // example, p1 (100, 100) and p2 (200, 150) on a 640-wide surface give slope 0.5 and the end
  // (640, 370), which may lie past the top or bottom. A vertical ray ends at the top or bottom
  // edge, and two equal points draw nothing.
  const double w = surface.Width();
  const double h = surface.Height();
  const Vector2 origin = ToVector(p1);
  if (p2.X != p1.X) {
    const double s = static_cast<double>(p2.Y - p1.Y) / (p2.X - p1.X);
    if (p2.X > p1.X) {
      Stroke(surface, origin, {w, p1.Y + s * (w - p1.X)});
    } else {
      Stroke(surface, origin, {0.0, p1.Y - s * p1.X});
    }
  } else if (p2.Y < p1.Y) {
    Stroke(surface, origin, {origin.X, 0.0});
  } else if (p2.Y > p1.Y) {
    Stroke(surface, origin, {origin.X, h});
  }
}

}  // namespace

namespace detail {

void PutRay(platform::Surface& surface, ConstructionObject& object, std::string kind, BoardPoint p1,
            BoardPoint p2, std::string label, bool pushOut) {
  // The angle is taken before the push-out moves p2; the entry's previous angle is passed as the
  // third argument.
  object.Angle = DirectionAngle(p2.X - p1.X, p2.Y - p1.Y, object.Angle);
  if (pushOut) p2 = PushOutToFrame(p1, p2, surface.Width(), surface.Height());
  object.X1 = p1.X;
  object.Y1 = p1.Y;
  object.X2 = p2.X;
  object.Y2 = p2.Y;
  object.Label2 = std::move(label);
  object.Kind = std::move(kind);
  StrokeToEdge(surface, p1, p2);
  const auto direction = ClassOfDirection(object.Angle);
  // The cross-stroke needs both a label and a direction class, but the label is placed either way.
  if (!object.Label2.empty() && direction) {
    StrokeAcross(surface, p2, CrossHalf(*direction, std::tan(static_cast<double>(object.Angle))));
  }
  PlaceLabel(surface, ProposedLabelSpot(p2, object.Angle), 8, 5, object.Label2);
}

}  // namespace detail

void DrawRay(platform::Surface& surface, const std::string& kind, int index, int x1, int y1, int x2,
             int y2, const std::string& label, bool isNew) {
  ConstructionObject* entry = EntryToDraw(index, isNew);
  if (entry == nullptr) return;
  // isNew doubles as pushOut: only a new ray has its second point moved to the frame, and a redraw
  // keeps the stored one.
  detail::PutRay(surface, *entry, kind, {x1, y1}, {x2, y2}, label, isNew);
  // The record is read after PutRay, so it holds the stored, pushed-out points.
  if (isNew) AppendPointRecord(FramedLinePointsOf(*entry));
}

}  // namespace kernel
