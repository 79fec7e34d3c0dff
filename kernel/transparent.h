#pragma once
// Sprites with see-through pixels of one key colour, composed over a background.
#include "platform/color.h"
#include "platform/surface.h"

namespace kernel {

// Into mask (at least width x height): white where the source pixel is exactly keyColour, black
// elsewhere. False, with nothing written, when the size is empty or the mask is too small.
bool MakeMask(const platform::Surface& source, int width, int height, platform::Surface& mask,
              platform::Color keyColour);

// Composes the width x height top-left part of source over that of background and writes it to
// the top-left corner of destination: background where the source pixel is exactly keyColour,
// source elsewhere. background and destination may be one surface. Pixels outside any of the
// three are left out. False when nothing could be composed (empty size).
bool DrawTransparent(const platform::Surface& source, int width, int height,
                     platform::Color keyColour, const platform::Surface& background,
                     platform::Surface& destination);

}  // namespace kernel
