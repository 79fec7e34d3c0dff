#include <array>

#include "circles/sketch/sketch_tables.h"

namespace circles {

namespace {

using Kind = HitArea::Kind;

Stroke L(int x1, int y1, int x2, int y2) {
  return {false, x1, y1, x2, y2, 0};
}
Stroke C(int cx, int cy, int r) {
  return {true, cx, cy, 0, 0, r};
}
// A cross of two strokes 10 pixels long at height y: the level one centred on hx, the upright
// one at vx (the sketches draw some crosses a pixel off centre).
std::vector<Stroke> Cross(int hx, int vx, int y) {
  return {L(hx - 5, y, hx + 5, y), L(vx, y - 5, vx, y + 5)};
}

HitArea Area(Kind shape, double xMin, double xMax, const Stroke& bounds) {
  HitArea h;
  h.Shape = shape;
  h.XMin = xMin;
  h.XMax = xMax;
  h.Bounds = {bounds.X1, bounds.Y1, bounds.X2, bounds.Y2};
  return h;
}
// Within halfWidth of the line, between xMin and xMax.
HitArea Band(double xMin, double xMax, const Stroke& line, double halfWidth) {
  HitArea h = Area(Kind::Band, xMin, xMax, line);
  h.HalfWidth = halfWidth;
  return h;
}
HitArea Band(const Stroke& line, double halfWidth) {
  return Band(std::min(line.X1, line.X2), std::max(line.X1, line.X2), line, halfWidth);
}
// A drawn line is hit within 4 pixels of it.
HitArea OnLine(double xMin, double xMax, const Stroke& line) {
  return Band(xMin, xMax, line, 4);
}
HitArea OnLine(const Stroke& line) {
  return Band(line, 4);
}
HitArea OnCircle(double xMin, double xMax, const Stroke& circle) {
  HitArea h = Area(Kind::Circle, xMin, xMax, circle);
  h.R = circle.R;
  return h;
}
HitArea OnCircle(const Stroke& circle) {
  return OnCircle(circle.X1 - circle.R, circle.X1 + circle.R, circle);
}
// The box from (x1, y1) to (x2, y2), its edges included.
HitArea InBox(int x1, int y1, int x2, int y2) {
  return Area(Kind::Box, x1, x2, L(x1, y1, x2, y2));
}
// A level line at height y from x = 0 to 280, hit within 2 pixels.
SketchElement LevelLine(int flag, int y, SketchLabel label) {
  const Stroke line = L(0, y, 280, y);
  return {flag, {line}, {label}, false, Band(line, 2)};
}
// A point drawn as a cross at (x, y), hit strictly within 5 pixels of its level stroke.
SketchElement CrossPoint(int flag, int x, int y, SketchLabel label) {
  return {flag, Cross(x, x, y), {label}, false, Band(L(x - 5, y, x + 5, y), 5)};
}
SketchElement Element(int flag, const Stroke& stroke, std::vector<SketchLabel> labels,
                      const HitArea& hit) {
  return {flag, {stroke}, std::move(labels), false, hit};
}
SketchElement Tangent(int flag, const Stroke& line, SketchLabel label, const HitArea& hit) {
  return {flag, {line}, {label}, true, hit};
}

Sketch Parallel() {
  const Stroke a = L(170, 12, 240, 160), t1 = L(105, 12, 175, 160), t2 = L(-6, 12, 64, 160);
  const Stroke k = C(91, 100, 50);
  return {Cross(90, 91, 100),
          {Element(5, a, {{"a", 185, 25}}, OnLine(a)), Tangent(6, t1, {"t1", 120, 25}, OnLine(t1)),
           Tangent(7, t2, {"t2", 9, 25}, OnLine(t2)), Element(1, k, {{"k", 45, 50}}, OnCircle(k))},
          false};
}

Sketch Perpendicular() {
  const Stroke a = L(170, 12, 240, 160), t1 = L(213, 0, 0, 101), t2 = L(280, 80, 75, 177);
  const Stroke k = C(121, 100, 50);
  return {
      Cross(120, 121, 100),
      {Element(5, a, {{"a", 185, 25}}, OnLine(a)), Tangent(6, t1, {"t1", 120, 25}, OnLine(t1)),
       Tangent(7, t2, {"t2", 170, 133}, OnLine(t2)), Element(1, k, {{"k", 55, 90}}, OnCircle(k))},
      false};
}

Sketch ThroughPoint() {
  const Stroke sa = L(80, 90, 220, 90), t1 = L(270, 70, 15, 170), t2 = L(270, 110, 15, 10);
  const Stroke k = C(80, 90, 50);
  return {{},
          {Element(5, sa, {{"S", 75, 95}, {"A", 215, 95}}, Band(sa, 2)),
           Tangent(6, t1, {"t1", 140, 123}, OnLine(t1)),
           Tangent(7, t2, {"t2", 140, 43}, OnLine(110, 270, t2)),
           Element(1, k, {{"k", 25, 40}}, OnCircle(k))},
          false};
}

Sketch SmallestCircle() {
  const Stroke k = C(150, 100, 50);
  return {{},
          {LevelLine(5, 150, {"a", 215, 150}),
           {8, Cross(150, 150, 50), {{"A", 160, 30}}, false, InBox(145, 45, 155, 55)},
           Element(1, k, {{"k", 95, 60}}, OnCircle(k))},
          false};
}

// The segment AB drawn as the crosses of its ends and the stroke between their centres.
// Each end's upright stroke stands on the segment, its level stroke a pixel to the left.
SketchElement SegmentAB(int ax, int ay, int bx, int by, SketchLabel a, SketchLabel b) {
  std::vector<Stroke> strokes = Cross(ax - 1, ax, ay);
  for (const Stroke& s : Cross(bx - 1, bx, by)) strokes.push_back(s);
  const Stroke ab = L(ax, ay, bx, by);
  strokes.push_back(ab);
  return {9, strokes, {a, b}, false, OnLine(ab)};
}

Sketch CentreOnLine() {
  const Stroke k = C(120, 90, 80);
  return {
      {},
      {LevelLine(5, 90, {"a", 215, 90}), SegmentAB(136, 12, 195, 62, {"A", 140, 0}, {"B", 200, 60}),
       Element(1, k, {{"k", 35, 40}}, OnCircle(k))},
      false};
}

Sketch TouchingAtB() {
  const Stroke k = C(150, 85, 60);
  return {{},
          {LevelLine(5, 145, {"a", 215, 145}),
           SegmentAB(91, 90, 150, 145, {"A", 75, 90}, {"B", 150, 150}),
           Element(1, k, {{"k", 85, 40}}, OnCircle(90, 210, k))},
          false};
}

SketchElement PointA150() {
  return CrossPoint(8, 150, 150, {"A", 150, 155});
}

Sketch BetweenParallels() {
  const Stroke k = C(150, 100, 50);
  return {{},
          {PointA150(), LevelLine(5, 50, {"a", 215, 30}), LevelLine(6, 150, {"b", 215, 155}),
           Element(1, k, {{"k", 90, 65}}, OnCircle(90, 210, k))},
          false};
}

Sketch CentreOnB() {
  const Stroke b = L(30, 170, 280, 30), k = C(150, 100, 50);
  return {
      {},
      {PointA150(), LevelLine(5, 150, {"a", 215, 155}), Element(6, b, {{"b", 225, 35}}, OnLine(b)),
       Element(1, k, {{"k", 90, 65}}, OnCircle(90, 210, k))},
      false};
}

// k1 and k2 about (130, 88) with A on k1, and the two solutions, which touch k1 at A and k2 on
// either side: the outer circle 3 pixels inside the sample's height.
Sketch Concentric() {
  const Stroke k2 = C(130, 88, 46), k1 = C(130, 88, 84);
  const Stroke small = C(195, 88, 19), large = C(149, 88, 65);
  return {{},
          {CrossPoint(8, 214, 88, {"A", 219, 88}),
           Element(1, k2, {{"k2", 139, 51}}, OnCircle(86, 174, k2)),
           Element(2, k1, {{"k1", 32, 51}}, OnCircle(48, 212, k1)),
           Element(3, small, {}, OnCircle(178, 212, small)),
           Element(4, large, {}, OnCircle(86, 212, large))},
          true};
}

}  // namespace

const Sketch& SketchOf(int code) {
  static const std::array<Sketch, 10> kSketches = {
      Sketch{},       Parallel(),    Perpendicular(),    ThroughPoint(), SmallestCircle(),
      CentreOnLine(), TouchingAtB(), BetweenParallels(), CentreOnB(),    Concentric(),
  };
  return kSketches[code >= 1 && code <= 9 ? static_cast<std::size_t>(code) : 0];
}

}  // namespace circles
