#include "tools/mediagen/help_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text_render.h"
#include "tools/mediagen/geometry.h"
#include "tools/mediagen/style.h"
#include "tools/mediagen/text_blocks.h"

namespace mediagen {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEdge = 6;  // lines end this far inside the figure

// Given elements in ink, what the pupil constructs in the accent colour, the loci that lead to it
// light and dashed.
enum class Ink { Given, Sought, Helper };

Color ColourOf(Ink ink) {
  switch (ink) {
    case Ink::Given:
      return kInk;
    case Ink::Sought:
      return kAccent;
    case Ink::Helper:
      break;
  }
  return kCardEdge;
}

Color NameColourOf(Ink ink) {
  return ink == Ink::Helper ? kSoftInk : ColourOf(ink);
}

Point Unit(Point from, Point to) {
  const double d = Distance(from, to);
  return {(to.x - from.x) / d, (to.y - from.y) / d};
}

// Draws in figure coordinates (0..kHelpFigureSize) and keeps the names it writes.
class Pen {
 public:
  Pen(Surface& s, double x, double y) : s_(s), x_(x), y_(y) {}

  void Segment(Point p, Point q, Ink ink) const {
    if (ink == Ink::Helper) {
      Stroke(s_, At(p), At(q), 1.4, ColourOf(ink), 4);
    } else {
      Stroke(s_, At(p), At(q), 2.2, ColourOf(ink));
    }
  }
  // The line through p and q across the figure.
  void Line(Point p, Point q, Ink ink) const {
    const auto [from, to] = Clip(p, q, true);
    Segment(from, to, ink);
  }
  void Line(Point p, Point q, const std::string& name, Point at, Ink ink) {
    Line(p, q, ink);
    Name(name, at, ink);
  }
  // The ray from p through q to the figure's edge.
  void Ray(Point p, Point q, Ink ink) const { Segment(p, Clip(p, q, false).second, ink); }
  void Circle(Point centre, double r, Ink ink) const {
    if (ink == Ink::Helper) {
      Arc(centre, r, 0, 2 * kPi, ink);
    } else {
      Ring(s_, At(centre), r, 2.2, ColourOf(ink));
    }
  }
  void Arc(Point centre, double r, double a0, double a1, Ink ink) const {
    if (ink != Ink::Helper) {
      mediagen::Arc(s_, At(centre), r, a0, a1, 2.2, ColourOf(ink));
      return;
    }
    // Dashed: short arcs of about 4 pixels with gaps between them.
    const double step = 4.0 / r;
    for (double a = a0; a < a1; a += 2 * step) {
      mediagen::Arc(s_, At(centre), r, a, std::min(a + step, a1), 1.4, ColourOf(ink));
    }
  }
  // A compass arc about centre through p.
  void CompassArc(Point centre, Point p, double half) const {
    const double at = Direction(centre, p);
    Arc(centre, Distance(centre, p), at - half, at + half, Ink::Helper);
  }
  // The angle at vertex from the direction to p counter-clockwise to the direction to q.
  void Angle(Point vertex, Point p, Point q, double r, Ink ink) const {
    double a0 = Direction(vertex, p);
    double a1 = Direction(vertex, q);
    if (a1 < a0) a1 += 2 * kPi;
    mediagen::Arc(s_, At(vertex), r, a0, a1, 1.6, ColourOf(ink));
  }
  void Dot(Point p, Ink ink) const { FillDisc(s_, At(p), 3, ColourOf(ink)); }
  // A point with its name, offset by (dx, dy) from it.
  void Dot(Point p, const std::string& name, double dx, double dy, Ink ink) {
    Dot(p, ink);
    Name(name, {p.x + dx, p.y + dy}, ink);
  }
  // A cross marks a given point, as on the screen's sketch.
  void Cross(Point p, Ink ink) const {
    Stroke(s_, At({p.x - 4, p.y}), At({p.x + 4, p.y}), 1.6, ColourOf(ink));
    Stroke(s_, At({p.x, p.y - 4}), At({p.x, p.y + 4}), 1.6, ColourOf(ink));
  }
  void Cross(Point p, const std::string& name, double dx, double dy, Ink ink) {
    Cross(p, ink);
    Name(name, {p.x + dx, p.y + dy}, ink);
  }

