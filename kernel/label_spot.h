#pragma once
// Labels: a free place near a proposed spot, found by reading the board's pixels back.
#include <string_view>

#include "kernel/board_point.h"
#include "platform/surface.h"

namespace kernel {

// Moves spot by the first offset (a, b), a from -radius to radius (outer), b likewise (inner),
// at which the box of width + 2 by 12 pixels around a text cell of width x 10 at the moved spot
// is pure white. Leaves spot unchanged when no such box exists.
void FindLabelSpot(const platform::Surface& surface, BoardPoint& spot, int width, int radius);

// Finds a free spot near proposed and prints text there in the surface's font and colour.
void PlaceLabel(platform::Surface& surface, BoardPoint proposed, int width, int radius,
                std::string_view text);

}  // namespace kernel
