/*
 * Renders a label's caption as the label would and finds the columns and lowest row its ink
 * covers, in the container's pixels.
 */
#include "tests/support/label_ink.h"

#include <algorithm>

#include "platform/text_render.h"

namespace test_support {

Ink InkOf(const platform::Label& label) {
  const platform::TextMask mask =
      platform::RenderText(label.TextFont(), label.Caption(), label.SmoothText);
  Ink ink{mask.width, -1, -1};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] == 0) continue;
      ink = {std::min(ink.Left, x), std::max(ink.Right, x), std::max(ink.Bottom, y)};
    }
  }
  // The right edge is clipped to the label's width; with no ink, Left stays the mask width and
  // Right and Bottom stay -1.
  return {label.Left + ink.Left, label.Left + std::min(ink.Right, label.Width - 1),
          label.Top + ink.Bottom};
}

}  // namespace test_support
