// Strokes whose ends, centres or radii lie far outside their picture (a whole line that a step
// derives from a direction that is an axis only nearly ends some 2·10⁹ pixels away): each is walked
// only where its pen reaches the picture, and draws there just the pixels its whole walk draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/frame_print.h"
#include "platform/picture_box.h"
#include "platform/raster.h"
#include "platform/shapes.h"
#include "platform/surface.h"
#include "platform/test_driver.h"
#include "tests/platform/print_covers.h"
#include "tests/platform/screen_sizes.h"
#include "tests/platform/walk_points.h"

namespace platform {
namespace {

constexpr std::int64_t kFar = 2'000'000'000;
using raster::Wide;

// The rectangles a walk is cut to: every way of lying across, inside and beside a small stroke.
std::vector<Rect> Reaches(const std::vector<int>& sides, const std::vector<int>& sizes) {
  std::vector<Rect> reaches;
  for (const int x : sides) {
    for (const int w : sizes) {
      for (const int y : sides) {
        for (const int h : sizes) reaches.push_back({x, y, w, h});
      }
    }
  }
  return reaches;
}

TEST(ClippedWalk, ALineDrawsTheWholeWalksPointsInsideItsReachInTheirOrder) {
  // Every short line, each cut every way.
  const Point from{2, -1};
  const std::vector<Rect> reaches = Reaches({-12, -5, 0, 2, 6}, {1, 3, 26});
  for (int dx = -9; dx <= 9; ++dx) {
    for (int dy = -9; dy <= 9; ++dy) {
      for (const bool dotted : {false, true}) {
        for (const bool include_last : {false, true}) {
          const Point to{from.x + dx, from.y + dy};
          const std::vector<Point> whole =
              WholeLine(from.x, from.y, to.x, to.y, dotted, include_last);
          for (const Rect& r : reaches) {
            ASSERT_EQ(ClippedLine(from, to, dotted, include_last, r), Inside(whole, r))
                << "by " << dx << "," << dy << (dotted ? ", dotted" : "")
                << (include_last ? ", with its last point" : "") << ", cut to " << r.x << "," << r.y
                << " " << r.w << "x" << r.h;
          }
        }
      }
    }
  }
  // Long lines of uneven slopes, cut to windows along them.
  const Point long_lines[][2] = {{{0, 0}, {100003, 38917}},
                                 {{5, 7}, {-31337, 99991}},
                                 {{-3, 4}, {-65536, -65535}},
                                 {{1, 1}, {77777, -2}},
                                 {{0, 0}, {12, -99989}}};
  for (const auto& [a, b] : long_lines) {
    const std::vector<Point> whole = WholeLine(a.x, a.y, b.x, b.y, true, false);
    for (int i = 0; i <= 8; ++i) {
      const Point& p = whole[whole.size() * static_cast<std::size_t>(i) / 9];
      const Rect r{static_cast<int>(p.x) - 40, static_cast<int>(p.y) - 30, 80, 60};
      ASSERT_EQ(ClippedLine(a, b, true, false, r), Inside(whole, r))
          << "from " << a.x << "," << a.y << " to " << b.x << "," << b.y << " near " << p.x << ","
          << p.y;
    }
  }
}

TEST(ClippedWalk, ARingDrawsTheWholeWalksPointsInsideItsReachInTheirOrder) {
  for (std::int64_t radius = 0; radius <= 120; ++radius) {
    const int r = static_cast<int>(radius);
    const std::vector<Rect> reaches = Reaches({-r - 3, -r / 2, 0, r * 2 / 3}, {2, r / 2 + 1});
    for (const int dash : {2, 3}) {
      for (const bool dotted : {false, true}) {
        const std::vector<Point> whole = WholeCircle(radius, dotted, dash);
        ASSERT_EQ(ClippedCircle(radius, dotted, dash, Rect{-r, -r, 2 * r + 1, 2 * r + 1}), whole)
            << "radius " << radius;
        for (const Rect& c : reaches) {
          ASSERT_EQ(ClippedCircle(radius, dotted, dash, c), Inside(whole, c))
              << "radius " << radius << (dotted ? ", dotted by " : ", dash ") << dash << ", cut to "
              << c.x << "," << c.y << " " << c.w << "x" << c.h;
        }
      }
    }
  }
}

// The step at which the midpoint circle of the radius about the origin runs through (x, y), if
// it does: at step k its octant point is (x(k), k), x(k) the least x >= 0 with
// x (x + 1) >= r² - k², and the other points are its mirror images.
std::optional<std::int64_t> StepOnCircle(std::int64_t x, std::int64_t y, std::int64_t radius) {
  const std::int64_t a = std::max(std::abs(x), std::abs(y));
  const std::int64_t b = std::min(std::abs(x), std::abs(y));
  const Wide rest = Wide{radius} * radius - Wide{b} * b;
  if (Wide{a} * (a + 1) >= rest && (a == 0 || Wide{a - 1} * a < rest)) return b;
  return std::nullopt;
}

TEST(ClippedWalk, TheMidpointCirclesPointsAreTheLeastXThatReachesTheRadius) {
  for (std::int64_t radius = 0; radius <= 120; ++radius) {
    // The points of the whole walk on a grid around the circle.
    const std::int64_t side = 2 * radius + 5;
    std::vector<bool> walked(static_cast<std::size_t>(side * side));
    const auto at = [&](std::int64_t x, std::int64_t y) {
      return static_cast<std::size_t>((y + radius + 2) * side + x + radius + 2);
    };
    for (const Point& p : WholeCircle(radius, false, 2)) walked[at(p.x, p.y)] = true;
    for (std::int64_t y = -radius - 2; y <= radius + 2; ++y) {
      for (std::int64_t x = -radius - 2; x <= radius + 2; ++x) {
        ASSERT_EQ(StepOnCircle(x, y, radius).has_value(), walked[at(x, y)])
            << "radius " << radius << " at " << x << "," << y;
      }
    }
  }
}

TEST(ClippedWalk, AFarLineOrRingWalksNoMorePointsThanItsReachHas) {
  // A drawing board with a pen three pixels wide.
  const Rect reach = Rect{0, 0, 384, 335}.Grown(1);
  const std::int64_t most = std::int64_t{reach.w} + reach.h;
  // Plots, each inside the reach, and not more than most of them.
  struct Counted {
    const Rect& reach;
    std::int64_t most;
    std::int64_t points = 0;
    void operator()(int x, int y) {
      if (!reach.Contains(x, y)) throw std::out_of_range("plotted outside its reach");
      if (++points > most) throw std::length_error("walked past its reach");
    }
  };
  const Point lines[][2] = {
      {{60, -1715799788}, {444, 431683859}},  // a perpendicular to a ray released leftwards
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
      {{-kFar, 7}, {kFar, 8}},
      {{3, INT_MAX}, {5, INT_MIN}},
      {{INT_MAX, 100}, {INT_MIN, 300}},
      {{-3 * std::int64_t{INT_MAX}, -2 * std::int64_t{INT_MAX}},
       {3 * std::int64_t{INT_MAX}, 2 * std::int64_t{INT_MAX} + 400}},
  };
  for (const auto& [a, b] : lines) {
    for (const bool dotted : {false, true}) {
      Counted counted{reach, most};
      RasterLine(a.x, a.y, b.x, b.y, dotted, true, reach, std::ref(counted));
      EXPECT_GT(counted.points, 0) << "from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
  }
  // Rings whose arcs cross the board near a point, or pass it by.
  struct Ring {
    std::int64_t cx, cy;
    Point near;
  };
  const std::int64_t at_three = 3 * std::int64_t{INT_MAX};  // the farthest centre at scale 3
  const Ring rings[] = {
      {200 - INT_MAX, 160, {200, 160}},
      {190, -kFar, {190, 100}},
      {200 - at_three / 2, 150 + at_three, {200, 150}},
      {384 + at_three, 335 + at_three, {380, 330}},
      {-kFar, -kFar, {-1000, -1000}},
  };
  for (const Ring& r : rings) {
    const auto dx = static_cast<long double>(r.near.x - r.cx);
    const auto dy = static_cast<long double>(r.near.y - r.cy);
    Counted counted{reach, 4 * most};
    RasterCircle(r.cx, r.cy, std::llround(std::sqrt(dx * dx + dy * dy)), false, reach,
                 std::ref(counted));
    EXPECT_EQ(counted.points > 0,
              reach.Contains(static_cast<int>(r.near.x), static_cast<int>(r.near.y)))
        << "about " << r.cx << "," << r.cy;
  }
}

// The scales the frame is drawn at on schools' screens: 1.25, 1.6, 1.667, 2 and 3.
std::vector<double> Scales() {
  std::vector<double> scales;
  for (const ScreenSize screen :
       {ScreenSize{800, 600}, {1024, 768}, {1280, 800}, {1920, 1080}, {2560, 1440}}) {
    scales.push_back(ScaleOf(screen.width, screen.height));
  }
  return scales;
}

int Ink(const Surface& s) {
  return static_cast<int>(
      std::count_if(s.Pixels().begin(), s.Pixels().end(), [](Color c) { return c != kWhite; }));
}

TEST(ClippedWalk, AStrokeDrawnInPartsOfTheFrameDrawsThosePartsOfTheWholeStroke) {
  // Strokes inside a frame of 300 x 200 design pixels, drawn whole and in tiles of uneven size:
  // each tile shows its part of the whole stroke, the dots in the whole stroke's phase.
  struct Stroke {
    const char* what;
    bool ring;
    int x1, y1, x2, y2;  // a ring's centre and radius
    bool dotted;
    int width;
  };
  const Stroke strokes[] = {
      {"a dotted line", false, 283, 17, 9, 131, true, 1},
      {"a steep dotted line", false, 40, 190, 77, 6, true, 1},
      {"a wide line", false, 12, 12, 290, 188, false, 3},
      {"a dotted ring", true, 150, 100, 93, 0, true, 1},
      {"a wide ring", true, 140, 95, 60, 0, false, 3},
  };
  std::vector<double> scales = Scales();
  scales.insert(scales.begin(), 1.0);
  for (const double scale : scales) {
    for (const Stroke& s : strokes) {
      SCOPED_TRACE(testing::Message() << s.what << " at " << scale);
      const Scaling scaling{scale};
      const auto draw = [&](Canvas& canvas) {
        if (s.ring) return canvas.Circle(s.x1, s.y1, s.x2, kBlack, s.width, s.dotted);
        canvas.Line(s.x1, s.y1, s.x2, s.y2, kBlack, s.width, s.dotted);
      };
      Surface whole = Surface::SingleScale(scaling.Edge(300), scaling.Edge(200), kWhite);
      Canvas canvas(whole, scale);
      draw(canvas);
      ASSERT_GT(Ink(whole), 0);
      for (int top = 0; top < whole.Height(); top += 23) {
        for (int left = 0; left < whole.Width(); left += 37) {
          Surface tile = Surface::SingleScale(37, 23, kWhite);
          Canvas part(tile, scale, left, top);
          draw(part);
          for (int y = 0; y < tile.Height() && top + y < whole.Height(); ++y) {
            for (int x = 0; x < tile.Width() && left + x < whole.Width(); ++x) {
              ASSERT_EQ(tile.Point(x, y), whole.Point(left + x, top + y))
                  << "at " << left + x << "," << top + y;
            }
          }
        }
      }
    }
  }
}

// What one drawing leaves on each picture it is drawn on: a picture's own pixels and its shown
// pictures at the scales; or the display frame at 1:1 and at the scales, each with the print of
// the frame's tiles checked against what the drawing drew.
template <class Draw>
std::vector<Surface> OnPicture(int width, int height, Draw draw) {
  Surface picture(width, height);
  draw(picture);
  std::vector<Surface> drawn{picture};
  for (const double scale : Scales()) drawn.push_back(picture.Shown(scale));
  return drawn;
}

template <class Draw>
std::vector<Surface> OnFrame(int width, int height, Draw draw) {
  std::vector<Surface> drawn;
  std::vector<double> scales = Scales();
  scales.insert(scales.begin(), 1.0);
  for (const double scale : scales) {
    const Scaling scaling{scale};
    Surface frame = Surface::SingleScale(scaling.Edge(width), scaling.Edge(height), kWhite);
    Canvas canvas(frame, scale);
    draw(canvas);
    FramePrint print(frame.Width(), frame.Height());
    Canvas printing(print, width, height, scale);
    draw(printing);
    ExpectPrintCovers(print, frame);
    drawn.push_back(std::move(frame));
  }
  return drawn;
}

// Both, one after the other.
template <class DrawOnSurface, class DrawOnCanvas>
std::vector<Surface> DrawEverywhere(int width, int height, DrawOnSurface on_surface,
                                    DrawOnCanvas on_canvas) {
  std::vector<Surface> drawn = OnPicture(width, height, on_surface);
  for (Surface& frame : OnFrame(width, height, on_canvas)) drawn.push_back(std::move(frame));
  return drawn;
}

const char* const kPictures[] = {"the picture",        "shown at 1.25",     "shown at 1.6",
                                 "shown at 1.667",     "shown at 2",        "shown at 3",
                                 "the frame at 1",     "the frame at 1.25", "the frame at 1.6",
                                 "the frame at 1.667", "the frame at 2",    "the frame at 3"};

TEST(FarStroke, ALineFromFarAwayDrawsThePixelsOfItsPartInsideThePicture) {
  struct Case {
    const char* what;
    int vx, vy;  // its direction, in lowest terms
    bool dotted;
    int width;
  };
  const Case cases[] = {
      {"level, dotted", 1, 0, true, 1},      {"upright, wide", 0, 1, false, 3},
      {"one in two, dotted", 2, 1, true, 1}, {"one in three rising", 3, -1, false, 1},
      {"steep, two wide", -1, 3, false, 2},  {"steep one in two, dotted", 1, -2, true, 1},
      {"at 45 degrees", 1, 1, false, 1},     {"three in five, wide", 5, 3, false, 3},
  };
  // Through (99, 75) of a 200 x 150 picture. Near ends lie off the picture with every pen; far
  // ones some 2·10⁹ pixels away, a whole number of 360 directions further: the dots and the
  // pixels of a pen at each scale repeat as often.
  const Point through{99, 75};
  const auto end = [&](const Case& c, std::int64_t times) {
    return Point{through.x + times * c.vx, through.y + times * c.vy};
  };
  for (const Case& c : cases) {
    const std::int64_t times = 360 * (kFar / (360 * std::max(std::abs(c.vx), std::abs(c.vy))));
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (backwards ? ", drawn backwards" : ""));
      const auto draw = [&](Point a, Point b) {
        if (backwards) std::swap(a, b);
        return DrawEverywhere(
            200, 150,
            [&](Surface& s) {
              s.DrawWidth = c.width;
              s.Style = c.dotted ? DrawStyle::Dot : DrawStyle::Solid;
              s.Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                     static_cast<int>(b.y), kBlack);
            },
            [&](Canvas& canvas) { canvas.Line(a.x, a.y, b.x, b.y, kBlack, c.width, c.dotted); });
      };
      const std::vector<Surface> near = draw(end(c, -360), end(c, 720));
      const std::vector<Surface> far = draw(end(c, -times), end(c, times - 3600));
      for (std::size_t i = 0; i < near.size(); ++i) {
        ASSERT_GT(Ink(near[i]), 0) << kPictures[i];
        EXPECT_TRUE(far[i].Pixels() == near[i].Pixels()) << kPictures[i];
      }
    }
  }
}

