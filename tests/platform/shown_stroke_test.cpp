// Strokes drawn at the scale of a screen: a straight line of the design is one straight line of
// shown pixels at every scale the frame is drawn at, from the pen laid on one end to the pen laid
// on the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "tests/platform/screen_sizes.h"

namespace platform {
namespace {

// The scales of the named screens, and of screens 1920 pixels wide and from 480 to 1440 high in
// steps of 16: every kind of scale up to 3, fitted to the height or whole.
std::vector<double> Scales() {
  std::vector<double> scales;
  for (const ScreenSize& screen : kScreenSizes)
    scales.push_back(ScaleOf(screen.width, screen.height));
  for (int height = 480; height <= 1440; height += 16) scales.push_back(ScaleOf(1920, height));
  return scales;
}

// The ink of a stroke across one pixel of its longer axis.
struct Across {
  int first = 0, last = -1;
};

// The ink across each pixel along the longer axis (rows of a steep stroke, columns of another),
// indexed by that pixel.
std::vector<Across> InkAcross(const Surface& shown, bool steep) {
  const int along = steep ? shown.Height() : shown.Width();
  const int across = steep ? shown.Width() : shown.Height();
  std::vector<Across> ink(static_cast<std::size_t>(along));
  for (int u = 0; u < along; ++u) {
    Across& a = ink[static_cast<std::size_t>(u)];
    for (int w = 0; w < across; ++w) {
      if ((steep ? shown.Point(w, u) : shown.Point(u, w)) == kWhite) continue;
      if (a.last < a.first) a.first = w;
      a.last = w;
    }
  }
  return ink;
}

TEST(ShownStroke, ALineIsOneStraightLineAtEveryScaleAScreenGives) {
  struct Segment {
    const char* what;
    int x1, y1, x2, y2;
  };
  const Segment segments[] = {
      {"the side AC of a sample figure, at 45 degrees", 150, 30, 40, 140},
      {"the side BC, at 45 degrees the other way", 260, 140, 150, 30},
      {"the side AC drawn from A", 40, 140, 150, 30},
      {"one in three", 12, 150, 282, 60},
      {"a pixel's drop along the figure", 10, 100, 290, 101},
      {"steep", 100, 10, 160, 170},
      {"upright", 77, 12, 77, 166},
      {"level", 20, 44, 260, 44},
  };
  for (const double scale : Scales()) {
    const Scaling scaling{scale};
    for (const Segment& s : segments) {
      for (const int width : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << s.what << ", " << width << " wide, at " << scale);
        Surface shown = Surface::SingleScale(scaling.Edge(300), scaling.Edge(180), kWhite);
        Canvas canvas(shown, scale);
        canvas.Stroke(s.x1, s.y1, s.x2, s.y2, kBlack, width, false, true);

        const bool steep = std::abs(s.y2 - s.y1) > std::abs(s.x2 - s.x1);
        const auto [u1, w1, u2, w2] =
            steep ? std::tuple{s.y1, s.x1, s.y2, s.x2} : std::tuple{s.x1, s.y1, s.x2, s.y2};
        const std::vector<Across> ink = InkAcross(shown, steep);
        // From the first pixel the pen laid on one end covers to the last of the other's.
        const int pen = scaling.Pen(width);
        const int low = -(pen - 1) / 2;
        const int from = std::min(scaling.Centre(u1, pen), scaling.Centre(u2, pen)) + low;
        const int to = std::max(scaling.Centre(u1, pen), scaling.Centre(u2, pen)) + low + pen - 1;
        for (int u = 0; u < static_cast<int>(ink.size()); ++u) {
          const bool inked = ink[static_cast<std::size_t>(u)].last >= 0;
          ASSERT_EQ(inked, u >= from && u <= to) << "ink across pixel " << u;
        }
        // Away from the ends' caps, both edges of the ink follow the design's slope: each stays
        // within less than a pixel of one straight line.
        const double slope = u1 == u2 ? 0.0 : static_cast<double>(w2 - w1) / (u2 - u1);
        for (const auto edge : {&Across::first, &Across::last}) {
          double lowest = 1e9;
          double highest = -1e9;
          for (int u = from + pen + 1; u <= to - pen - 1; ++u) {
            const double off = ink[static_cast<std::size_t>(u)].*edge - slope * u;
            lowest = std::min(lowest, off);
            highest = std::max(highest, off);
          }
          EXPECT_LT(highest - lowest, 1.0 - 1e-9)
              << (edge == &Across::first ? "first" : "last") << " ink across steps";
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
