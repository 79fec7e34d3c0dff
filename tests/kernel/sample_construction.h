#pragma once
#include "platform/surface.h"

namespace kernel_test {

// Registers one object of every kind on board, as the exercise screens do: a side A-B with end
// marks, a circle, a ray, a line, a parallel, a perpendicular and a point on the side.
void RegisterSampleConstruction(platform::Surface& board);

}  // namespace kernel_test