// The pixels a pen leaves around the point it is laid on, found as the ring of radius 0 there.
std::vector<Point> Brush(const Surface& drawn, const Point& centre) {
  std::vector<Point> brush;
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      if (drawn.Point(x, y) != kWhite) brush.push_back({x - centre.x, y - centre.y});
    }
  }
  return brush;
}

TEST(FarStroke, ARingOfFarRadiusDrawsTheMidpointCirclesPixelsWhereItsArcCrossesThePicture) {
  struct Case {
    const char* what;
    std::int64_t cx, cy, radius;
    bool dotted;
    int width;
  };
  const std::int64_t diagonal = std::llround((kFar - 1) / std::sqrt(2.0));
  const Case cases[] = {
      {"upright where it meets the picture's side", 110 - INT_MAX, 60, INT_MAX, true, 1},
      {"level where it meets the picture's top", 80, 30 + kFar, kFar, false, 3},
      {"at 45 degrees across the picture", 80 - diagonal, 60 + diagonal, kFar - 1, true, 1},
      {"at 45 degrees, three wide", 80 + diagonal, 60 + diagonal, kFar - 1, false, 3},
      {"from a centre far right", 40 + kFar, 70, kFar, false, 1},
  };
  const std::vector<double> scales = Scales();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto ring = [&](std::int64_t cx, std::int64_t cy, std::int64_t radius) {
      return DrawEverywhere(
          160, 120,
          [&](Surface& s) {
            s.DrawWidth = c.width;
            s.Style = c.dotted ? DrawStyle::Dot : DrawStyle::Solid;
            s.Circle(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(radius), kBlack);
          },
          [&](Canvas& canvas) { canvas.Circle(cx, cy, radius, kBlack, c.width, c.dotted); });
    };
    const std::vector<Surface> drawn = ring(c.cx, c.cy, c.radius);
    const std::vector<Surface> pens = ring(20, 20, 0);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const double scale = i % 6 == 0 ? 1.0 : scales[i % 6 - 1];
      const Scaling scaling{scale};
      const int pen = scaling.Pen(c.width);
      const std::vector<Point> brush =
          Brush(pens[i], {scaling.Centre(20, pen), scaling.Centre(20, pen)});
      const Point centre{scaling.Centre(c.cx, pen), scaling.Centre(c.cy, pen)};
      const std::int64_t radius = scaling.Radius(c.radius);
      Surface expected = Surface::SingleScale(drawn[i].Width(), drawn[i].Height(), kWhite);
      for (int y = -pen; y < expected.Height() + pen; ++y) {
        for (int x = -pen; x < expected.Width() + pen; ++x) {
          const auto step = StepOnCircle(x - centre.x, y - centre.y, radius);
          if (!step || (c.dotted && !DotOn(*step, scaling.Dash()))) continue;
          for (const Point& b : brush) {
            expected.PSet(static_cast<int>(x + b.x), static_cast<int>(y + b.y), kBlack);
          }
        }
      }
      ASSERT_GT(Ink(expected), 0) << kPictures[i];
      EXPECT_TRUE(drawn[i].Pixels() == expected.Pixels()) << kPictures[i];
    }
  }
}

