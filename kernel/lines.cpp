/*
 * Registers and draws whole lines and perpendiculars. DrawLine and DrawPerpendicular take the
 * table entry, which is cleared except for its names when the object is new. PutLine or
 * PutPerpendicular then set the angle, points and kind, and draw the line with its label. For a
 * new object the PointRecord is built afterwards from the stored points. A new line saves its
 * drawn vector in DrawnDX and DrawnDY before the push-out, so DrawnDirection can still give it
 * later; a redraw stores the points exactly as passed.
 */
#include "kernel/lines.h"

#include <utility>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/direction_class.h"
#include "kernel/frame_push_out.h"
#include "kernel/label_spot.h"
#include "kernel/object_entry.h"
#include "kernel/strokes.h"

namespace kernel {

namespace {

void StorePoints(ConstructionObject& object, BoardPoint p1, BoardPoint p2) {
  object.X1 = p1.X;
  object.Y1 = p1.Y;
  object.X2 = p2.X;
  object.Y2 = p2.Y;
}

// A new line keeps the direction it is drawn in and has its second point pushed out to the
// frame; a redrawn one keeps both as they are stored.
BoardPoint SecondPointToStore(const platform::Surface& surface, ConstructionObject& object,
                              BoardPoint p1, BoardPoint p2, bool pushOut) {
  if (!pushOut) return p2;
  // Saved before PushOutToFrame, which can move p2 far along the line; a redraw returns early and
  // leaves the saved vector untouched.
  object.DrawnDX = static_cast<double>(p2.X) - p1.X;
  object.DrawnDY = static_cast<double>(p2.Y) - p1.Y;
  return PushOutToFrame(p1, p2, surface.Width(), surface.Height());
}

void DrawWholeLine(platform::Surface& surface, const ConstructionObject& object) {
  const BoardPoint p2{object.X2, object.Y2};
  StrokeWholeLine(surface, {object.X1, object.Y1}, p2);
  // The label is proposed beside the stored, framed second point and searched within 5 pixels, for
  // a text cell 8 wide.
  PlaceLabel(surface, ProposedLabelSpot(p2, object.Angle), 8, 5, object.Name1);
}

}  // namespace

Vector2 DrawnDirection(const ConstructionObject& object) {
  // A saved vector of exactly (0, 0) cannot be told from none, so it falls back to the stored
  // points.
  if (object.DrawnDX != 0.0 || object.DrawnDY != 0.0) return {object.DrawnDX, object.DrawnDY};
  return ToVector(SecondPoint(object)) - ToVector(FirstPoint(object));
}

namespace detail {

void PutLine(platform::Surface& surface, ConstructionObject& object, std::string kind,
             BoardPoint p1, BoardPoint p2, float value, bool pushOut) {
  // Taken from the points as passed, before the push-out.
  object.Angle = DirectionAngle(p2.X - p1.X, p2.Y - p1.Y, object.Angle);
  p2 = SecondPointToStore(surface, object, p1, p2, pushOut);
  StorePoints(object, p1, p2);
  object.Value = value;
  object.Kind = std::move(kind);
  DrawWholeLine(surface, object);
}

void PutPerpendicular(platform::Surface& surface, ConstructionObject& object, std::string kind,
                      BoardPoint p1, BoardPoint p2, bool pushOut) {
  p2 = SecondPointToStore(surface, object, p1, p2, pushOut);
  StorePoints(object, p1, p2);
  // Taken after the push-out, so the angle follows the stored points, including any small turn the
  // frame point makes.
  object.Angle = DirectionAngle(p2.X - p1.X, p2.Y - p1.Y, object.Angle);
  object.Kind = std::move(kind);
  DrawWholeLine(surface, object);
}

}  // namespace detail

void DrawLine(platform::Surface& surface, const std::string& kind, int index, int x1, int y1,
              int x2, int y2, float value, bool isNew) {
  ConstructionObject* entry = EntryToDraw(index, isNew);
  if (entry == nullptr) return;
  detail::PutLine(surface, *entry, kind, {x1, y1}, {x2, y2}, value, isNew);
  // Built after PutLine, so the record holds the pushed-out second point.
  if (isNew) AppendPointRecord(FramedLinePointsOf(*entry));
}

void DrawPerpendicular(platform::Surface& surface, const std::string& kind, int index, int x1,
                       int y1, int x2, int y2, bool isNew) {
  ConstructionObject* entry = EntryToDraw(index, isNew);
  if (entry == nullptr) return;
  detail::PutPerpendicular(surface, *entry, kind, {x1, y1}, {x2, y2}, isNew);
  if (isNew) AppendPointRecord(FramedLinePointsOf(*entry));
}

}  // namespace kernel
