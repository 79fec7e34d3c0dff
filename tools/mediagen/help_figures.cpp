#include "tools/mediagen/help_figures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <tuple>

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

// Draws in figure coordinates (0..kHelpFigureSize) and hands every stroke and name to the
// figure's labels, which place the names clear of the strokes.
class Pen {
 public:
  Pen(Surface& s, double x, double y, FigureParts parts)
      : s_(s),
        x_(x),
        y_(y),
        unbroken_(parts == FigureParts::UnbrokenStrokes),
        labels_(At({0, 0}), At({kHelpFigureSize, kHelpFigureSize})) {}

  // The figure's frame: a rounded card with an edge of the width, inside the square.
  void Frame(double radius, double width) {
    const double size = kHelpFigureSize;
    FillRoundRect(s_, x_, y_, size, size, radius, kWhite);
    StrokeRoundRect(s_, x_, y_, size, size, radius, width, kCardEdge);
    // The edge's middle runs half its width inside the card.
    const double lo = width / 2, hi = size - width / 2, r = radius - width / 2;
    for (const auto& [p, q] : {std::pair<Point, Point>{{lo + r, lo}, {hi - r, lo}},
                               {{lo + r, hi}, {hi - r, hi}},
                               {{lo, lo + r}, {lo, hi - r}},
                               {{hi, lo + r}, {hi, hi - r}}}) {
      labels_.Segment(At(p), At(q), width);
    }
    const Point corners[] = {
        {hi - r, lo + r}, {lo + r, lo + r}, {lo + r, hi - r}, {hi - r, hi - r}};
    for (int i = 0; i < 4; ++i) {
      labels_.Arc(At(corners[i]), r, i * kPi / 2, (i + 1) * kPi / 2, width);
    }
  }

  void Segment(Point p, Point q, Ink ink) {
    const double width = ink == Ink::Helper ? 1.4 : 2.2;
    Stroke(s_, At(p), At(q), width, ColourOf(ink), ink == Ink::Helper && !unbroken_ ? 4 : 0);
    labels_.Segment(At(p), At(q), width);
  }
  // The line through p and q across the figure.
  void Line(Point p, Point q, Ink ink) {
    const auto [from, to] = Clip(p, q, true);
    Segment(from, to, ink);
  }
  // The line named on the side of near, beside the point of it nearest to near.
  void Line(Point p, Point q, const std::string& name, Point near, Ink ink) {
    Line(p, q, ink);
    const Point on = Foot(near, p, q);
    ElementName(name, on, Direction(on, near), ink);
  }
  // The ray from p through q to the figure's edge.
  void Ray(Point p, Point q, Ink ink) { Segment(p, Clip(p, q, false).second, ink); }
  void Circle(Point centre, double r, Ink ink) {
    if (ink == Ink::Helper) {
      Arc(centre, r, 0, 2 * kPi, ink);
    } else {
      Ring(s_, At(centre), r, 2.2, ColourOf(ink));
      labels_.Arc(At(centre), r, 0, 2 * kPi, 2.2);
    }
  }
  // The circle named beside its point in the direction, outside or inside it.
  void Circle(Point centre, double r, const std::string& name, double direction, bool outside,
              Ink ink) {
    Circle(centre, r, ink);
    ElementName(name, Polar(centre, r, direction), direction + (outside ? 0 : kPi), ink);
  }
  void Arc(Point centre, double r, double a0, double a1, Ink ink) {
    const double width = ink == Ink::Helper ? 1.4 : 2.2;
    labels_.Arc(At(centre), r, a0, a1, width);
    if (ink != Ink::Helper || unbroken_) {
      mediagen::Arc(s_, At(centre), r, a0, a1, width, ColourOf(ink));
      return;
    }
    // Dashed: short arcs of about 4 pixels with gaps between them.
    const double step = 4.0 / r;
    for (double a = a0; a < a1; a += 2 * step) {
      mediagen::Arc(s_, At(centre), r, a, std::min(a + step, a1), width, ColourOf(ink));
    }
  }
  // A compass arc about centre through p.
  void CompassArc(Point centre, Point p, double half) {
    const double at = Direction(centre, p);
    Arc(centre, Distance(centre, p), at - half, at + half, Ink::Helper);
  }
  // Named where it would lead on from its counter-clockwise end (way 1) or its other end (-1).
  void CompassArc(Point centre, Point p, double half, const std::string& name, int way) {
    CompassArc(centre, p, half);
    const double end = Direction(centre, p) + way * half;
    ElementName(name, Polar(centre, Distance(centre, p), end), end + way * kPi / 2, Ink::Helper);
  }
  // The angle at vertex from the direction to p counter-clockwise to the direction to q, named
  // inside it beyond its arc.
  void Angle(Point vertex, Point p, Point q, double r, const std::string& name, Ink ink) {
    double a0 = Direction(vertex, p);
    double a1 = Direction(vertex, q);
    if (a1 < a0) a1 += 2 * kPi;
    mediagen::Arc(s_, At(vertex), r, a0, a1, 1.6, ColourOf(ink));
    labels_.Arc(At(vertex), r, a0, a1, 1.6);
    ElementName(name, vertex, (a0 + a1) / 2, ink, r, (a1 - a0) / 2);
  }
  void Dot(Point p, Ink ink) {
    FillDisc(s_, At(p), 3, ColourOf(ink));
    labels_.Mark(At(p), 3);
  }
  void Dot(Point p, const std::string& name, Ink ink) {
    Dot(p, ink);
    PointName(name, p, ink);
  }
  // A cross marks a given point, as on the screen's sketch.
  void Cross(Point p, const std::string& name, Ink ink) {
    Stroke(s_, At({p.x - 4, p.y}), At({p.x + 4, p.y}), 1.6, ColourOf(ink));
    Stroke(s_, At({p.x, p.y - 4}), At({p.x, p.y + 4}), 1.6, ColourOf(ink));
    labels_.Mark(At(p), std::hypot(4, 0.8));
    PointName(name, p, ink);
  }