TEST(FarStroke, ABoxWithFarCornersDrawsItsSidesInsideThePicture) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    int near_x1, near_y1, near_x2, near_y2;  // the same sides in the picture, shown
  };
  const Case cases[] = {
      {"across, its ends far out", -INT_MAX, 20, INT_MAX, 100, -50, 20, 250, 100},
      {"its bottom only", INT_MIN, INT_MIN, INT_MAX, 60, -50, -50, 250, 60},
      {"its right side only", INT_MAX, static_cast<int>(-kFar), 120, static_cast<int>(kFar), 250,
       -40, 120, 190},
  };
  for (const Case& c : cases) {
    for (const int width : {1, 3}) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << width << " wide");
      const auto box = [&](int x1, int y1, int x2, int y2) {
        return OnPicture(200, 150, [&](Surface& s) {
          s.DrawWidth = width;
          s.Box(x1, y1, x2, y2, kBlack);
        });
      };
      const std::vector<Surface> near = box(c.near_x1, c.near_y1, c.near_x2, c.near_y2);
      const std::vector<Surface> far = box(c.x1, c.y1, c.x2, c.y2);
      // At 1:1 each side is a band as wide as the pen, out to the corners' pens.
      Surface sides(200, 150);
      const Rect picture{0, 0, 200, 150};
      const int r = width / 2;
      const std::int64_t left = std::int64_t{std::min(c.x1, c.x2)} - r;
      const std::int64_t right = std::int64_t{std::max(c.x1, c.x2)} + r + 1;
      const std::int64_t top = std::int64_t{std::min(c.y1, c.y2)} - r;
      const std::int64_t bottom = std::int64_t{std::max(c.y1, c.y2)} + r + 1;
      for (const std::int64_t y : {c.y1, c.y2}) {
        const Rect band = picture.Part(left, y - r, right, y + r + 1);
        sides.FillRect(band.x, band.y, band.w, band.h, kBlack);
      }
      for (const std::int64_t x : {c.x1, c.x2}) {
        const Rect band = picture.Part(x - r, top, x + r + 1, bottom);
        sides.FillRect(band.x, band.y, band.w, band.h, kBlack);
      }
      ASSERT_GT(Ink(sides), 0);
      EXPECT_TRUE(far[0].Pixels() == sides.Pixels()) << kPictures[0];
      for (std::size_t i = 1; i < near.size(); ++i) {
        EXPECT_TRUE(far[i].Pixels() == near[i].Pixels()) << kPictures[i];
      }
    }
  }
}