  // A point's name (upright) or an element's name (italic) centred at at.
  void Name(const std::string& text, Point at, Ink ink) {
    const bool point = std::isupper(static_cast<unsigned char>(text[0])) != 0;
    platform::Font font = RoleFont(Role::Label);
    font.Bold = point;
    font.Italic = !point;
    const Point c = At(at);
    MarkedText(s_, text, static_cast<int>(std::lround(c.x - MarkedTextWidth(text, font) / 2.0)),
               static_cast<int>(std::lround(c.y - platform::LineHeight(font) / 2.0)), font,
               NameColourOf(ink));
    names_.push_back(text);
  }
  // The name of a point, placed away from inside.
  void PointName(const std::string& text, Point p, Point inside, Ink ink) {
    const Point u = Unit(inside, p);
    Name(text, {p.x + u.x * 11, p.y + u.y * 11}, ink);
  }
  // The name of the segment pq, beside its middle on the side away from inside.
  void SideName(const std::string& text, Point p, Point q, Point inside, Ink ink) {
    const Point m = Between(p, q, 0.5);
    Point n = {-(q.y - p.y), q.x - p.x};
    const double d = std::hypot(n.x, n.y);
    n = {n.x / d, n.y / d};
    if ((inside.x - m.x) * n.x + (inside.y - m.y) * n.y > 0) n = {-n.x, -n.y};
    Name(text, {m.x + n.x * 9, m.y + n.y * 9}, ink);
  }
  // The name of an angle at vertex, inside it towards the middle direction.
  void AngleName(const std::string& text, Point vertex, Point p, Point q, double r, Ink ink) {
    double a0 = Direction(vertex, p);
    double a1 = Direction(vertex, q);
    if (a1 < a0) a1 += 2 * kPi;
    Name(text, Polar(vertex, r, (a0 + a1) / 2), ink);
  }

  std::vector<std::string> TakeNames() { return std::move(names_); }

 private:
  Point At(Point p) const { return {x_ + p.x, y_ + p.y}; }

