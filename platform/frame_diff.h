#pragma once
// Bringing the frame on the display up to date: the frame is drawn a tile at a time and compared
// with the one shown while the tile is still at hand, so that only the parts that differ are
// shown again and no second whole frame is drawn or kept.
#include <functional>
#include <vector>

#include "platform/frame_print.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace platform {

// Draws the frame's area into tile, which is as large as the area; false when the area is known
// to be drawn as it is shown, and nothing was drawn.
using TilePainter = std::function<bool(Surface& tile, const Rect& area)>;

// Brings shown up to the frame that paint draws and returns rectangles that together cover every
// pixel that changed, one for each band of tiles with a change; none when nothing did. A diagonal
// stroke gives a few small rectangles, not one that spans it.
std::vector<Rect> UpdateFrame(Surface& shown, const TilePainter& paint);

}  // namespace platform
