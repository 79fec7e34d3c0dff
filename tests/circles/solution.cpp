#include "tests/circles/solution.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "circles/script/figure.h"

namespace circles_test {

namespace {

using kernel::BoardPoint;
using kernel::ConstructionObject;

// How far a result may lie from exact: the board works in whole pixels, and the intersection of
// two lines lands up to a pixel and a fifth further from the first line's first point than exact
// in either coordinate, so a centre found there may stand 1.7 pixels off and a circle about it
// through one point pass about 3.5 pixels beside another.
constexpr double kSlack = 4;

struct Circle {
  double X, Y, R;
};

Circle CircleOf(const ConstructionObject& o) {
  return {double(o.X1), double(o.Y1), std::abs(double(o.X2) - o.X1)};
}

double Distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double Distance(BoardPoint p, const Circle& c) {
  return Distance(p.X, p.Y, c.X, c.Y);
}

// The distance of a point from the straight object's line.
double FromLine(double x, double y, const ConstructionObject& line) {
  const double dx = line.X2 - line.X1, dy = line.Y2 - line.Y1;
  return std::abs(dy * (x - line.X1) - dx * (y - line.Y1)) / std::hypot(dx, dy);
}

double FromLine(BoardPoint p, const ConstructionObject& line) {
  return FromLine(p.X, p.Y, line);
}

// The sine and the cosine of the angle between two straight objects.
double Sine(const ConstructionObject& l, const ConstructionObject& m) {
  const double ax = l.X2 - l.X1, ay = l.Y2 - l.Y1, bx = m.X2 - m.X1, by = m.Y2 - m.Y1;
  return std::abs(ax * by - ay * bx) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

double Cosine(const ConstructionObject& l, const ConstructionObject& m) {
  const double ax = l.X2 - l.X1, ay = l.Y2 - l.Y1, bx = m.X2 - m.X1, by = m.Y2 - m.Y1;
  return std::abs(ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

class Judgement {
 public:
  explicit Judgement(const circles::Figure& figure) : figure_(figure) {}

  const ConstructionObject* Object(const char* name) {
    const ConstructionObject* o = figure_.Named(name);
    if (o == nullptr) Fail(std::string("no ") + name);
    return o;
  }
  bool Point(const char* name, BoardPoint& p) {
    p = figure_.Point(name);
    if (p == kernel::NoPoint) Fail(std::string("no point ") + name);
    return p != kernel::NoPoint;
  }
  void Expect(bool holds, const std::string& what) {
    if (!holds) Fail(what);
  }
  // The value is the expected one but for the board's rounding.
  void Near(double value, double expected, const std::string& what) {
    if (std::abs(value - expected) <= kSlack) return;
    std::ostringstream text;
    text.precision(4);
    text << what << " (" << value << ", not " << expected << ")";
    Fail(text.str());
  }
  std::string Text() const { return out_.str(); }

 private:
  void Fail(const std::string& what) { out_ << what << "; "; }

  const circles::Figure& figure_;
  std::ostringstream out_;
};

// Codes 01 and 02: two tangents to k, parallel (01) or perpendicular (02) to a, on either side.
void ParallelTangents(Judgement& j, bool perpendicular) {
  const ConstructionObject* k = j.Object("k");
  const ConstructionObject* a = j.Object("a");
  const ConstructionObject* t1 = j.Object("t1");
  const ConstructionObject* t2 = j.Object("t2");
  if (!k || !a || !t1 || !t2) return;
  const Circle c = CircleOf(*k);
  for (const ConstructionObject* t : {t1, t2}) {
    j.Near(FromLine(c.X, c.Y, *t), c.R, t->Name1 + " touches k");
    const double off = perpendicular ? Cosine(*t, *a) : Sine(*t, *a);
    j.Expect(off < 0.03, t->Name1 + " direction (off by " + std::to_string(off) + ")");
  }
  j.Expect(FromLine(t2->X1, t2->Y1, *t1) > c.R, "t1 and t2 on either side of k");
}

// Code 03: the two tangents to k through A.
void TangentsThroughA(Judgement& j) {
  const ConstructionObject* k = j.Object("k");
  const ConstructionObject* t1 = j.Object("t1");
  const ConstructionObject* t2 = j.Object("t2");
  BoardPoint a;
  if (!k || !t1 || !t2 || !j.Point("A", a)) return;
  const Circle c = CircleOf(*k);
  for (const ConstructionObject* t : {t1, t2}) {
    j.Expect(FromLine(a, *t) < 1.5, t->Name1 + " through A");
    j.Near(FromLine(c.X, c.Y, *t), c.R, t->Name1 + " touches k");
  }
  j.Expect(Sine(*t1, *t2) > 0.05, "t1 and t2 are two tangents");
}

// Codes 04 to 08: the circle k.
void CircleK(Judgement& j, int code) {
  const ConstructionObject* k = j.Object("k");
  BoardPoint a;
  if (!k || !j.Point("A", a)) return;
  const Circle c = CircleOf(*k);
  j.Near(Distance(a, c), c.R, "k through A");
  if (code == 4) {
    const ConstructionObject* line = j.Object("a");
    if (!line) return;
    j.Near(FromLine(c.X, c.Y, *line), c.R, "k touches a");
    j.Near(2 * c.R, FromLine(a, *line), "k the smallest");
  }
  if (code == 5 || code == 6) {
    const ConstructionObject* line = j.Object("a");
    BoardPoint b;
    if (!line || !j.Point("B", b)) return;
    j.Near(Distance(b, c), c.R, "k through B");
    j.Near(FromLine(c.X, c.Y, *line), code == 5 ? 0 : c.R,
           code == 5 ? "centre on a" : "k touches a at B");
  }
  if (code == 7 || code == 8) {
    const ConstructionObject* la = j.Object("a");
    const ConstructionObject* lb = j.Object("b");
    if (!la || !lb) return;
    j.Near(FromLine(c.X, c.Y, *la), c.R, "k touches a");
    j.Near(FromLine(c.X, c.Y, *lb), code == 7 ? c.R : 0, code == 7 ? "k touches b" : "centre on b");
  }
}

// Code 09: both circles through A that touch the concentric circles k1 and k2.
void TouchingBoth(Judgement& j) {
  const ConstructionObject* k1 = j.Object("k1");
  const ConstructionObject* k2 = j.Object("k2");
  const ConstructionObject* l1 = j.Object("l1");
  const ConstructionObject* l2 = j.Object("l2");
  BoardPoint a, s;
  if (!k1 || !k2 || !l1 || !l2 || !j.Point("A", a) || !j.Point("S", s)) return;
  const double outer = std::max(CircleOf(*k1).R, CircleOf(*k2).R);
  const double inner = std::min(CircleOf(*k1).R, CircleOf(*k2).R);
  for (const ConstructionObject* l : {l1, l2}) {
    const Circle c = CircleOf(*l);
    const double fromS = Distance(s, c);
    j.Near(Distance(a, c), c.R, l->Name1 + " through A");
    j.Near(fromS + c.R, outer, l->Name1 + " touches the outer circle");
    j.Near(std::abs(fromS - c.R), inner, l->Name1 + " touches the inner circle");
  }
  const Circle c1 = CircleOf(*l1), c2 = CircleOf(*l2);
  j.Expect(Distance(c1.X, c1.Y, c2.X, c2.Y) > 3, "l1 and l2 are two circles");
}

}  // namespace

std::string WhatIsUnsolved(const circles::TecnyForm& form) {
  const circles::Figure figure = circles::Figure::OfTables(form.Pic.Image());
  Judgement j(figure);
  switch (const int code = form.Code()) {
    case 1:
    case 2:
      ParallelTangents(j, code == 2);
      break;
    case 3:
      TangentsThroughA(j);
      break;
    case 9:
      TouchingBoth(j);
      break;
    default:
      CircleK(j, code);
      break;
  }
  return j.Text();
}

}  // namespace circles_test
