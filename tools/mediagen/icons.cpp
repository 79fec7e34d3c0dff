/*
 * Paints the tool and button pictograms out of the primitives in paint.h. Each public painter
 * builds a Box from its square (x, y, size) and places every point in unit coordinates, so one
 * drawing serves any size. Pen widths come from Box::W, so they grow with the box but never drop
 * below 1.2 pixels. Later shapes paint over earlier ones; NewSheet relies on this to cut a white
 * inside out of a coloured face. Theorem and Check reuse Triangle and Confirm.
 */
#include "tools/mediagen/icons.h"

#include <cmath>
#include <numbers>

namespace mediagen::icons {

namespace {

constexpr double kPi = std::numbers::pi;

// A point marker: a disc whose radius is 9% of the box, and at least 1.2 pixels.
void Dot(Surface& s, const Box& b, double u, double v, Color c) {
  FillDisc(s, b(u, v), b.W(0.09), c);
}

// The angle is taken with y pointing up, which is why the sine is added to the screen's y. The two
// back corners lie length behind the tip, 0.5 rad either side of the reversed direction.
void ArrowHead(Surface& s, Point tip, double angle, double length, Color c) {
  Point left{tip.x - length * std::cos(angle - 0.5), tip.y + length * std::sin(angle - 0.5)};
  Point right{tip.x - length * std::cos(angle + 0.5), tip.y + length * std::sin(angle + 0.5)};
  FillPolygon(s, {tip, left, right}, c);
}

}  // namespace

void Segment(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.12, 0.75), b(0.88, 0.25), b.W(0.08), c);
  Dot(s, b, 0.12, 0.75, c);
  Dot(s, b, 0.88, 0.25, c);
}

void Line(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.0, 0.8), b(1.0, 0.2), b.W(0.08), c);
  Dot(s, b, 0.3, 0.68, c);
  Dot(s, b, 0.7, 0.44, c);
}

void Ray(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.12, 0.78), b(0.86, 0.28), b.W(0.08), c);
  Dot(s, b, 0.12, 0.78, c);
  // The stroke rises 0.5 over 0.74 of the box, and atan2(0.5, 0.74) is that slope with y flipped.
  // So the head carries the line on past its end at (0.86, 0.28).
  ArrowHead(s, b(0.98, 0.2), std::atan2(0.5, 0.74), size * 0.28, c);
}

void Perpendicular(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.05, 0.82), b(0.95, 0.82), b.W(0.08), c);
  Stroke(s, b(0.5, 0.82), b(0.5, 0.08), b.W(0.08), c);
  // The thinner square, 0.2 of the box on each side, beside the foot is the right-angle mark.
  Stroke(s, b(0.5, 0.62), b(0.7, 0.62), b.W(0.05), c);
  Stroke(s, b(0.7, 0.62), b(0.7, 0.82), b.W(0.05), c);
}

void Parallel(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.05, 0.6), b(0.75, 0.1), b.W(0.08), c);
  Stroke(s, b(0.25, 0.9), b(0.95, 0.4), b.W(0.08), c);
}

void Circle(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Ring(s, b(0.5, 0.5), size * 0.4, b.W(0.08), c);
  Dot(s, b, 0.5, 0.5, c);
  // The dashed radius ends on the ring: (0.84, 0.3) lies about 0.394 from the centre, against a
  // radius of 0.4.
  Stroke(s, b(0.5, 0.5), b(0.84, 0.3), b.W(0.04), c, size * 0.06);
}

void Midpoint(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.05, 0.6), b(0.95, 0.6), b.W(0.07), c);
  Dot(s, b, 0.05, 0.6, c);
  Dot(s, b, 0.95, 0.6, c);
  FillDisc(s, b(0.5, 0.6), b.W(0.13), c);
  // One tick across the middle of each half shows the halves as equal; 0.27 and 0.73 lie near
  // 0.275 and 0.725.
  for (double u : {0.27, 0.73}) Stroke(s, b(u, 0.45), b(u, 0.75), b.W(0.05), c);
}

void Axis(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.05, 0.65), b(0.95, 0.65), b.W(0.07), c);
  Dot(s, b, 0.05, 0.65, c);
  Dot(s, b, 0.95, 0.65, c);
  // The dashed line at u = 0.5 runs perpendicular to the segment through its midpoint.
  Stroke(s, b(0.5, 0.02), b(0.5, 0.98), b.W(0.06), c, size * 0.09);
}

void Intersection(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.05, 0.85), b(0.95, 0.15), b.W(0.07), c);
  Stroke(s, b(0.05, 0.2), b(0.95, 0.75), b.W(0.07), c);
  // The ring sits near the crossing of the two lines, which lies at about (0.52, 0.49).
  Ring(s, b(0.5, 0.48), size * 0.14, b.W(0.06), c);
}

void Triangle(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Point p1 = b(0.08, 0.85), p2 = b(0.92, 0.85), p3 = b(0.38, 0.12);
  Stroke(s, p1, p2, b.W(0.08), c);
  Stroke(s, p2, p3, b.W(0.08), c);
  Stroke(s, p3, p1, b.W(0.08), c);
}

