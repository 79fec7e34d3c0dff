#pragma once
// The parts of a frame that differ from the frame shown before, so that only they are shown
// again.
#include <vector>

#include "platform/canvas.h"
#include "platform/surface.h"

namespace platform {

// Rectangles that together cover every pixel in which before and after differ (both the same
// size); none when they are equal. A diagonal stroke gives a few small rectangles, not one that
// spans it.
std::vector<Rect> ChangedAreas(const Surface& before, const Surface& after);

}  // namespace platform
