#include "kernel/rays.h"

namespace kernel {

namespace {

int Sgn(int value) {
  return (value > 0) - (value < 0);
}

bool OnRay(const BoardPoint& origin, const BoardPoint& through, const BoardPoint& q) {
  return Sgn(q.X - origin.X) == Sgn(through.X - origin.X) &&
         Sgn(q.Y - origin.Y) == Sgn(through.Y - origin.Y);
}

bool Present(const BoardPoint& p) {
  return p.X != NoPoint.X && p.Y != NoPoint.Y;
}

}  // namespace

void KeepPointsOnRay(const BoardPoint& origin, const BoardPoint& through, BoardPoint& a,
                     BoardPoint& b) {
  if (a.X == NoPoint.X) return;
  if (a.Y != NoPoint.Y) {
    if (!OnRay(origin, through, a)) {
      a = b;
      b = NoPoint;
    } else if (Present(b) && !OnRay(origin, through, b)) {
      b = NoPoint;
    }
  }
  if (Present(a) && !OnRay(origin, through, a)) a = NoPoint;
}

}  // namespace kernel
