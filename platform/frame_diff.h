#pragma once
// Bringing the frame on the display up to date: the frame is drawn a band of rows at a time and
// compared with the one shown while the band is still at hand, so that only the parts that
// differ are shown again and no second whole frame is drawn or kept.
#include <functional>
#include <vector>

#include "platform/rect.h"
#include "platform/surface.h"

namespace platform {

// Rows of a band.
constexpr int kFrameBandRows = 16;

// Draws the frame's rows from top on into band, which is as wide as the frame; false when they
// are known to be drawn as they are shown, and nothing was drawn.
using BandPainter = std::function<bool(Surface& band, int top)>;

// Brings shown up to the frame that paint draws and returns rectangles that together cover every
// pixel that changed; none when nothing did. A diagonal stroke gives a few small rectangles, not
// one that spans it.
std::vector<Rect> UpdateFrame(Surface& shown, const BandPainter& paint);

}  // namespace platform