  // A point's name (upright), at the side of p that its lines leave free.
  void PointName(const std::string& text, Point p, Ink ink) {
    labels_.NamePoint(text, NameFont(text), NameColourOf(ink), At(p));
  }
  // An element's name (italic; a point's name upright) beside at, towards side first.
  void ElementName(const std::string& text, Point at, double side, Ink ink, double from = 0,
                   double spread = std::numbers::pi) {
    labels_.NameElement(text, NameFont(text), NameColourOf(ink), At(at), side, from, spread);
  }
  // The name of the segment pq, beside its middle on the side away from inside.
  void SideName(const std::string& text, Point p, Point q, Point inside, Ink ink) {
    const Point m = Between(p, q, 0.5);
    const double normal = Direction(p, q) + kPi / 2;
    const bool towards_inside = std::cos(Direction(m, inside) - normal) > 0;
    ElementName(text, m, normal + (towards_inside ? kPi : 0), ink);
  }

  std::vector<PlacedName> DrawNames() { return labels_.Draw(s_); }

 private:
  Point At(Point p) const { return {x_ + p.x, y_ + p.y}; }

  static platform::Font NameFont(const std::string& text) {
    const bool point = std::isupper(static_cast<unsigned char>(text[0])) != 0;
    platform::Font font = RoleFont(Role::Label);
    font.Bold = point;
    font.Italic = !point;
    return font;
  }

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
  bool unbroken_;
  FigureLabels labels_;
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
  pen.Dot(t.c, Ink::Sought);
  pen.PointName("A", t.a, Ink::Given);
  pen.PointName("B", t.b, Ink::Given);
  pen.PointName("C", t.c, Ink::Sought);
}

// The sides: c always given; a and b given or sought.
void Sides(Pen& pen, const Triangle& t, Ink a, Ink b, bool name_a, bool name_b) {
  const Point g = t.Centroid();
  pen.Segment(t.a, t.b, Ink::Given);
  pen.Segment(t.b, t.c, a);
  pen.Segment(t.c, t.a, b);
  // Left of the middle, where the midpoint S_c may stand.
  pen.ElementName("c", Between(t.a, t.b, 0.3), -kPi / 2, Ink::Given);
  if (name_a) pen.SideName("a", t.b, t.c, g, a);
  if (name_b) pen.SideName("b", t.c, t.a, g, b);
}

void Alpha(Pen& pen, const Triangle& t) {
  pen.Angle(t.a, t.b, t.c, 20, "α", Ink::Given);
}

