/*
 * Composes a keyed sprite over a background with raster operations. MakeMask marks the key pixels
 * white, and ANDing the mask into the background keeps it only under the key. The inverted mask,
 * ANDed into a copy of the sprite, blackens the key. OR then joins the two on a work surface,
 * which is copied to the destination.
 */
#include "kernel/transparent.h"

#include <algorithm>

namespace kernel {

bool MakeMask(const platform::Surface& source, int width, int height, platform::Surface& mask,
              platform::Color keyColour) {
  // The sizes are checked before any write, so a refused call leaves mask unchanged.
  if (width <= 0 || height <= 0 || mask.Width() < width || mask.Height() < height) return false;
  mask.CopyMask(0, 0, width, height, source, 0, 0, keyColour);
  return true;
}

bool DrawTransparent(const platform::Surface& source, int width, int height,
                     platform::Color keyColour, const platform::Surface& background,
                     platform::Surface& destination) {
  // The size is cut to what both source and background hold; a zero or negative result makes
  // MakeMask refuse, and the call returns false.
  width = std::min({width, source.Width(), background.Width()});
  height = std::min({height, source.Height(), background.Height()});
  platform::Surface mask(width, height);
  if (!MakeMask(source, width, height, mask, keyColour)) return false;
  platform::Surface sprite(width, height);
  platform::Surface work(width, height);
  using platform::RasterOp;
  sprite.BitBlt(0, 0, width, height, source, 0, 0);
  // The background is read before the destination is written: they may be one surface.
  work.BitBlt(0, 0, width, height, background, 0, 0);
  work.BitBlt(0, 0, width, height, mask, 0, 0, RasterOp::And);  // the background under the key
  mask.InvertRect(0, 0, width, height);
  sprite.BitBlt(0, 0, width, height, mask, 0, 0, RasterOp::And);  // the key turns black
  // OR gives the exact pixel because each pixel is black in one of the two surfaces: the
  // background is black off the key and the sprite is black on it.
  work.BitBlt(0, 0, width, height, sprite, 0, 0, RasterOp::Or);
  destination.BitBlt(0, 0, width, height, work, 0, 0);
  return true;
}

}  // namespace kernel
