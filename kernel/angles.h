#pragma once
// Angles on the drawing board: radians, 0 along +x, counter-clockwise as seen on the screen.
#include "kernel/board_point.h"

namespace kernel {

// The arc cosine of x in radians, 0 to pi; -9999 when |x| > 1.
double ArcCos(double x);

// True when a and b are both positive or both negative.
bool SameSign(double a, double b);

// A := the point at distance length and direction angle from P, rounded half to even;
// B := NoPoint.
void PolarPoint(const BoardPoint& P, float length, float angle, BoardPoint& A, BoardPoint& B);

// The direction angle of the vector (dx, dy) in double precision, in [0, 2 pi); 0 for the zero
// vector (the live readouts of the board).
double Direction(double dx, double dy);

// The direction angle of the vector (dx, dy) in single precision, in [0, 2 pi]; previous when
// the vector is zero.
float DirectionAngle(double dx, double dy, float previous);

}  // namespace kernel