// The parallel p to AB through C, and the height v_c that is its distance.
void HeightLocus(Pen& pen, const Triangle& t) {
  pen.Line(t.c, {t.c.x + 10, t.c.y}, "p", {kHelpFigureSize - 12, t.c.y - 9}, Ink::Helper);
  const Point foot = Foot(t.c, t.a, t.b);
  pen.Segment(t.c, foot, Ink::Given);
  pen.ElementName("v_c", Between(foot, t.c, 0.5), 0, Ink::Given);
}

// The midpoint S_c of AB and the median t_c from it to C, named on the side away from away.
void Median(Pen& pen, const Triangle& t, Point away) {
  const Point m = t.Midpoint();
  pen.Segment(m, t.c, Ink::Given);
  pen.Dot(m, "S_c", Ink::Given);
  pen.SideName("t_c", m, t.c, away, Ink::Given);
}

// A point named on the ray from p through q, a little beyond q, on its counter-clockwise side
// (way 1) or its other side (-1).
void RayPoint(Pen& pen, const std::string& name, Point p, Point q, double beyond, int way) {
  const double along = Direction(p, q);
  pen.ElementName(name, Polar(q, beyond, along), along + way * kPi / 2, Ink::Helper);
}

void TriangleFigure(Pen& pen, int type) {
  Triangle t;
  switch (type) {
    case 1:  // a, b, c: circles k(A, b) and l(B, a) meet at C
      t.c = {70, 42};
      pen.CompassArc(t.a, t.c, 0.28, "k", 1);
      pen.CompassArc(t.b, t.c, 0.22, "l", -1);
      Sides(pen, t, Ink::Given, Ink::Given, true, true);
      break;
    case 2:  // α, b, c: the ray AX at α and the circle l(A, b)
      t.c = {62, 52};
      pen.Ray(t.a, t.c, Ink::Helper);
      RayPoint(pen, "X", t.a, t.c, 27, -1);
      pen.CompassArc(t.a, t.c, 0.3, "l", -1);
      Sides(pen, t, Ink::Sought, Ink::Given, false, true);
      Alpha(pen, t);
      break;
    case 3:  // α, β, c: the rays AX and BY
      t.c = {84, 46};
      pen.Ray(t.a, t.c, Ink::Helper);
      pen.Ray(t.b, t.c, Ink::Helper);
      RayPoint(pen, "X", t.a, t.c, 20, -1);
      RayPoint(pen, "Y", t.b, t.c, 20, 1);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Alpha(pen, t);
      pen.Angle(t.b, t.c, t.a, 20, "β", Ink::Given);
      break;
    case 4:  // c, v_c, α: the parallel p and the ray AY
      t.c = {64, 62};
      HeightLocus(pen, t);
      pen.Ray(t.a, t.c, Ink::Helper);
      RayPoint(pen, "Y", t.a, t.c, 25, -1);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Alpha(pen, t);
      break;
    case 5:  // a, c, t_c: circles k(S_c, t_c) and l(B, a)
      t.c = {112, 48};
      pen.CompassArc(t.Midpoint(), t.c, 0.3, "k", 1);
      pen.CompassArc(t.b, t.c, 0.3, "l", -1);
      Sides(pen, t, Ink::Given, Ink::Sought, true, false);
      Median(pen, t, t.b);
      break;
    case 6:  // c, t_c, α: the circle k(S_c, t_c) and the ray AY
      t.c = {60, 50};
      pen.CompassArc(t.Midpoint(), t.c, 0.3, "k", 1);
      pen.Ray(t.a, t.c, Ink::Helper);
      RayPoint(pen, "Y", t.a, t.c, 23, -1);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Median(pen, t, t.b);
      Alpha(pen, t);
      break;
    case 7:  // a, c, v_c: the parallel p and the circle l(B, a)
      t.c = {66, 62};
      HeightLocus(pen, t);
      pen.CompassArc(t.b, t.c, 0.25, "l", 1);
      Sides(pen, t, Ink::Given, Ink::Sought, true, false);
      break;
    default:  // 8 - c, v_c, t_c: the parallel p and the circle l(S_c, t_c)
      t.c = {118, 62};
      HeightLocus(pen, t);
      pen.CompassArc(t.Midpoint(), t.c, 0.25, "l", -1);
      Sides(pen, t, Ink::Sought, Ink::Sought, false, false);
      Median(pen, t, t.b);
      break;
  }
  Vertices(pen, t);
}