  // The part of the line through p and q inside the figure; whole: both ways, else from p on.
  static std::pair<Point, Point> Clip(Point p, Point q, bool whole) {
    const double lo = kEdge;
    const double hi = kHelpFigureSize - kEdge;
    double t0 = whole ? -1e9 : 0;
    double t1 = 1e9;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double s[2] = {p.x, p.y};
    for (int i = 0; i < 2; ++i) {
      if (std::abs(d[i]) < 1e-9) continue;
      double a = (lo - s[i]) / d[i];
      double b = (hi - s[i]) / d[i];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    return {Between(p, q, t0), Between(p, q, t1)};
  }

  Surface& s_;
  double x_, y_;
  std::vector<std::string> names_;
};

// Where two lines meet: through p1, p2 and through q1, q2.
Point Meeting(Point p1, Point p2, Point q1, Point q2) {
  const double d = (p2.x - p1.x) * (q2.y - q1.y) - (p2.y - p1.y) * (q2.x - q1.x);
  const double t = ((q1.x - p1.x) * (q2.y - q1.y) - (q1.y - p1.y) * (q2.x - q1.x)) / d;
  return Between(p1, p2, t);
}

// Triangles: the side c = AB lies at the bottom, C above it. What is given ink, what the pupil
// constructs in the accent colour.
struct Triangle {
  Point a{22, 148}, b{154, 148}, c;
  Point Centroid() const { return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3}; }
  Point Midpoint() const { return Between(a, b, 0.5); }
};

void Vertices(Pen& pen, const Triangle& t) {
  const Point g = t.Centroid();
  pen.Dot(t.c, Ink::Sought);
  pen.PointName("A", t.a, g, Ink::Given);
  pen.PointName("B", t.b, g, Ink::Given);
  pen.PointName("C", t.c, g, Ink::Sought);
}

// The sides: c always given; a and b given or sought.
void Sides(Pen& pen, const Triangle& t, Ink a, Ink b, bool name_a, bool name_b) {
  const Point g = t.Centroid();
  pen.Segment(t.a, t.b, Ink::Given);
  pen.Segment(t.b, t.c, a);
  pen.Segment(t.c, t.a, b);
  // Left of the middle, where the midpoint S_c may stand.
  pen.Name("c", {Between(t.a, t.b, 0.3).x, t.a.y + 10}, Ink::Given);
  if (name_a) pen.SideName("a", t.b, t.c, g, a);
  if (name_b) pen.SideName("b", t.c, t.a, g, b);
}

void Alpha(Pen& pen, const Triangle& t) {
  pen.Angle(t.a, t.b, t.c, 20, Ink::Given);
  pen.AngleName("α", t.a, t.b, t.c, 29, Ink::Given);
}

// The parallel p to AB through C, and the height v_c that is its distance.
void HeightLocus(Pen& pen, const Triangle& t) {
  pen.Line(t.c, {t.c.x + 10, t.c.y}, "p", {kHelpFigureSize - 12, t.c.y - 9}, Ink::Helper);
  const Point foot = Foot(t.c, t.a, t.b);
  pen.Segment(t.c, foot, Ink::Given);
  pen.Name("v_c", {foot.x + 11, (foot.y + t.c.y) / 2}, Ink::Given);
}

// The midpoint S_c of AB and the median t_c from it to C, named on the side away from away.
void Median(Pen& pen, const Triangle& t, Point away) {
  const Point m = t.Midpoint();
  pen.Segment(m, t.c, Ink::Given);
  pen.Dot(m, "S_c", 4, 12, Ink::Given);
  pen.SideName("t_c", m, t.c, away, Ink::Given);
}

void TriangleFigure(Pen& pen, int type) {
  Triangle t;
  switch (type) {
    case 1:  // a, b, c: circles k(A, b) and l(B, a) meet at C
      t.c = {70, 42};
      pen.CompassArc(t.a, t.c, 0.28);
      pen.CompassArc(t.b, t.c, 0.22);
      pen.Name("k", Polar(t.a, Distance(t.a, t.c), Direction(t.a, t.c) + 0.33), Ink::Helper);
      pen.Name("l", Polar(t.b, Distance(t.b, t.c), Direction(t.b, t.c) - 0.28), Ink::Helper);
      Sides(pen, t, Ink::Given, Ink::Given, true, true);
      break;
    case 2:  // α, b, c: the ray AX at α and the circle l(A, b)
      t.c = {62, 52};
      pen.Ray(t.a, t.c, Ink::Helper);
      pen.Name("X", Polar(t.c, 28, Direction(t.a, t.c) - 0.25), Ink::Helper);
      pen.CompassArc(t.a, t.c, 0.3);
      pen.Name("l", Polar(t.a, Distance(t.a, t.c), Direction(t.a, t.c) - 0.36), Ink::Helper);
      Sides(pen, t, Ink::Sought, Ink::Given, false, true);
      Alpha(pen, t);
      break;
    case 3:  // α, β, c: the rays AX and BY
      t.c = {84, 46};
      pen.Ray(t.a, t.c, Ink::Helper);
      pen.Ray(t.b, t.c, Ink::Helper);
      pen.Name("X", Polar(t.c, 22, Direction(t.a, t.c) - 0.5), Ink::Helper);
      pen.Name("Y", Polar(t.c, 22, Direction(t.b, t.c) + 0.5), Ink::Helper);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Alpha(pen, t);
      pen.Angle(t.b, t.c, t.a, 20, Ink::Given);
      pen.AngleName("β", t.b, t.c, t.a, 29, Ink::Given);
      break;
    case 4:  // c, v_c, α: the parallel p and the ray AY
      t.c = {64, 62};
      HeightLocus(pen, t);
      pen.Ray(t.a, t.c, Ink::Helper);
      pen.Name("Y", Polar(t.c, 26, Direction(t.a, t.c) - 0.3), Ink::Helper);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Alpha(pen, t);
      break;
    case 5:  // a, c, t_c: circles k(S_c, t_c) and l(B, a)
      t.c = {112, 48};
      pen.CompassArc(t.Midpoint(), t.c, 0.3);
      pen.CompassArc(t.b, t.c, 0.3);
      pen.Name(
          "k",
          Polar(t.Midpoint(), Distance(t.Midpoint(), t.c), Direction(t.Midpoint(), t.c) + 0.36),
          Ink::Helper);
      pen.Name("l", Polar(t.b, Distance(t.b, t.c), Direction(t.b, t.c) - 0.36), Ink::Helper);
      Sides(pen, t, Ink::Given, Ink::Sought, true, false);
      Median(pen, t, t.b);
      break;
    case 6:  // c, t_c, α: the circle k(S_c, t_c) and the ray AY
      t.c = {60, 50};
      pen.CompassArc(t.Midpoint(), t.c, 0.3);
      pen.Name(
          "k",
          Polar(t.Midpoint(), Distance(t.Midpoint(), t.c), Direction(t.Midpoint(), t.c) + 0.36),
          Ink::Helper);
      pen.Ray(t.a, t.c, Ink::Helper);
      pen.Name("Y", Polar(t.c, 24, Direction(t.a, t.c) - 0.45), Ink::Helper);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Median(pen, t, t.b);
      Alpha(pen, t);
      break;
    case 7:  // a, c, v_c: the parallel p and the circle l(B, a)
      t.c = {66, 62};
      HeightLocus(pen, t);
      pen.CompassArc(t.b, t.c, 0.25);
      pen.Name("l", Polar(t.b, Distance(t.b, t.c), Direction(t.b, t.c) + 0.3), Ink::Helper);
      Sides(pen, t, Ink::Given, Ink::Sought, true, false);
      break;
    default:  // 8 - c, v_c, t_c: the parallel p and the circle l(S_c, t_c)
      t.c = {118, 62};
      HeightLocus(pen, t);
      pen.CompassArc(t.Midpoint(), t.c, 0.25);
      pen.Name(
          "l",
          Polar(t.Midpoint(), Distance(t.Midpoint(), t.c), Direction(t.Midpoint(), t.c) - 0.32),
          Ink::Helper);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Median(pen, t, t.b);
      break;
  }
  Vertices(pen, t);
}

// The angle β at B, given in the starting triangle ABC.
void Beta(Pen& pen, Point a, Point b, Point c) {
  pen.Angle(b, c, a, 18, Ink::Given);
  pen.AngleName("β", b, c, a, 27, Ink::Given);
}

// The sides a = AB and b = BC close the starting triangle ABC with the diagonal AC; the sides CD
// and DA come from the fourth vertex.
void QuadrilateralFigure(Pen& pen, int type) {
  const Point a{20, 150}, b{132, 150};
  Point c, d;
  Ink cd = Ink::Given, da = Ink::Given;
  if (type == 9) {  // a, b, β and c, d: triangle ABC, then D on circles about C and A
    c = {160, 48};
    d = {42, 60};
    pen.Segment(a, c, Ink::Helper);
    pen.CompassArc(c, d, 0.22);
    pen.CompassArc(a, d, 0.25);
    Beta(pen, a, b, c);
    pen.Name("c", {Between(c, d, 0.5).x, Between(c, d, 0.5).y - 10}, Ink::Given);
    pen.Name("d", {Between(d, a, 0.5).x - 10, Between(d, a, 0.5).y}, Ink::Given);
  } else if (type == 10) {  // a, b, e: triangle ABC, centre S of AC, D the image of B
    c = {164, 56};
    d = {a.x + c.x - b.x, a.y + c.y - b.y};
    cd = da = Ink::Sought;
    const Point s = Between(a, c, 0.5);
    pen.Ray(b, s, Ink::Helper);
    pen.Segment(a, c, Ink::Given);
    pen.Dot(s, "S", 1, -12, Ink::Sought);
    const Point e = Between(a, c, 0.3);
    pen.Name("e", {e.x - 2, e.y - 10}, Ink::Given);
  } else {  // 11 - a, b, β and c: triangle ABC, the parallel to AB through C, circle about C
    c = {118, 60};
    d = {48, 60};
    da = Ink::Sought;
    pen.Line(c, {c.x + 10, c.y}, Ink::Helper);
    pen.CompassArc(c, d, 0.3);
    Beta(pen, a, b, c);
    pen.Name("c", {Between(c, d, 0.5).x, c.y - 10}, Ink::Given);
  }
  pen.Segment(a, b, Ink::Given);
  pen.Segment(b, c, Ink::Given);
  pen.Segment(c, d, cd);
  pen.Segment(d, a, da);
  const Point middle{(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4};
  pen.SideName("a", a, b, middle, Ink::Given);
  pen.SideName("b", b, c, middle, Ink::Given);
  pen.Dot(d, Ink::Sought);
  pen.PointName("A", a, middle, Ink::Given);
  pen.PointName("B", b, middle, Ink::Given);
  pen.PointName("C", c, middle, Ink::Given);
  pen.PointName("D", d, middle, Ink::Sought);
}

// The circle and tangent types: given elements in ink, every construction step in order, the
// result in the accent colour.
void CircleFigure(Pen& pen, int type) {
  switch (type) {
    case 12: {  // A and line a: perpendicular b, foot B, midpoint C, circle k(C, |CA|)
      const Point a{96, 34}, b{96, 146};
      const Point c = Between(a, b, 0.5);
      pen.Line({0, 146}, {10, 146}, "a", {14, 136}, Ink::Given);
      pen.Line(a, b, "b", {88, 16}, Ink::Helper);
      pen.Circle(c, Distance(c, a), Ink::Sought);
      pen.Name("k", Polar(c, Distance(c, a) + 10, 2.4), Ink::Sought);
      pen.Cross(a, "A", 11, -8, Ink::Given);
      pen.Dot(b, "B", 10, 10, Ink::Helper);
      pen.Dot(c, "C", 10, -4, Ink::Sought);
      break;
    }
    case 13: {  // segment AB, line a: midpoint C, its perpendicular b meets a in D
      const Point d{92, 116};
      const double r = 52;
      const Point a = Polar(d, r, 2.3), b = Polar(d, r, 0.9);
      const Point c = Between(a, b, 0.5);
      pen.Line(d, Polar(d, 10, -0.12), "a", {164, 114}, Ink::Given);
      pen.Line(c, d, "b", {c.x - 16, c.y - 30}, Ink::Helper);
      pen.Circle(d, r, Ink::Sought);
      pen.Name("k", Polar(d, r + 9, 3.7), Ink::Sought);
      pen.Segment(a, b, Ink::Given);
      pen.Cross(a, "A", -10, -8, Ink::Given);
      pen.Cross(b, "B", 10, -8, Ink::Given);
      pen.Dot(c, "C", 10, 6, Ink::Helper);
      pen.Dot(d, "D", 4, 13, Ink::Sought);
      break;
    }
    case 14: {  // parallels a, b, A on b: perpendicular c, B on a, midpoint C, circle k
      const Point a{88, 140}, b{88, 44};
      const Point c = Between(a, b, 0.5);
      pen.Line({0, 44}, {10, 44}, "a", {14, 34}, Ink::Given);
      pen.Line({0, 140}, {10, 140}, "b", {14, 130}, Ink::Given);
      pen.Line(a, b, "c", {80, 160}, Ink::Helper);
      pen.Circle(c, Distance(c, a), Ink::Sought);
      pen.Name("k", Polar(c, Distance(c, a) + 10, 0.6), Ink::Sought);
      pen.Cross(a, "A", 11, 10, Ink::Given);
      pen.Dot(b, "B", 11, -10, Ink::Helper);
      pen.Dot(c, "C", 10, -4, Ink::Sought);
      break;
    }
    case 15: {  // lines a, b, A on a: perpendicular c meets b in B, circle k(B, |BA|)
      const Point a{88, 146};
      const Point b1{10, 40}, b2{170, 120};
      const Point b = Meeting(a, {a.x, 0}, b1, b2);
      pen.Line({0, 146}, {10, 146}, "a", {14, 136}, Ink::Given);
      pen.Line(b1, b2, "b", {160, 104}, Ink::Given);
      pen.Line(a, b, "c", {80, 16}, Ink::Helper);
      pen.Circle(b, Distance(b, a), Ink::Sought);
      pen.Name("k", Polar(b, Distance(b, a) + 10, 2.6), Ink::Sought);
      pen.Cross(a, "A", 11, 10, Ink::Given);
      pen.Dot(b, "B", 4, -14, Ink::Sought);
      break;
    }
    case 16: {  // AB, B on a: midpoint C, axis b, perpendicular c at B, they meet in D
      const Point b{96, 150}, d{96, 94};
      const double r = Distance(d, b);
      const Point a = Polar(d, r, 2.55);
      const Point c = Between(a, b, 0.5);
      pen.Line(b, {b.x + 10, b.y}, "a", {162, 140}, Ink::Given);
      pen.Line(c, d, "b", {158, 36}, Ink::Helper);
      pen.Line(b, d, "c", {104, 16}, Ink::Helper);
      pen.Circle(d, r, Ink::Sought);
      pen.Name("k", Polar(d, r + 9, -0.3), Ink::Sought);
      pen.Segment(a, b, Ink::Given);
      pen.Cross(a, "A", -10, -8, Ink::Given);
      pen.Cross(b, "B", 10, 10, Ink::Given);
      pen.Dot(c, "C", -11, 4, Ink::Helper);
      pen.Dot(d, "D", 10, -8, Ink::Sought);
      break;
    }
    case 17: {  // concentric k1, k2 about S, A on k1: line AS, B1, B2 on k2, midpoints S1, S2
      const Point s{84, 92}, a{160, 92};
      const double r1 = 76, r2 = 38;
      const Point b1{s.x + r2, s.y}, b2{s.x - r2, s.y};
      const Point s1 = Between(a, b1, 0.5), s2 = Between(a, b2, 0.5);
      pen.Circle(s, r1, Ink::Given);
      pen.Circle(s, r2, Ink::Given);
      pen.Name("k_1", Polar(s, r1 - 12, 2.3), Ink::Given);
      pen.Name("k_2", Polar(s, r2 - 11, 2.2), Ink::Given);
      pen.Line(a, s, Ink::Helper);
      pen.Circle(s1, Distance(s1, a), Ink::Sought);
      pen.Circle(s2, Distance(s2, a), Ink::Sought);
      pen.Name("l_1", Polar(s1, Distance(s1, a) + 9, -1.1), Ink::Sought);
      pen.Name("l_2", Polar(s2, Distance(s2, a) + 9, 4.4), Ink::Sought);
      pen.Dot(s, "S", 0, 12, Ink::Given);
      pen.Cross(a, "A", 6, -12, Ink::Given);
      for (auto [p, name] : {std::pair{b1, "B_1"}, {b2, "B_2"}}) {
        pen.Dot(p, name, 0, 12, Ink::Helper);
      }
      for (auto [p, name] : {std::pair{s1, "S_1"}, {s2, "S_2"}}) {
        pen.Dot(p, name, 0, -12, Ink::Sought);
      }
      break;
    }
    case 18:
    case 19: {  // circle k about S, line a: b through S, A1, A2 on k, tangents t1, t2
      const Point s{80, 96};
      const double r = 40;
      const Point a1{120, 16}, a2{176, 100};
      const double along = Direction(a1, a2);
      const double across = type == 18 ? along + kPi / 2 : along;
      const Point t1 = Polar(s, r, across), t2 = Polar(s, r, across + kPi);
      pen.Line(a1, a2, "a", {166, 58}, Ink::Given);
      pen.Circle(s, r, Ink::Given);
      pen.Name("k", Polar(s, r + 10, 3.5), Ink::Given);
      pen.Line(t1, t2, Ink::Helper);
      pen.Name("b", Polar(s, r + 30, across + kPi + 0.18), Ink::Helper);
      const double tangent = type == 18 ? along : along + kPi / 2;
      for (auto [p, point, line, side] :
           {std::tuple{t1, "A_1", "t_1", 1.0}, {t2, "A_2", "t_2", -1.0}}) {
        pen.Line(p, Polar(p, 10, tangent), Ink::Sought);
        pen.Dot(p, Ink::Sought);
        pen.Name(point, Polar(p, 12, across + (side > 0 ? 0.9 : kPi + 0.9)), Ink::Sought);
        pen.Name(line, Polar(p, 46, tangent + (side > 0 ? kPi : 0) + 0.22 * side), Ink::Sought);
      }
      pen.Dot(s, "S", -11, 4, Ink::Given);
      break;
    }
    default: {  // 20 - circle k about S, point A: midpoint B of SA, circle l, T1, T2, tangents
      const Point s{52, 96}, a{160, 96};
      const double r = 40;
      const Point b = Between(s, a, 0.5);
      const double d = Distance(s, a);
      const double at = std::acos(r / d);
      const Point t1 = Polar(s, r, at), t2 = Polar(s, r, -at);
      pen.Circle(s, r, Ink::Given);
      pen.Name("k", Polar(s, r + 10, 2.4), Ink::Given);
      pen.Segment(s, a, Ink::Given);
      pen.Circle(b, d / 2, Ink::Helper);
      pen.Name("l", Polar(b, d / 2 + 8, 0.9), Ink::Helper);
      pen.Line(a, t1, "t_1", {30, 22}, Ink::Sought);
      pen.Line(a, t2, "t_2", {30, 170}, Ink::Sought);
      pen.Dot(s, "S", -10, 8, Ink::Given);
      pen.Cross(a, "A", 2, 12, Ink::Given);
      pen.Dot(b, "B", 0, 12, Ink::Helper);
      pen.Dot(t1, "T_1", -2, -13, Ink::Sought);
      pen.Dot(t2, "T_2", -2, 13, Ink::Sought);
      break;
    }
  }
}

}  // namespace

std::vector<std::string> HelpFigure(Surface& s, int type, double x, double y) {
  const double size = kHelpFigureSize;
  FillRoundRect(s, x, y, size, size, 10, kWhite);
  StrokeRoundRect(s, x, y, size, size, 10, 1.5, kCardEdge);
  Pen pen(s, x, y);
  if (type <= 8) {
    TriangleFigure(pen, type);
  } else if (type <= 11) {
    QuadrilateralFigure(pen, type);
  } else {
    CircleFigure(pen, type);
  }
  return pen.TakeNames();
}

}  // namespace mediagen
