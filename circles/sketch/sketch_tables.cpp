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

HitArea OnLine(double xMin, double xMax, const Stroke& line) {
  HitArea h;
  h.Shape = Kind::Line;
  h.XMin = xMin;
  h.XMax = xMax;
  h.X1 = line.X1;
  h.Y1 = line.Y1;
  h.X2 = line.X2;
  h.Y2 = line.Y2;
  return h;
}
HitArea OnLine(const Stroke& line) {
  return OnLine(std::min(line.X1, line.X2), std::max(line.X1, line.X2), line);
}
HitArea OnCircle(double xMin, double xMax, const Stroke& circle) {
  HitArea h;
  h.Shape = Kind::Circle;
  h.XMin = xMin;
  h.XMax = xMax;
  h.X1 = circle.X1;
  h.Y1 = circle.Y1;
  h.R = circle.R;
  return h;
}
HitArea OnCircle(const Stroke& circle) {
  return OnCircle(circle.X1 - circle.R, circle.X1 + circle.R, circle);
}
HitArea InBox(double xMin, double xMax, double yMin, double yMax, bool edgesBelong) {
  HitArea h;
  h.XMin = xMin;
  h.XMax = xMax;
  h.YMin = yMin;
  h.YMax = yMax;
  h.EdgesBelong = edgesBelong;
  return h;
}
// A level line at height y from x = 0 to 280, hit within 2 pixels.
SketchElement LevelLine(int flag, int y, SketchLabel label) {
  return {flag, {L(0, y, 280, y)}, {label}, false, InBox(0, 280, y - 2, y + 2, false)};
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
          {Element(5, sa, {{"S", 75, 95}, {"A", 215, 95}}, InBox(80, 220, 88, 92, false)),
           Tangent(6, t1, {"t1", 140, 123}, OnLine(t1)),
           Tangent(7, t2, {"t2", 140, 43}, OnLine(110, 270, t2)),
           Element(1, k, {{"k", 25, 40}}, OnCircle(k))},
          false};
}

Sketch SmallestCircle() {
  const Stroke k = C(150, 100, 50);
  return {{},
          {LevelLine(5, 150, {"a", 215, 150}),
           {8, Cross(150, 150, 50), {{"A", 160, 30}}, false, InBox(145, 155, 45, 55, true)},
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
  return {8, Cross(150, 150, 150), {{"A", 150, 155}}, false, InBox(145, 155, 145, 155, false)};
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

Sketch Concentric() {
  const Stroke k2 = C(130, 90, 50), k1 = C(130, 90, 90);
  const Stroke small = C(200, 90, 20), large = C(150, 90, 70);
  return {{},
          {{8, Cross(220, 220, 90), {{"A", 225, 90}}, false, InBox(215, 225, 85, 95, false)},
           Element(1, k2, {{"k2", 140, 50}}, OnCircle(82, 178, k2)),
           Element(2, k1, {{"k1", 30, 50}}, OnCircle(42, 218, k1)),
           Element(3, small, {}, OnCircle(182, 218, small)),
           Element(4, large, {}, OnCircle(82, 218, large))},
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
