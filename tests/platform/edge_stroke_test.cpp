// Strokes across the edges of their picture, or just outside them: the walk starts where the stroke
// (with its pen) first reaches the picture, in the state the whole walk has there, so the picture
// shows just what the whole stroke would leave on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/surface.h"
#include "tests/platform/screen_sizes.h"
#include "tests/platform/walk_points.h"

namespace platform {
namespace {

constexpr int kWidth = 60, kHeight = 40;

TEST(EdgeStroke, ARingAcrossEachSideAndCornerDrawsItsWholeWalksPointsInThePicture) {
  struct Ring {
    const char* what;
    std::int64_t cx, cy, radius;
  };
  const Ring rings[] = {
      {"wholly inside, its bottom point on the last row", 30, 20, 19},
      {"its left point one past the left side", 14, 20, 15},
      {"its right point one past the right side", 45, 20, 15},
      {"its top point one past the top", 30, 14, 15},
      {"its bottom point one past the bottom", 30, 25, 15},
      {"across the left side", 8, 20, 14},
      {"across the right side", 52, 20, 14},
      {"across the top", 30, 5, 12},
      {"across the bottom", 30, 36, 12},
      {"across the top and the bottom", 30, 20, 25},
      {"across all four sides", 30, 20, 31},
      {"across the top-left corner, its centre inside", 6, 5, 11},
      {"across the top-right corner, its centre inside", 55, 4, 9},
      {"across the bottom-left corner, its centre inside", 4, 35, 10},
      {"across the bottom-right corner, its centre inside", 54, 36, 12},
      // Coming in only past its first steps, where all its axis points lie outside.
      {"across the top-left corner, its centre outside", -5, -4, 18},
      {"across the top-right corner, its centre outside", 66, -3, 17},
      {"across the bottom-left corner, its centre outside", -4, 45, 16},
      {"across the bottom-right corner, its centre outside", 63, 44, 19},
      {"a far centre's arc across a corner", -300, -250, 420},
      {"a far centre's arc across the left and right sides", 30, -500, 520},
  };
  for (const Ring& r : rings) {
    // The picture, as seen from the ring's centre.
    const Rect picture{static_cast<int>(-r.cx), static_cast<int>(-r.cy), kWidth, kHeight};
    for (const int dash : {2, 3}) {
      for (const bool dotted : {false, true}) {
        const std::vector<Point> whole = Inside(WholeCircle(r.radius, dotted, dash), picture);
        ASSERT_FALSE(whole.empty()) << r.what;
        EXPECT_EQ(ClippedCircle(r.radius, dotted, dash, picture), whole)
            << r.what << (dotted ? ", dotted by " : ", dash ") << dash;
      }
    }
  }
}

// A stroke drawn on a picture, and the same stroke on a picture `margin` pixels larger on every
// side that holds all of it (there it is walked whole): the pixels of the picture unlike that
// one's middle.
template <class Draw>
int UnlikeWhole(Surface& picture, Surface& larger, int margin, Draw draw) {
  draw(picture, 0);
  draw(larger, margin);
  int unlike = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      unlike += picture.Point(x, y) != larger.Point(x + margin, y + margin);
    }
  }
  return unlike;
}

bool HasInk(const Surface& s) {
  for (const Color c : s.Pixels()) {
    if (c != kWhite) return true;
  }
  return false;
}

