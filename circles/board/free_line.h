#pragma once
// A line on the board as the rubber band leaves it, with fractional ends, and the ways the board
// judges and moves it against named points. A line's distance from a point is measured
// vertically at the point's x; a vertical line, which has no height there, is measured
// horizontally instead and moved sideways, and so is a steep line against the point it must pass
// through.
#include "kernel/board_point.h"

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

// Moves the line through t when it passes within 14 whole pixels of it (the offset rounded);
// true when it did. A steep line is measured and moved across x instead.
bool SnapToTarget(FreeLine& line, const kernel::BoardPoint& t);
// The line passes through t when t lies on the whole pixel at or below its height at t's x, or
// the next one up (a steep line: at or left of its x at t's y, or the next one right).
bool PassesThrough(const FreeLine& line, const kernel::BoardPoint& t);
// Walks the named-point records in order and moves the line through the first or second point of
// each record when the line passes strictly less than `above` pixels above that point or `below`
// pixels below it (as the earlier records moved it); true when any record moved it.
bool SnapToNamedPoints(FreeLine& line, double above, double below);

// The last of the first `points` points (1 to 3) of each named-point record that lies within t
// of (x, y), the first such point of a record counting; `start` when there is none.
kernel::BoardPoint NamedPointNear(kernel::BoardPoint start, double x, double y, double t,
                                  int points);

}  // namespace circles
