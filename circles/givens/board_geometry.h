#pragma once
// Measures on the board that the given figures are drawn by.
#include "kernel/board_point.h"

namespace circles {

inline constexpr double kPi = 3.14159265358979323846;

// Direction angle of P -> Q in [0, 2 pi), counter-clockwise as seen on the screen (y down); 0 for
// coinciding points.
float DirectionOf(const kernel::BoardPoint& p, const kernel::BoardPoint& q);

// Distance of x from the line through p1 and p2; infinity when p1 and p2 coincide.
double DistanceFromLine(const kernel::BoardPoint& x, const kernel::BoardPoint& p1,
                        const kernel::BoardPoint& p2);

double Distance(const kernel::BoardPoint& p, const kernel::BoardPoint& q);

// The point of the line through p1 and p2 at x (p1 and p2 must differ in x).
kernel::BoardPoint PointOfLineAt(const kernel::BoardPoint& p1, const kernel::BoardPoint& p2, int x);

// True when angle (radians) lies strictly inside one of the ranges [from, to] given in degrees.
bool InsideDegrees(double angle, double from, double to);

}  // namespace circles
