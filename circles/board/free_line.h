#pragma once
// A line on the board as the rubber band leaves it, with fractional ends, and the ways the board
// judges and moves it against named points. A line's distance from a point is measured
// vertically at the point's x; a vertical line, which has no height there, is measured
// horizontally instead and moved sideways, and so is a steep line against the point it must pass
// through.
#include <cstdint>
#include <vector>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"

namespace circles {

struct FreeLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A point P is within t pixels of (x, y) when both offsets are strictly below t.
bool Within(const kernel::BoardPoint& p, double x, double y, double t);

// The line's height at p's x minus p.Y (for a vertical line: its x minus p.X).
double OffsetFrom(const FreeLine& line, const kernel::BoardPoint& p);
// Moves the line by -d across its length: up by d, or for a vertical line left by d.
void MoveBack(FreeLine& line, double d);

// Moves the line through t when it passes within tolerance - 1 whole pixels of it (the offset
// rounded); true when it did. A steep line is measured and moved across x instead.
bool SnapToTarget(FreeLine& line, const kernel::BoardPoint& t, int tolerance);
// The line passes through t when t lies on the whole pixel at or below its height at t's x, or
// the next one up (a steep line: at or left of its x at t's y, or the next one right).
bool PassesThrough(const FreeLine& line, const kernel::BoardPoint& t);
// Moves the line through the point nearest to it of those that it passes strictly less than
// `above` pixels above or `below` pixels below; true when one moved it.
bool SnapToPoints(FreeLine& line, const std::vector<kernel::BoardPoint>& points, double above,
                  double below);

// The board-wide perpendicular through (ax, ay) to the reference, on a board w x h.
FreeLine PerpendicularThrough(const kernel::ConstructionObject& reference, double ax, double ay,
                              double w, double h);

// Whole pixels of a computed coordinate, halves to even; far ends stay within the pixel range.
std::int32_t Pixel(double v);

}  // namespace circles
