#include "tools/mediagen/type_icons.h"

#include <cmath>
#include <numbers>

#include "tools/mediagen/geometry.h"

namespace mediagen {

namespace {

constexpr double kPi = std::numbers::pi;

struct Pen {
  Surface& s;
  Box b;
  Color ink;
  Color help;
  void Line(Point p, Point q) const { Stroke(s, p, q, b.W(0.06), ink); }
  void Helper(Point p, Point q) const { Stroke(s, p, q, b.W(0.04), help, b.W(0.1)); }
  void Dot(Point p) const { FillDisc(s, p, b.W(0.07), ink); }
  void Circle(Point centre, double r) const { Ring(s, centre, r, b.W(0.05), ink); }
  void HelperCircle(Point centre, double r) const { Ring(s, centre, r, b.W(0.035), help); }
  // An angle mark at p between the directions to q and r.
  void Angle(Point p, Point q, Point r) const {
    double a0 = Direction(p, q);
    double a1 = Direction(p, r);
    if (a1 < a0) std::swap(a0, a1);
    if (a1 - a0 > kPi) {
      a0 += 2 * kPi;
      std::swap(a0, a1);
    }
    Arc(s, p, b.size * 0.16, a0, a1, b.W(0.04), help);
  }
  // A compass arc about centre through p.
  void CompassArc(Point centre, Point p, double half) const {
    const double at = Direction(centre, p);
    Arc(s, centre, Distance(centre, p), at - half, at + half, b.W(0.035), help);
  }
  void Triangle(Point a, Point b2, Point c) const {
    Line(a, b2);
    Line(b2, c);
    Line(c, a);
  }
  void Quadrilateral(Point a, Point b2, Point c, Point d) const {
    Line(a, b2);
    Line(b2, c);
    Line(c, d);
    Line(d, a);
  }
};

void TriangleType(const Pen& pen, int type) {
  const Box& b = pen.b;
  const Point a = b(0.08, 0.82), c = b(0.92, 0.82), top = b(0.34, 0.18);
  pen.Triangle(a, c, top);
  const Point foot = Foot(top, a, c);
  const Point middle = Between(a, c, 0.5);
  switch (type) {
    case 1:  // three sides: two arcs meet at the third vertex
      pen.CompassArc(a, top, 0.35);
      pen.CompassArc(c, top, 0.25);
      break;
    case 2:  // two sides and the angle between them
      pen.Angle(a, c, top);
      pen.CompassArc(a, top, 0.3);
      break;
    case 3:  // a side and its two angles
      pen.Angle(a, c, top);
      pen.Angle(c, top, a);
      break;
    case 4:  // side, height, angle
      pen.Helper(top, foot);
      pen.Helper(b(0.0, 0.18), b(1.0, 0.18));
      pen.Angle(c, top, a);
      break;
    case 5:  // two sides and a median
      pen.Helper(top, middle);
      pen.CompassArc(middle, top, 0.3);
      pen.CompassArc(a, top, 0.3);
      break;
    case 6:  // side, median, angle
      pen.Helper(top, middle);
      pen.CompassArc(middle, top, 0.3);
      pen.Angle(c, top, a);
      break;
    case 7:  // two sides and a height
      pen.Helper(top, foot);
      pen.Helper(b(0.0, 0.18), b(1.0, 0.18));
      pen.CompassArc(a, top, 0.3);
      break;
    default:  // side, height, median
      pen.Helper(top, foot);
      pen.Helper(top, middle);
      pen.Helper(b(0.0, 0.18), b(1.0, 0.18));
      break;
  }
  for (Point p : {a, c, top}) pen.Dot(p);
}

void QuadrilateralType(const Pen& pen, int type) {
  const Box& b = pen.b;
  if (type == 9) {  // a start triangle, the fourth vertex by an arc
    const Point a = b(0.08, 0.85), c = b(0.9, 0.8), d = b(0.78, 0.2), e = b(0.22, 0.3);
    pen.Quadrilateral(a, c, d, e);
    pen.Helper(a, d);
    pen.CompassArc(a, e, 0.3);
    for (Point p : {a, c, d, e}) pen.Dot(p);
  } else if (type == 10) {  // the fourth vertex as the image in the centre of symmetry
    const Point a = b(0.05, 0.82), c = b(0.68, 0.82), d = b(0.95, 0.2), e = b(0.32, 0.2);
    pen.Quadrilateral(a, c, d, e);
    pen.Helper(a, d);
    pen.Helper(c, e);
    FillDisc(pen.s, Between(a, d, 0.5), b.W(0.08), pen.help);
    for (Point p : {a, c, d, e}) pen.Dot(p);
  } else {  // the fourth vertex on the parallel to the base
    const Point a = b(0.05, 0.82), c = b(0.95, 0.82), d = b(0.7, 0.3), e = b(0.3, 0.3);
    pen.Helper(b(0.0, 0.3), b(1.0, 0.3));
    pen.Quadrilateral(a, c, d, e);
    pen.CompassArc(c, d, 0.3);
    for (Point p : {a, c, d, e}) pen.Dot(p);
  }
}

void CircleType(const Pen& pen, int type) {
  const Box& b = pen.b;
  switch (type) {
    case 12: {  // through A, touching line a at the foot of the perpendicular from A
      const Point a = b(0.5, 0.12), foot = b(0.5, 0.88);
      pen.Line(b(0.0, 0.88), b(1.0, 0.88));
      pen.Helper(a, foot);
      pen.Circle(Between(a, foot, 0.5), Distance(a, foot) / 2);
      pen.Dot(a);
      break;
    }
    case 13: {  // through A and B, centre on line a
      const Point a = b(0.3, 0.2), c = b(0.78, 0.32), centre = b(0.5, 0.62);
      pen.Line(b(0.0, 0.62), b(1.0, 0.62));
      pen.Helper(Between(a, c, 0.5), centre);
      pen.Circle(centre, Distance(centre, a));
      pen.Dot(a);
      pen.Dot(c);
      FillDisc(pen.s, centre, b.W(0.06), pen.help);
      break;
    }
    case 14: {  // between two parallels, through A
      pen.Line(b(0.0, 0.12), b(1.0, 0.12));
      pen.Line(b(0.0, 0.88), b(1.0, 0.88));
      const Point centre = b(0.5, 0.5);
      pen.Helper(b(0.5, 0.12), b(0.5, 0.88));
      pen.Circle(centre, b.size * 0.38);
      pen.Dot(b(0.5 + 0.38 * std::cos(0.6), 0.5 - 0.38 * std::sin(0.6)));
      break;
    }
    case 15: {  // touching line b, centre on line a
      pen.Line(b(0.0, 0.9), b(1.0, 0.9));
      pen.Line(b(0.1, 0.0), b(0.75, 1.0));
      const Point centre = b(0.3 + 0.65 * 0.45, 0.45);
      const Point foot = Foot(centre, b(0.0, 0.9), b(1.0, 0.9));
      pen.Helper(centre, foot);
      pen.Circle(centre, Distance(centre, foot));
      break;
    }
    case 16: {  // through A, touching line a at B
      const Point bb = b(0.42, 0.9), a = b(0.82, 0.3);
      pen.Line(b(0.0, 0.9), b(1.0, 0.9));
      pen.Helper(bb, b(0.42, 0.0));
      const double r = Distance(a, bb) * Distance(a, bb) / (2 * (bb.y - a.y));
      pen.Circle({bb.x, bb.y - r}, r);
      pen.Dot(a);
      pen.Dot(bb);
      break;
    }
    default: {  // type 17: between two concentric circles, through A
      const Point centre = b(0.5, 0.5);
      pen.HelperCircle(centre, b.size * 0.2);
      pen.HelperCircle(centre, b.size * 0.48);
      const Point at = b(0.5 + 0.34, 0.5);
      pen.Circle(at, b.size * 0.14);
      pen.Dot(centre);
      break;
    }
  }
}

void TangentType(const Pen& pen, int type) {
  const Box& b = pen.b;
  const Point centre = b(0.42, 0.5);
  const double r = b.size * 0.27;
  pen.Circle(centre, r);
  FillDisc(pen.s, centre, pen.b.W(0.05), pen.ink);
  if (type == 18) {  // tangents parallel with line a
    pen.Helper(b(0.0, 0.98), b(1.0, 0.86));
    const double slope = -0.12;
    const double n = std::hypot(1.0, slope);
    for (int side : {-1, 1}) {
      const Point touch{centre.x - side * r * slope / n, centre.y - side * r / n};
      pen.Line({touch.x - b.size * 0.45, touch.y - slope * b.size * 0.45},
               {touch.x + b.size * 0.55, touch.y + slope * b.size * 0.55});
    }
  } else if (type == 19) {  // tangents perpendicular to line a
    pen.Helper(b(0.0, 0.95), b(1.0, 0.95));
    for (int side : {-1, 1}) {
      pen.Line({centre.x + side * r, b.y}, {centre.x + side * r, b.y + b.size * 0.95});
    }
  } else {  // tangents through A
    const Point a = b(0.97, 0.5);
    const double d = Distance(centre, a);
    const double spread = std::acos(r / d);
    for (int side : {-1, 1}) {
      const double at = side * spread;
      const Point touch{centre.x + r * std::cos(at), centre.y - r * std::sin(at)};
      const Point far{a.x + (touch.x - a.x) * 1.35, a.y + (touch.y - a.y) * 1.35};
      pen.Line(a, far);
    }
    pen.HelperCircle(Between(centre, a, 0.5), d / 2);
    pen.Dot(a);
  }
}

}  // namespace

void TypeIcon(Surface& s, int type, double x, double y, double size, Color c, Color help) {
  const Pen pen{s, Box{x, y, size}, c, help};
  if (type <= 8) {
    TriangleType(pen, type);
  } else if (type <= 11) {
    QuadrilateralType(pen, type);
  } else if (type <= 17) {
    CircleType(pen, type);
  } else {
    TangentType(pen, type);
  }
}

}  // namespace mediagen
