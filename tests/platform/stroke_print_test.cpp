// A picture's wide strokes as a shown picture draws them at a large scale (the round pen of the
// canvas's stroke and ring): printed into every tile of the frame their pen reaches, not only those
// their line crosses, as the display frame's own lines and circles are.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/frame_print.h"
#include "platform/surface.h"
#include "tests/platform/edge_strokes.h"
#include "tests/platform/print_covers.h"
#include "tests/platform/screen_sizes.h"

namespace platform {
namespace {

TEST(StrokePrint, AWidePenBesideATilesEdgeIsPrintedIntoTheTilesItReaches) {
  // A picture of 200 x 160 design pixels; its point (128, 128) is shown on a corner of four tiles
  // at 3 as at 4.
  constexpr int kWidth = 200, kHeight = 160, kCorner = 128;
  for (const ScreenSize screen : {ScreenSize{2560, 1440}, ScreenSize{3840, 2160}}) {
    const double scale = ScaleOf(screen.width, screen.height);
    const Scaling scaling{scale};
    ASSERT_EQ(scaling.Edge(kCorner) % kTileColumns, 0) << scale;
    ASSERT_EQ(scaling.Edge(kCorner) % kTileRows, 0) << scale;
    for (const EdgeStroke& s : kEdgeStrokes) {
      for (const int width : {3, 6}) {
        // From 4 design pixels before the edge, where the pen stops short of it, to 4 past it.
        for (int across = -4; across <= 4; ++across) {
          SCOPED_TRACE(testing::Message() << s.what << ", " << width << " wide, " << across
                                          << " across, at " << scale);
          const int x = kCorner + (s.by_column ? across : 0);
          const int y = kCorner + (s.by_column ? 0 : across);
          const auto draw = [&](Canvas& canvas) {
            if (s.ring) return canvas.Ring(x + s.x1, y + s.y1, s.x2, kBlack, width, false);
            canvas.Stroke(x + s.x1, y + s.y1, x + s.x2, y + s.y2, kBlack, width, false, true);
          };
          Surface shown = Surface::SingleScale(scaling.Edge(kWidth), scaling.Edge(kHeight), kWhite);
          Canvas drawing(shown, scale);
          draw(drawing);
          FramePrint print(shown.Width(), shown.Height());
          Canvas printing(print, kWidth, kHeight, scale);
          draw(printing);
          ExpectPrintCovers(print, shown);
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
