#pragma once
// A point or a direction on the board in pixels, not rounded, and the arithmetic of both.
#include <cmath>

#include "kernel/board_point.h"

namespace kernel {

struct Vector2 {
  double X = 0.0;
  double Y = 0.0;
};

constexpr Vector2 ToVector(BoardPoint p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
  return {a.X + b.X, a.Y + b.Y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
  return {a.X - b.X, a.Y - b.Y};
}
constexpr Vector2 operator*(double k, Vector2 a) {
  return {k * a.X, k * a.Y};
}
constexpr double Dot(Vector2 a, Vector2 b) {
  return a.X * b.X + a.Y * b.Y;
}
constexpr double Cross(Vector2 a, Vector2 b) {
  return a.X * b.Y - a.Y * b.X;
}
inline double Length(Vector2 a) {
  return std::hypot(a.X, a.Y);
}

}  // namespace kernel
