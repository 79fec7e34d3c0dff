#pragma once
// A picture redrawn at another size: each new pixel is the average of the part of the picture it
// covers. Magenta marks see-through pixels: a new pixel mostly over magenta stays exactly magenta,
// and the others leave it out of their average, so no pink fringe appears at a sprite's edge.
#include "platform/surface.h"

namespace platform {

Surface Resample(const Surface& picture, int width, int height);

}  // namespace platform
