#pragma once
// The random given figure of an example: a circle, lines, points or a segment, placed on the
// board by the rules of its task code so that the task can be solved within the board.
#include <string>
#include <vector>

#include "kernel/board_point.h"

namespace circles {

struct GivenElement {
  enum class Kind { Point, Circle, Line, Segment };
  Kind Shape = Kind::Point;
  std::string Name;       // a segment: the name of its first end
  std::string Name2;      // a segment: the name of its second end
  kernel::BoardPoint P1;  // the point, the centre, the line's or segment's first point
  kernel::BoardPoint P2;  // the line's or segment's second point
  int Radius = 0;
  float Value = 0;     // a line's value, a segment's length
  std::string OnLine;  // a point: the name of the line it lies on
};

// Draws the given figure of code 1 to 9 on a width x height board from the random generator, in
// the order it is registered; nothing for any other code.
std::vector<GivenElement> MakeGivenFigure(int code, int width, int height);

}  // namespace circles