TEST(EdgeStroke, AWidePenJustOutsideThePictureDrawsWhatItsWholeStrokeLeavesThere) {
  // Strokes along the picture's edge, each moved d pixels outwards from there.
  struct Stroke {
    const char* what;
    bool ring;
    int v[4];  // a line's ends, or a ring's centre and radius
    int out_x, out_y;
  };
  const Stroke strokes[] = {
      {"along the left side", false, {0, -9, 0, kHeight + 9}, -1, 0},
      {"along the right side", false, {kWidth - 1, kHeight + 9, kWidth - 1, -9}, 1, 0},
      {"along the top", false, {kWidth + 9, 0, -9, 0}, 0, -1},
      {"along the bottom", false, {-9, kHeight - 1, kWidth + 9, kHeight - 1}, 0, 1},
      {"slanting in towards the left side", false, {-4, -9, 0, 25}, -1, 0},
      {"slanting in towards the bottom", false, {kWidth + 9, kHeight + 2, 20, kHeight - 1}, 0, 1},
      {"past the top-left corner", false, {-20, 20, 20, -20}, -1, 0},
      {"past the top-right corner", false, {kWidth - 21, -20, kWidth + 19, 20}, 1, 0},
      {"past the bottom-left corner", false, {20, kHeight + 19, -20, kHeight - 21}, 0, 1},
      {"past the bottom-right corner",
       false,
       {kWidth - 21, kHeight + 19, kWidth + 19, kHeight - 21},
       1,
       0},
      {"a ring beside the left side", true, {-15, 20, 15}, -1, 0},
      {"a ring beside the right side", true, {kWidth + 14, 17, 15}, 1, 0},
      {"a ring above the top", true, {25, -12, 12}, 0, -1},
      {"a ring below the bottom", true, {33, kHeight + 11, 12}, 0, 1},
  };
  std::vector<double> scales;
  for (const ScreenSize& screen : kScreenSizes)
    scales.push_back(ScaleOf(screen.width, screen.height));
  constexpr int kMargin = 40;  // beyond every stroke, in design pixels
  for (const Stroke& s : strokes) {
    for (const int width : {2, 3, 4, 5, 6}) {
      for (int d = 1; d <= width / 2 + 1; ++d) {
        SCOPED_TRACE(testing::Message() << s.what << ", " << width << " wide, " << d << " out");
        const int x = d * s.out_x, y = d * s.out_y;
        const int v[4] = {s.v[0] + x, s.v[1] + y, s.v[2] + (s.ring ? 0 : x), s.v[3] + y};
        // On the picture's own pixels.
        Surface picture(kWidth, kHeight);
        Surface larger(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
        EXPECT_EQ(UnlikeWhole(picture, larger, kMargin,
                              [&](Surface& on, int m) {
                                on.DrawWidth = width;
                                if (s.ring) return on.Circle(v[0] + m, v[1] + m, v[2], kBlack);
                                on.Line(v[0] + m, v[1] + m, v[2] + m, v[3] + m, kBlack);
                              }),
                  0)
            << "the picture's pixels";
        if (d <= width / 2) {
          EXPECT_TRUE(HasInk(picture)) << "the pen reaches in";
        }
        // On the display frame and on shown pictures, at 1 and at every scale.
        for (const double scale : scales) {
          SCOPED_TRACE(testing::Message() << "at " << scale);
          const Scaling scaling{scale};
          const int margin = scaling.Edge(kMargin);
          for (const bool as_frame : {true, false}) {
            Surface shown =
                Surface::SingleScale(scaling.Edge(kWidth), scaling.Edge(kHeight), kWhite);
            Surface whole = Surface::SingleScale(shown.Width() + 2 * margin,
                                                 shown.Height() + 2 * margin, kWhite);
            EXPECT_EQ(
                UnlikeWhole(shown, whole, margin,
                            [&](Surface& on, int m) {
                              Canvas canvas(on, scale, -m, -m);
                              if (s.ring && as_frame)
                                return canvas.Circle(v[0], v[1], v[2], kBlack, width, false);
                              if (s.ring)
                                return canvas.Ring(v[0], v[1], v[2], kBlack, width, false);
                              if (as_frame)
                                return canvas.Line(v[0], v[1], v[2], v[3], kBlack, width, false);
                              canvas.Stroke(v[0], v[1], v[2], v[3], kBlack, width, false, true);
                            }),
                0)
                << (as_frame ? "the frame's pixels" : "the shown picture's pixels");
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