// The angle β at B, given in the starting triangle ABC.
void Beta(Pen& pen, Point a, Point b, Point c) {
  pen.Angle(b, c, a, 18, "β", Ink::Given);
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
  } else if (type == 10) {  // a, b, e: triangle ABC, centre S of AC, D the image of B
    c = {164, 56};
    d = {a.x + c.x - b.x, a.y + c.y - b.y};
    cd = da = Ink::Sought;
    const Point s = Between(a, c, 0.5);
    pen.Ray(b, s, Ink::Helper);
    pen.Segment(a, c, Ink::Given);
    pen.Dot(s, "S", Ink::Sought);
    pen.SideName("e", a, Between(a, c, 0.6), b, Ink::Given);
  } else {  // 11 - a, b, β and c: triangle ABC, the parallel to AB through C, circle about C
    c = {118, 60};
    d = {48, 60};
    da = Ink::Sought;
    pen.Line(c, {c.x + 10, c.y}, Ink::Helper);
    pen.CompassArc(c, d, 0.3);
    Beta(pen, a, b, c);
  }
  pen.Segment(a, b, Ink::Given);
  pen.Segment(b, c, Ink::Given);
  pen.Segment(c, d, cd);
  pen.Segment(d, a, da);
  const Point middle{(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4};
  pen.SideName("a", a, b, middle, Ink::Given);
  pen.SideName("b", b, c, middle, Ink::Given);
  if (type != 10) pen.SideName("c", c, d, middle, Ink::Given);
  if (type == 9) pen.SideName("d", d, a, middle, Ink::Given);
  pen.Dot(d, Ink::Sought);
  pen.PointName("A", a, Ink::Given);
  pen.PointName("B", b, Ink::Given);
  pen.PointName("C", c, Ink::Given);
  pen.PointName("D", d, Ink::Sought);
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
      pen.Circle(c, Distance(c, a), "k", 2.4, true, Ink::Sought);
      pen.Cross(a, "A", Ink::Given);
      pen.Dot(b, "B", Ink::Helper);
      pen.Dot(c, "C", Ink::Sought);
      break;
    }
    case 13: {  // segment AB, line a: midpoint C, its perpendicular b meets a in D
      const Point d{92, 116};
      const double r = 52;
      const Point a = Polar(d, r, 2.3), b = Polar(d, r, 0.9);
      const Point c = Between(a, b, 0.5);
      pen.Line(d, Polar(d, 10, -0.12), "a", {164, 114}, Ink::Given);
      pen.Line(c, d, "b", {c.x - 16, c.y - 30}, Ink::Helper);
      pen.Circle(d, r, "k", 3.7, true, Ink::Sought);
      pen.Segment(a, b, Ink::Given);
      pen.Cross(a, "A", Ink::Given);
      pen.Cross(b, "B", Ink::Given);
      pen.Dot(c, "C", Ink::Helper);
      pen.Dot(d, "D", Ink::Sought);
      break;
    }
    case 14: {  // parallels a, b, A on b: perpendicular c, B on a, midpoint C, circle k
      const Point a{88, 140}, b{88, 44};
      const Point c = Between(a, b, 0.5);
      pen.Line({0, 44}, {10, 44}, "a", {14, 34}, Ink::Given);
      pen.Line({0, 140}, {10, 140}, "b", {14, 130}, Ink::Given);
      pen.Line(a, b, "c", {80, 160}, Ink::Helper);
      pen.Circle(c, Distance(c, a), "k", 0.6, true, Ink::Sought);
      pen.Cross(a, "A", Ink::Given);
      pen.Dot(b, "B", Ink::Helper);
      pen.Dot(c, "C", Ink::Sought);
      break;
    }
    case 15: {  // lines a, b, A on a: perpendicular c meets b in B, circle k(B, |BA|)
      const Point a{88, 146};
      const Point b1{10, 40}, b2{170, 120};
      const Point b = Meeting(a, {a.x, 0}, b1, b2);
      pen.Line({0, 146}, {10, 146}, "a", {14, 136}, Ink::Given);
      pen.Line(b1, b2, "b", {160, 104}, Ink::Given);
      pen.Line(a, b, "c", {80, 16}, Ink::Helper);
      pen.Circle(b, Distance(b, a), "k", 2.6, true, Ink::Sought);
      pen.Cross(a, "A", Ink::Given);
      pen.Dot(b, "B", Ink::Sought);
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
      pen.Circle(d, r, "k", -0.3, true, Ink::Sought);
      pen.Segment(a, b, Ink::Given);
      pen.Cross(a, "A", Ink::Given);
      pen.Cross(b, "B", Ink::Given);
      pen.Dot(c, "C", Ink::Helper);
      pen.Dot(d, "D", Ink::Sought);
      break;
    }
    case 17: {  // concentric k1, k2 about S, A on k1: line AS, B1, B2 on k2, midpoints S1, S2
      const Point s{84, 92}, a{160, 92};
      const double r1 = 76, r2 = 44;
      const Point b1{s.x + r2, s.y}, b2{s.x - r2, s.y};
      const Point s1 = Between(a, b1, 0.5), s2 = Between(a, b2, 0.5);
      pen.Circle(s, r1, "k_1", 2.3, false, Ink::Given);
      pen.Circle(s, r2, "k_2", 2.2, false, Ink::Given);
      pen.Line(a, s, Ink::Helper);
      pen.Circle(s1, Distance(s1, a), "l_1", -1.1, true, Ink::Sought);
      pen.Circle(s2, Distance(s2, a), "l_2", 4.4, true, Ink::Sought);
      pen.Dot(s, "S", Ink::Given);
      pen.Cross(a, "A", Ink::Given);
      pen.Dot(b1, "B_1", Ink::Helper);
      pen.Dot(b2, "B_2", Ink::Helper);
      pen.Dot(s1, "S_1", Ink::Sought);
      pen.Dot(s2, "S_2", Ink::Sought);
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
      pen.Circle(s, r, "k", 3.5, true, Ink::Given);
      pen.Line(t1, t2, "b", Polar(s, r + 30, across + kPi + 0.18), Ink::Helper);
      const double tangent = type == 18 ? along : along + kPi / 2;
      for (auto [p, point, line, side] :
           {std::tuple{t1, "A_1", "t_1", 1.0}, {t2, "A_2", "t_2", -1.0}}) {
        pen.Line(p, Polar(p, 10, tangent), line,
                 Polar(p, 46, tangent + (side > 0 ? kPi : 0) + 0.22 * side), Ink::Sought);
        pen.Dot(p, point, Ink::Sought);
      }
      pen.Dot(s, "S", Ink::Given);
      break;
    }
    default: {  // 20 - circle k about S, point A: midpoint B of SA, circle l, T1, T2, tangents
      const Point s{52, 96}, a{160, 96};
      const double r = 40;
      const Point b = Between(s, a, 0.5);
      const double d = Distance(s, a);
      const double at = std::acos(r / d);
      const Point t1 = Polar(s, r, at), t2 = Polar(s, r, -at);
      pen.Circle(s, r, "k", 2.4, true, Ink::Given);
      pen.Segment(s, a, Ink::Given);
      pen.Circle(b, d / 2, "l", 0.9, true, Ink::Helper);
      pen.Line(a, t1, "t_1", {30, 22}, Ink::Sought);
      pen.Line(a, t2, "t_2", {30, 170}, Ink::Sought);
      pen.Dot(s, "S", Ink::Given);
      pen.Cross(a, "A", Ink::Given);
      pen.Dot(b, "B", Ink::Helper);
      pen.Dot(t1, "T_1", Ink::Sought);
      pen.Dot(t2, "T_2", Ink::Sought);
      break;
    }
  }
}

}  // namespace

std::vector<PlacedName> HelpFigure(Surface& s, int type, double x, double y, FigureParts parts) {
  Pen pen(s, x, y, parts);
  pen.Frame(10, 1.5);
  if (type <= 8) {
    TriangleFigure(pen, type);
  } else if (type <= 11) {
    QuadrilateralFigure(pen, type);
  } else {
    CircleFigure(pen, type);
  }
  if (parts != FigureParts::Whole) return {};
  return pen.DrawNames();
}

}  // namespace mediagen
