#pragma once
// Whether the print of a frame marks every tile that its drawing inked: a tile left unmarked is
// not drawn anew, and would go on showing what it showed before.
#include <gtest/gtest.h>

#include "platform/color.h"
#include "platform/frame_print.h"
#include "platform/surface.h"

namespace platform {

// Every pixel of a frame drawn by the operations of a print lies in a tile the print marks.
inline void ExpectPrintCovers(const FramePrint& print, const Surface& drawn) {
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      if (drawn.Point(x, y) == kWhite) continue;
      ASSERT_NE(print.At(x, y), 0u) << "the print leaves out the pixel " << x << "," << y;
    }
  }
}

}  // namespace platform
