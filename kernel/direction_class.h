#pragma once
// The twelve classes of a direction angle, which choose label offsets and mark strokes.
#include <optional>

#include "kernel/board_point.h"

namespace kernel {

enum class DirectionClass { East, ENE, NNE, North, NNW, WNW, West, WSW, SSW, South, SSE, ESE };

// The class of angle (radians); none for an angle outside [0, 2 pi] that rounds to no axis.
std::optional<DirectionClass> ClassOfDirection(float angle);

// Where a label is proposed, relative to the labelled point.
BoardPoint LabelOffset(DirectionClass direction);

// The labelled point plus the offset of the class of angle; (0, 0) when the angle has no class.
BoardPoint ProposedLabelSpot(BoardPoint point, float angle);

}  // namespace kernel
