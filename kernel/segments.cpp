/*
 * Draws segments. DrawSegment gets its entry from EntryToDraw, and PutSegment stores the end
 * points, labels, value and tick flag, then derives the midpoint, its name and the direction
 * angle. The stroke is drawn only when draw is set. A new segment then appends a PointRecord of
 * three named points, read from the entry after the midpoint and its name are written. The ends'
 * names come from Name1 and Name2, which the caller sets beforehand.
 */
#include "kernel/segments.h"

#include <cmath>
#include <optional>
#include <utility>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/label_spot.h"
#include "kernel/marks.h"
#include "kernel/object_entry.h"
#include "platform/numeric.h"

namespace kernel {

namespace {

// The midpoint of a triangle's side is named after the opposite vertex.
std::optional<std::string> MidpointName(const std::string& a, const std::string& b) {
  auto joins = [&](const char* u, const char* v) {
    return (a == u && b == v) || (a == v && b == u);
  };
  // Any pair of ends other than these three gives no name.
  if (joins("A", "B")) return "Sc";
  if (joins("A", "C")) return "Sb";
  if (joins("B", "C")) return "Sa";
  return std::nullopt;
}

std::int32_t Halfway(std::int32_t from, std::int32_t to) {
  // to - from is halved in double, so an odd difference such as 0 to 5 gives 2.5 before
  // RoundHalfEven rounds it.
  return platform::RoundHalfEven(from + (to - from) / 2.0);
}

void DrawEndMarks(platform::Surface& surface, BoardPoint p1, BoardPoint p2, float angle) {
  const auto direction = ClassOfDirection(angle);
  // Without a direction class no marks are drawn, even when EndTicks is set.
  if (!direction) return;
  const double t = std::tan(static_cast<double>(angle));
  const Vector2 e = EndExtension(*direction, t);
  const Vector2 h = CrossHalf(*direction, t);
  // At p1 the mark runs between p1 + e and p1, at p2 between p2 and p2 - e; each end also gets a
  // cross-stroke of half-length h.
  Stroke(surface, {p1.X + e.X, p1.Y + e.Y}, ToVector(p1));
  Stroke(surface, ToVector(p2), {p2.X - e.X, p2.Y - e.Y});
  StrokeAcross(surface, p1, h);
  StrokeAcross(surface, p2, h);
}

}  // namespace

namespace detail {

void PutSegment(platform::Surface& surface, ConstructionObject& object, std::string kind,
                BoardPoint p1, BoardPoint p2, float value, std::string label1, std::string label2,
                bool endTicks, bool draw) {
  object.X1 = p1.X;
  object.Y1 = p1.Y;
  object.X2 = p2.X;
  object.Y2 = p2.Y;
  object.Label1 = std::move(label1);
  object.Label2 = std::move(label2);
  object.EndTicks = endTicks;
  object.Value = value;
  // Name3 is changed only for the three named pairs and otherwise keeps what it held.
  if (auto name = MidpointName(object.Name1, object.Name2)) object.Name3 = *name;
  object.X3 = Halfway(p1.X, p2.X);
  object.Y3 = Halfway(p1.Y, p2.Y);
  object.Angle = DirectionAngle(p2.X - p1.X, p2.Y - p1.Y, object.Angle);
  object.Kind = std::move(kind);
  // Everything above is written even when draw is false, so an undrawn segment still has a
  // midpoint and an angle for its record.
  if (!draw) return;
  Stroke(surface, ToVector(p1), ToVector(p2));
  if (object.EndTicks) DrawEndMarks(surface, p1, p2, object.Angle);
  PlaceLabel(surface, ProposedLabelSpot(p1, object.Angle), 12, 10, object.Label1);
  PlaceLabel(surface, ProposedLabelSpot(p2, object.Angle), 12, 10, object.Label2);
}

}  // namespace detail

void DrawSegment(platform::Surface& surface, const std::string& kind, int index, int x1, int y1,
                 int x2, int y2, float value, const std::string& label1, const std::string& label2,
                 bool endTicks, bool draw, bool isNew) {
  ConstructionObject* entry = EntryToDraw(index, isNew);
  if (entry == nullptr) return;
  detail::PutSegment(surface, *entry, kind, {x1, y1}, {x2, y2}, value, label1, label2, endTicks,
                     draw);
  // The record is built after PutSegment, so the midpoint and its name are already in the entry.
  if (isNew) AppendPointRecord(NamedPointsOf(*entry, 3));
}

}  // namespace kernel