TEST(FarStroke, ADiscOfFarRadiusFillsThePixelsOfThePictureItCovers) {
  enum class Covers { All, None, Part };
  struct Case {
    const char* what;
    int cx, cy, radius;
    Covers covers;
  };
  constexpr int far = static_cast<int>(kFar);
  const Case cases[] = {
      {"around the whole picture", 100, 75, INT_MAX, Covers::All},
      {"beside the picture", 100, 75 + far, far - 1000, Covers::None},
      {"its edge upright across the picture", 120 - far, 75, far, Covers::Part},
      {"its edge at 45 degrees", -INT_MAX / 2, -INT_MAX / 2, 1518500300, Covers::Part},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Surface> drawn =
        OnPicture(200, 150, [&](Surface& s) { s.FillCircle(c.cx, c.cy, c.radius, kBlack); });
    // At 1:1 the pixels within the radius: dx² + dy² <= r².
    const Surface& picture = drawn[0];
    int covered = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const Wide dx = x - std::int64_t{c.cx};
        const Wide dy = y - std::int64_t{c.cy};
        const bool inside = dx * dx + dy * dy <= Wide{c.radius} * c.radius;
        covered += inside;
        ASSERT_EQ(picture.Point(x, y), inside ? kBlack : kWhite) << x << "," << y;
      }
    }
    const int all = picture.Width() * picture.Height();
    EXPECT_EQ(covered == all, c.covers == Covers::All);
    EXPECT_EQ(covered == 0, c.covers == Covers::None);
    // Shown, a disc around the picture covers all of it, one beside it nothing.
    for (std::size_t i = 1; i < drawn.size() && c.covers != Covers::Part; ++i) {
      EXPECT_EQ(Ink(drawn[i]), c.covers == Covers::All ? drawn[i].Width() * drawn[i].Height() : 0)
          << kPictures[i];
    }
  }
}