void SymmetryCentre(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  // a, bb, cc, d form a parallelogram, since both horizontal sides are 0.65 long. Its dashed
  // diagonals meet at their shared midpoint (0.5, 0.5), where the disc goes.
  Point a = b(0.05, 0.85), bb = b(0.7, 0.85), cc = b(0.95, 0.15), d = b(0.3, 0.15);
  for (auto [p, q] : {std::pair{a, bb}, {bb, cc}, {cc, d}, {d, a}}) Stroke(s, p, q, b.W(0.06), c);
  Stroke(s, a, cc, b.W(0.04), c, size * 0.07);
  Stroke(s, bb, d, b.W(0.04), c, size * 0.07);
  FillDisc(s, b(0.5, 0.5), b.W(0.12), c);
}

void StepBack(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  // The arc runs counter-clockwise from −0.45π, just right of straight down, over the top to angle
  // π at (0.18, 0.55). The head just below it, at (0.18, 0.72), points down (−π/2).
  Arc(s, b(0.5, 0.55), size * 0.32, -0.9 * kPi / 2, kPi, b.W(0.09), c);
  ArrowHead(s, b(0.18, 0.72), -kPi / 2, size * 0.3, c);
}

void Theorem(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Triangle(s, x, y, size, c);
  // These are the midpoints of Triangle's sides; on the base, for example, (0.08 + 0.92) / 2 =
  // 0.5. Each gets the same short slanted tick.
  for (auto [u, v] : {std::pair{0.5, 0.85}, {0.65, 0.48}, {0.23, 0.48}}) {
    Stroke(s, b(u - 0.05, v - 0.08), b(u + 0.05, v + 0.08), b.W(0.05), c);
  }
}

void Confirm(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.12, 0.55), b(0.4, 0.82), b.W(0.13), c);
  Stroke(s, b(0.4, 0.82), b(0.9, 0.18), b.W(0.13), c);
}

void ImagePoint(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  // The disc at (0.5, 0.5) is the midpoint of the dashed segment. So the hollow ring at the far
  // end is the first dot reflected through it.
  Stroke(s, b(0.1, 0.8), b(0.9, 0.2), b.W(0.05), c, size * 0.08);
  Dot(s, b, 0.1, 0.8, c);
  FillDisc(s, b(0.5, 0.5), b.W(0.07), c);
  Ring(s, b(0.9, 0.2), size * 0.1, b.W(0.06), c);
}

void Check(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Ring(s, b(0.5, 0.5), size * 0.44, b.W(0.07), c);
  // Confirm's box is inset by 0.2 of the size on every side, so the 0.6-wide check sits centred in
  // the ring.
  Confirm(s, x + size * 0.2, y + size * 0.2, size * 0.6, c);
}

void NewSheet(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  // The white inner shape is inset from the coloured one and leaves only a frame with a cut
  // corner, so it must come second. The plus is drawn last, over the white.
  FillPolygon(s, {b(0.18, 0.05), b(0.62, 0.05), b(0.82, 0.25), b(0.82, 0.95), b(0.18, 0.95)}, c);
  FillPolygon(s, {b(0.25, 0.13), b(0.58, 0.13), b(0.74, 0.29), b(0.74, 0.87), b(0.25, 0.87)},
              palette::kWhite);
  Stroke(s, b(0.5, 0.38), b(0.5, 0.72), b.W(0.09), c);
  Stroke(s, b(0.33, 0.55), b(0.67, 0.55), b.W(0.09), c);
}

void Table(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  FillRoundRect(s, x + size * 0.08, y + size * 0.12, size * 0.84, size * 0.76, size * 0.06, c);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 2; ++col) {
      // Columns start at 0.14 and 0.54 of the box and rows at 0.3, 0.49 and 0.68. All white bars
      // stay inside the coloured face, which spans 0.08 to 0.92 across and 0.12 to 0.88 down.
      double u = 0.14 + col * 0.4, v = 0.3 + row * 0.19;
      FillRoundRect(s, x + u * size, y + v * size, size * (col == 0 ? 0.34 : 0.32), size * 0.13, 1,
                    palette::kWhite);
    }
  }
  for (int i = 0; i < 3; ++i) FillDisc(s, b(0.2 + 0.3 * i, 0.2), b.W(0.04), palette::kWhite);
}

void Back(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  Stroke(s, b(0.88, 0.5), b(0.3, 0.5), b.W(0.14), c);
  FillPolygon(s, {b(0.05, 0.5), b(0.42, 0.16), b(0.42, 0.84)}, c);
}

void Exit(Surface& s, double x, double y, double size, Color c) {
  Box b{x, y, size};
  // The door is the outline spanning 0.08 to 0.58 across. The arrow starts inside it, and its head
  // ends at 0.98, beyond the door's edge.
  StrokeRoundRect(s, x + size * 0.08, y + size * 0.06, size * 0.5, size * 0.88, 2, b.W(0.08), c);
  Stroke(s, b(0.4, 0.5), b(0.82, 0.5), b.W(0.12), c);
  FillPolygon(s, {b(0.98, 0.5), b(0.72, 0.26), b(0.72, 0.74)}, c);
}

}  // namespace mediagen::icons
