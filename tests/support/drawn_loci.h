#pragma once
// Loci as a test pupil draws them, in exact arithmetic: where they meet is where the screen's
// completion must put the vertex.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "kernel/vector2.h"
#include "platform/control.h"

namespace test_support {

// A point in board pixels, not rounded.
using Spot = kernel::Vector2;

Spot Normalized(Spot p);
kernel::BoardPoint Rounded(Spot p);
// The unit vector of a direction on the screen: radians counter-clockwise, y growing downwards.
Spot Unit(double direction);
double DirectionOf(Spot v);
// Where a point of the board as it stands lies on the unpanned board.
Spot Unpanned(Spot p);

// A ray or a line through From in direction Along, or a circle about From.
struct DrawnLocus {
  enum class Shape { Ray, Line, Circle } Kind = Shape::Ray;
  Spot From;
  Spot Along;
  double Radius = 0;
};

// A wrong road a pupil may take: in place of the task's locus `Step` (0 or 1), tool button
// `Button` and list row `Row`, pressed at the named point `At` and drawn with that locus's value,
// typed and shown where the readout can show it.
struct WrongLocus {
  int Step = 0;
  int Button = 1;
  int Row = 1;
  std::string At;
};

// Where two loci meet: every meeting point, ahead on a ray.
std::vector<Spot> Meetings(const DrawnLocus& p, const DrawnLocus& q);

// Whether a pupil's pointer can stand at point p of the board: inside the 640 x 480 window.
bool WithinWindow(const platform::Control& board, kernel::BoardPoint p);

// Where a pupil releases a ray from `from` along `along`: on its line as near `reach` as shows
// the given angle (`shows` tells), else a pixel or three beside it; inside the window. None when
// the window leaves no such point: the pupil pans the board first.
std::optional<kernel::BoardPoint> RayRelease(const platform::Control& board, Spot from, Spot along,
                                             double reach,
                                             const std::function<bool(kernel::BoardPoint)>& shows);

// The arrow (1 moves the construction right, 2 left, 3 down, 4 up) that gives a gesture from a
// point along `along` more room inside the window.
int ArrowGivingRoom(Spot along);

// Whether v lies where the two loci meet, as near as the screen can find it: its intersections
// round by up to two pixels, and a ray or line is stored turned by up to a quarter of a degree
// about its first point, which moves the meeting the more, the flatter the loci cross.
bool NearAMeeting(const DrawnLocus& p, const DrawnLocus& q, Spot v);

}  // namespace test_support
