/*
 * Builds the starting triangle as a ruler-and-compass construction. It registers the first side,
 * then two loci of the third vertex, a circle pair for "sss" or a ray and a circle for "sus", and
 * intersects them. On success it empties both construction tables and both boards, then registers
 * the triangle again as three plain sides. Every entry goes through NewEntry, which raises
 * ObjectCount before the registration procedures fill the entry.
 */
#include "quadrilaterals/common/start_triangle.h"

#include <cmath>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/redraw.h"
#include "platform/numeric.h"

namespace quadrilaterals {

namespace {

using kernel::BoardPoint;
using kernel::ConstructionObject;
using kernel::NoPoint;

constexpr double kPi = 3.14159265358979;
constexpr int kOriginX = 150;
constexpr int kOriginY = 210;
constexpr double kPixelsPerUnit = 8.0;
constexpr float kRayLength = 500.0f;
constexpr int kNoticeLeft = 15;

// A new entry at ObjectCount + 1 with the given names and no end labels.
int NewEntry(const std::string& name1, const std::string& name2) {
  // ObjectCount is raised first, as the registration procedures require, and the new count is
  // handed back as their index.
  ConstructionObject& o = kernel::ObjectTable(++kernel::ObjectCount);
  o.Name1 = name1;
  o.Name2 = name2;
  o.Label1.clear();
  o.Label2.clear();
  return kernel::ObjectCount;
}

BoardPoint Centre(const ConstructionObject& o) {
  return {o.X1, o.Y1};
}

float Length(BoardPoint p, BoardPoint q) {
  const double d = std::hypot(q.X - p.X, q.Y - p.Y);
  // The expression d / 80 * 100 / 10 equals d / 8, converting pixels back to units at 8 pixels a
  // unit; for example, 80 pixels gives 10.
  return static_cast<float>(d / 80.0 * 100.0 / 10.0);
}

void RegisterSide(platform::Surface& board, platform::Surface& hidden, BoardPoint from,
                  BoardPoint to, const std::string& name1, const std::string& name2,
                  const std::string& label1, const std::string& label2, NamePlacement placement) {
  const int n = NewEntry(name1, name2);
  kernel::ObjectTable(n).Label1 = label1;
  kernel::ObjectTable(n).Label2 = label2;
  RegisterSegment(board, kernel::ObjectKind::Segment, n, from.X, from.Y, to.X, to.Y,
                  Length(from, to), label1, label2, placement);
  kernel::RedrawConstruction(hidden, board);
}

}  // namespace

std::string VertexOf(const std::string& triangle, std::size_t k) {
  return k < triangle.size() ? triangle.substr(k, 1) : "";
}

bool BuildStartTriangle(platform::Surface& board, platform::Surface& hidden,
                        const StartTriangle& values, const std::string& thirdName,
                        NamePlacement placement) {
  const std::string v1 = VertexOf(values.Triangle, 0);
  const std::string v2 = VertexOf(values.Triangle, 1);
  const double a = values.A;
  const double b = values.B;
  const double c = values.C;
  // With a = 5, xb = 190. Circle l, centred at xb with right point xl, then has radius 8 * b.
  const int xb = platform::RoundHalfEven(kOriginX + kPixelsPerUnit * a);
  const int xl = platform::RoundHalfEven(kOriginX + kPixelsPerUnit * a + kPixelsPerUnit * b);

  int n = NewEntry(v1, v2);
  kernel::ObjectTable(n).Label1 = v1;
  kernel::ObjectTable(n).Label2 = v2;
  RegisterSegment(board, kernel::ObjectKind::Segment, n, kOriginX, kOriginY, xb, kOriginY,
                  static_cast<float>(a), v1, v2, placement);

  BoardPoint p = NoPoint;
  BoardPoint q = NoPoint;
  if (values.Theorem == "sus") {
    n = NewEntry(kernel::ObjectTable(n).Name2, "X");
    const float xs = static_cast<float>(kOriginX + kPixelsPerUnit * a);
    // The ray from V2 leaves at 180 - c degrees from the baseline direction, and the square root
    // always puts its far end above the baseline. For c = 90, xr = xs and yr = 210 - 500 = -290.
    // For c = 60, xr = xs - 250 and yr is about 210 - 433.
    const float xr = static_cast<float>(xs + kRayLength * std::cos((180.0 - c) * kPi / 180.0));
    const float yr =
        static_cast<float>(kOriginY - std::sqrt(static_cast<double>(kRayLength) * kRayLength -
                                                static_cast<double>(xr - xs) * (xr - xs)));
    // The ray starts at the rounded xb, while xr was computed from the unrounded xs.
    RegisterRay(board, kernel::ObjectKind::Ray, n, xb, kOriginY, platform::RoundHalfEven(xr),
                platform::RoundHalfEven(yr));
    n = NewEntry("l", "");
    RegisterCircle(kernel::ObjectKind::Circle, n, xb, kOriginY, xl);
    const ConstructionObject& ray = kernel::ObjectTable(n - 1);
    const ConstructionObject& circle = kernel::ObjectTable(n);
    // The third vertex is the point of circle l in the ray's stored direction.
    kernel::PolarPoint(Centre(circle), circle.Radius, ray.Angle, p, q);
  } else {
    n = NewEntry("k", "");
    RegisterCircle(kernel::ObjectKind::Circle, n, kOriginX, kOriginY,
                   platform::RoundHalfEven(kOriginX + kPixelsPerUnit * c));
    n = NewEntry("l", "");
    RegisterCircle(kernel::ObjectKind::Circle, n, xb, kOriginY, xl);
    const ConstructionObject& k = kernel::ObjectTable(n - 1);
    const ConstructionObject& l = kernel::ObjectTable(n);
    // Concentric circles are not intersected, so p stays NoPoint and the notice follows.
    if (Centre(k) != Centre(l)) {
      kernel::IntersectCircles(board, Centre(k), k.Radius, Centre(l), l.Radius, p, q);
    }
  }

  // The angle range is checked for both theorems, after the loci are registered, so a failure
  // leaves them on the board.
  if (p.X == NoPoint.X || p.Y == NoPoint.Y || c < 0 || c > 180) {
    board.CurrentX = kNoticeLeft;
    board.CurrentY = board.Height() / 2;
    board.Print(kNoTriangleNotice);
    return false;
  }
  // Of two intersection points, the one with the smaller y, the upper one on screen, is kept.
  if ((q.X != NoPoint.X || q.Y != NoPoint.Y) && p.Y > q.Y) p = q;

  // Both branches register exactly two entries after the first side, so it sits two below
  // ObjectCount. Its ends and names are copied out before the tables are reset.
  const ConstructionObject& side = kernel::ObjectTable(kernel::ObjectCount - 2);
  const BoardPoint p1{side.X1, side.Y1};
  const BoardPoint p2{side.X2, side.Y2};
  const std::string n1 = side.Name1;
  const std::string n2 = side.Name2;
  kernel::ObjectCount = 0;
  kernel::PointCount = 0;
  board.Cls();
  hidden.Cls();
  // Only the first side prints both vertex names; V2T prints only T and V1T prints none, so each
  // name appears once.
  RegisterSide(board, hidden, p1, p2, n1, n2, n1, n2, placement);
  RegisterSide(board, hidden, p2, p, n2, thirdName, "", thirdName, placement);
  RegisterSide(board, hidden, p1, p, n1, thirdName, "", "", placement);
  return true;
}

}  // namespace quadrilaterals
