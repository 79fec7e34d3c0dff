/*
 * Fills a circle's object entry, draws the circle, and puts its name at the first spot near its
 * top that lies inside the board; DrawCircle picks the entry and, with isNew, appends a point
 * record built from the filled entry.
 */
#include "kernel/circles.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "kernel/construction_tables.h"
#include "kernel/label_spot.h"
#include "kernel/object_entry.h"
#include "platform/numeric.h"

namespace kernel {

namespace {

// The point of the circle at 15k degrees clockwise from the bottom, moved 13 pixels up: k = 6
// is the rightmost point, 12 the topmost, 18 the leftmost.
BoardPoint NameCandidate(BoardPoint centre, int r, int k) {
  // Converts degrees to radians; with y down, sin gives x and cos gives y, so k = 0 is the bottom
  // point. For centre (100, 100), r = 50 and k = 6, this gives (150, 87).
  const double angle = 15.0 * k / (180.0 / 3.14159265358979);
  return {platform::RoundHalfEven(centre.X + r * std::sin(angle)),
          platform::RoundHalfEven(centre.Y + r * std::cos(angle)) - 13};
}

}  // namespace

namespace detail {

BoardPoint CircleNameSpot(int width, int height, BoardPoint centre, int r) {
  // The bounds are strict: a spot on the board's edge counts as outside.
  auto inside = [&](BoardPoint p) { return p.X > 0 && p.X < width && p.Y > 0 && p.Y < height; };
  for (int k = 11; k >= 6; --k) {
    const BoardPoint candidate = NameCandidate(centre, r, k);
    if (inside(candidate)) return candidate;
  }
  for (int k = 11; k <= 18; ++k) {
    const BoardPoint candidate = NameCandidate(centre, r, k);
    if (inside(candidate)) return candidate;
  }
  // When no candidate fits, the leftmost one is returned even though it lies off the board.
  return NameCandidate(centre, r, 18);
}

void PutCircle(platform::Surface& surface, ConstructionObject& object, std::string kind,
               BoardPoint centre, int xr) {
  const int r = std::abs(centre.X - xr);
  object.X1 = centre.X;
  object.Y1 = centre.Y;
  object.X2 = xr;
  object.Radius = static_cast<float>(r);
  object.Kind = std::move(kind);
  surface.Circle(centre.X, centre.Y, r);
  PlaceLabel(surface, CircleNameSpot(surface.Width(), surface.Height(), centre, r), 12, 8,
             object.Name1);
}

}  // namespace detail

void DrawCircle(platform::Surface& surface, const std::string& kind, int index, int xc, int yc,
                int xr, bool isNew) {
  ConstructionObject* entry = EntryToDraw(index, isNew);
  if (entry == nullptr) return;
  detail::PutCircle(surface, *entry, kind, {xc, yc}, xr);
  if (isNew) AppendPointRecord(NamedPointsOf(*entry, 1));
}

}  // namespace kernel