// A board with a dotted rubber band and a ring above it.
class BandForm : public Form {
 public:
  LineShape* band = nullptr;
  CircleShape* ring = nullptr;

 protected:
  void FormLoad() override {
    auto& board = Add<PictureBox>("Pic");
    board.Move(150, 90, 384, 335);
    board.SetBackColor(kWhite);
    band = &Add<LineShape>("Line1", &board);
    band->Border = BorderStyle::Dot;
    ring = &Add<CircleShape>("Circle1", &board);
    ring->Border = BorderStyle::Dot;
  }
};

TEST(FarStroke, RubberBandsWithFarEndsShowTheirPartsOnTheBoard) {
  TestDriver driver;
  BandForm& form = App().FormOf<BandForm>();
  form.Show();
  // A level band through (151, 100) of the board, from ends a whole number of dot periods away;
  // a ring whose right side is upright at x = 300 of the board, its centre level with y = 150.
  const auto frame = [&](int x1, int x2, int diameter) {
    form.band->X1 = x1;
    form.band->Y1 = 100;
    form.band->X2 = x2;
    form.band->Y2 = 100;
    form.ring->Move(300 - diameter, 150 - diameter / 2, diameter, diameter);
    driver.Advance(20);
    return App().ComposeFrame();
  };
  // The band's far ends: as far as an int goes, a multiple of the dots' period of 4 from (151,
  // 100).
  const int far_left = INT_MIN + 3;
  static_assert((151 - std::int64_t{INT_MIN + 3}) % 4 == 0 && (INT_MAX - 151) % 4 == 0);
  const Surface near_frame = frame(151 - 400, 151 + 400, 400'000);
  const Surface far_frame = frame(far_left, INT_MAX, 2'000'000'000);
  EXPECT_TRUE(far_frame.Pixels() == near_frame.Pixels());
}

}  // namespace
}  // namespace platform
