#include "kernel/transparent.h"

namespace kernel {

bool MakeMask(const platform::Surface& source, int width, int height, platform::Surface& mask,
              platform::Color keyColour) {
  if (width <= 0 || height <= 0 || mask.Width() < width || mask.Height() < height) return false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      mask.PSet(x, y, source.Point(x, y) == keyColour ? platform::kWhite : platform::kBlack);
    }
  }
  return true;
}

bool DrawTransparent(const platform::Surface& source, int width, int height,
                     platform::Color keyColour, const platform::Surface& background,
                     platform::Surface& destination) {
  platform::Surface mask(width, height);
  if (!MakeMask(source, width, height, mask, keyColour)) return false;
  // Each pixel is read before it is written, so background may be destination itself.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const platform::Color sprite = source.Point(x, y);
      const platform::Color back = background.Point(x, y);
      if (sprite == platform::kOutside || back == platform::kOutside) continue;
      destination.PSet(x, y, mask.Point(x, y) == platform::kWhite ? back : sprite);
    }
  }
  return true;
}

}  // namespace kernel
