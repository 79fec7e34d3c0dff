#pragma once
#include "kernel/board_point.h"

namespace kernel {

// Moves p2 along the line from p1 through p2, away from p1, onto the frame 15 pixels inside the
// left and right edges of a width x height board, 10 below its top and 20 above its bottom.
// Coordinates are rounded half to even. A horizontal line above or below the frame band cannot
// reach the top or bottom of the frame; it keeps the point on the left or right frame line.
// The stored point must keep the drawn direction: where the frame point lies behind p1 or on it
// (p1 between the board's edge and the frame, or on the frame), or its rounding turns the line by
// more than kHoldingTurn or moves it off the drawn line by more than kFramePointOffset (p1 beyond
// the frame band, the line running nearly along it), the nearest whole pixel of the line back
// from the frame point that holds the direction is taken, else p2 stays where it was drawn.
BoardPoint PushOutToFrame(BoardPoint p1, BoardPoint p2, int width, int height);

// How far a stored second point may turn the drawn line (radians, a quarter of a degree, as a
// tangent): over the board that moves a meeting point by a pixel or two, well within the readouts.
inline constexpr double kHoldingTurn = 0.0044;

// How far a stored second point may lie from the drawn line (pixels): the rounding of a frame
// point. With kHoldingTurn it bounds the turn of a line whose stored points lie close together.
inline constexpr double kFramePointOffset = 1.0;

}  // namespace kernel
