/*
 * Finds the columns and rows a text inks by rendering its coverage mask and widening a box around
 * each pixel with nonzero coverage.
 */
#include "platform/text_ink.h"

#include <algorithm>

#include "platform/text_render.h"

namespace platform {

InkBox TextInk(const Font& font, std::string_view utf8, bool smooth) {
  const TextMask mask = RenderText(font, utf8, smooth);
  // Starting inverted lets the first inked pixel set all four edges; with no ink, Right stays
  // below Left, the empty box.
  InkBox ink{mask.width, mask.height, -1, -1};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] == 0) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x),
             std::max(ink.Bottom, y)};
    }
  }
  return ink;
}

}  // namespace platform
