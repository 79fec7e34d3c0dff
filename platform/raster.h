#pragma once
// Stroke rasterisers shared by picture surfaces and the composed display frame. The ends of a
// stroke may lie anywhere an int reaches, and further at a scale: only the points that can reach
// into a given rectangle are walked, from the step where the stroke comes in, with the point and
// the dot phase that the whole walk has there. So no stroke walks more pixels than its picture has.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/rect.h"

namespace platform {

// Dotted strokes: dash pixels on, dash off (two in the design's pixels).
constexpr bool DotOn(std::int64_t step, int dash = 2) {
  return (step / dash) % 2 == 0;
}

namespace raster {

// Products of two differences of coordinates, which may pass 2^63.
__extension__ typedef __int128 Wide;

// a / b rounded down and up, for b > 0.
constexpr Wide FloorDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return q * b > a ? q - 1 : q;
}
constexpr Wide CeilDiv(Wide a, Wide b) {
  return -FloorDiv(-a, b);
}

// The largest s with s * s <= v, for v >= 0.
inline std::int64_t FloorSqrt(Wide v) {
  auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
  while (Wide{s} * s > v) --s;
  while (Wide{s + 1} * (s + 1) <= v) ++s;
  return s;
}

// Steps first to last of a walk; none when first > last.
struct Steps {
  std::int64_t first = 0, last = -1;
  bool Empty() const { return first > last; }
  Steps Within(const Steps& o) const { return {std::max(first, o.first), std::min(last, o.last)}; }
};
constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

// The q for which from + sign * q lies in [lo, hi].
inline Steps Along(std::int64_t from, int sign, std::int64_t lo, std::int64_t hi) {
  return sign > 0 ? Steps{lo - from, hi - from} : Steps{from - hi, from - lo};
}

// The midpoint circle of radius r (rr = r * r) has at step k (y = k) the least x >= 0 with
// x (x + 1) >= r * r - k * k, while that x is at least k.
inline std::int64_t CircleX(Wide rr, std::int64_t k) {
  const Wide d = rr - Wide{k} * k;
  const std::int64_t s = FloorSqrt(d);
  return Wide{s} * (s + 1) >= d ? s : s + 1;
}

// The circle's last step: x(k) >= k holds for k = 0 and while 2k² - k < r².
inline std::int64_t CircleLastStep(Wide rr, std::int64_t r) {
  const auto walked = [rr](std::int64_t k) { return k == 0 || Wide{2 * k} * k - k < rr; };
  auto k = static_cast<std::int64_t>(static_cast<double>(r) / std::sqrt(2.0));
  while (!walked(k)) --k;
  while (walked(k + 1)) ++k;
  return k;
}

// The steps of the circle at which x lies in [lo, hi]: x never grows, and x(k) <= hi once
// k² >= r² - hi (hi + 1), x(k) >= lo while k² < r² - lo (lo - 1).
inline Steps CircleStepsWithX(Wide rr, std::int64_t r, std::int64_t lo, std::int64_t hi) {
  if (hi < 0 || lo > hi) return {};
  hi = std::min(hi, r);
  lo = std::min(lo, r + 1);
  const Wide from = rr - Wide{hi} * (hi + 1);
  const Wide to = rr - Wide{lo} * (lo - 1);
  if (lo > 0 && to <= 0) return {};
  return {from <= 0 ? 0 : FloorSqrt(from - 1) + 1, lo <= 0 ? kNoEnd : FloorSqrt(to - 1)};
}

}  // namespace raster

// Bresenham line; plot(x, y) is called for each point inside reach (the rectangle from which the
// pen reaches the picture), in order from (x1, y1) on. Like the classic Line, the last point is
// left out unless include_last. The classic walk of n steps along its longer axis and m across
// steps along every time, and across where its error term says: step k lies k pixels along and
// floor((2mk + n) / 2n) across.
template <class Plot>
void RasterLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool dotted,
                bool include_last, const Rect& reach, Plot plot) {
  using raster::Wide;
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const std::int64_t n = steep ? std::abs(y2 - y1) : std::abs(x2 - x1);
  const std::int64_t m = steep ? std::abs(x2 - x1) : std::abs(y2 - y1);
  const int su = (steep ? y1 < y2 : x1 < x2) ? 1 : -1;
  const int sw = (steep ? x1 < x2 : y1 < y2) ? 1 : -1;
  const std::int64_t u_lo = steep ? reach.y : reach.x;
  const std::int64_t w_lo = steep ? reach.x : reach.y;
  const std::int64_t u_hi = u_lo + (steep ? reach.h : reach.w) - 1;
  const std::int64_t w_hi = w_lo + (steep ? reach.w : reach.h) - 1;
  const std::int64_t u1 = steep ? y1 : x1;
  const std::int64_t w1 = steep ? x1 : y1;

  raster::Steps steps = raster::Along(u1, su, u_lo, u_hi).Within({0, include_last ? n : n - 1});
  const raster::Steps across = raster::Along(w1, sw, w_lo, w_hi).Within({0, m});
  if (across.Empty()) return;
  if (m > 0) {
    // From the first step that far across to the last before any further.
    steps = steps.Within(
        {static_cast<std::int64_t>(raster::CeilDiv(Wide{2 * n} * across.first - n, 2 * m)),
         static_cast<std::int64_t>(raster::CeilDiv(Wide{2 * n} * across.last + n, 2 * m)) - 1});
  }
  if (steps.Empty()) return;
  // The walk from its first step inside, with the error term (2mk + n) mod 2n it has there.
  const Wide start = Wide{2 * m} * steps.first + n;
  const std::int64_t j = m > 0 ? static_cast<std::int64_t>(start / (2 * n)) : 0;
  auto error = static_cast<std::int64_t>(start - Wide{j} * (2 * n));
  std::int64_t u = u1 + su * steps.first;
  std::int64_t w = w1 + sw * j;
  for (std::int64_t k = steps.first;; ++k) {
    if (!dotted || DotOn(k)) {
      steep ? plot(static_cast<int>(w), static_cast<int>(u))
            : plot(static_cast<int>(u), static_cast<int>(w));
    }
    if (k == steps.last) return;
    u += su;
    error += 2 * m;
    if (error >= 2 * n) {
      error -= 2 * n;
      w += sw;
    }
  }
}

namespace raster {

// The classic midpoint circle's step from y = k to y = k + 1: its point x and error term.
inline void CircleStep(std::int64_t k, std::int64_t& x, std::int64_t& error) {
  if (error < 0) {
    error += 2 * (k + 1) + 1;
  } else {
    --x;
    error += 2 * (k + 1 - x) + 1;
  }
}

// The midpoint circle walked over all of its steps, every image plotted.
template <class Plot>
void WholeCircle(std::int64_t cx, std::int64_t cy, std::int64_t radius, bool dotted, Plot plot,
                 int dash) {
  std::int64_t x = radius;
  std::int64_t error = 1 - radius;
  for (std::int64_t k = 0; x >= k; ++k) {
    if (!dotted || DotOn(k, dash)) {
      const auto at = [&](std::int64_t a, std::int64_t b) {
        plot(static_cast<int>(cx + a), static_cast<int>(cy + b));
      };
      at(x, k), at(k, x), at(-k, x), at(-x, k), at(-x, -k), at(-k, -x), at(k, -x), at(x, -k);
    }
    CircleStep(k, x, error);
  }
}

// The midpoint circle, only its images inside reach: each image is inside over one run of steps,
// and only the steps from the first that some image needs to the last are walked. (The runs of a
// ring in a rectangle leave no step between them that no image needs.)
template <class Plot>
void ClippedCircle(std::int64_t cx, std::int64_t cy, std::int64_t radius, bool dotted,
                   const Rect& reach, Plot plot, int dash) {
  const Wide rr = Wide{radius} * radius;
  // The images of the octant's point (x, k): (cx + sx a, cy + sy b), (a, b) being (x, k) or, where
  // swapped, (k, x).
  struct Image {
    bool swapped;
    int sx, sy;
  };
  static constexpr Image kImages[8] = {{false, 1, 1},  {true, 1, 1},    {true, -1, 1},
                                       {false, -1, 1}, {false, -1, -1}, {true, -1, -1},
                                       {true, 1, -1},  {false, 1, -1}};
  const Steps walk{0, CircleLastStep(rr, radius)};
  Steps inside[8];
  Steps needed{kNoEnd, -1};
  for (int i = 0; i < 8; ++i) {
    const Image& image = kImages[i];
    const Steps a = Along(cx, image.sx, reach.x, std::int64_t{reach.x} + reach.w - 1);
    const Steps b = Along(cy, image.sy, reach.y, std::int64_t{reach.y} + reach.h - 1);
    const Steps xs = image.swapped ? b : a;
    inside[i] =
        walk.Within(image.swapped ? a : b).Within(CircleStepsWithX(rr, radius, xs.first, xs.last));
    if (inside[i].Empty()) continue;
    needed = {std::min(needed.first, inside[i].first), std::max(needed.last, inside[i].last)};
  }
  if (needed.Empty()) return;
  // The walk comes in with the point and error term the whole walk has at its first step here,
  // and goes on a stretch at a time, over which the same images are inside.
  std::int64_t k = needed.first;
  std::int64_t x = CircleX(rr, k);
  auto error = static_cast<std::int64_t>(Wide{x} * x - x + Wide{k} * k + 2 * k + 1 - rr);
  while (k <= needed.last) {
    bool shown[8] = {};
    std::int64_t until = needed.last;  // the last step of the stretch
    for (int i = 0; i < 8; ++i) {
      if (inside[i].Empty() || k > inside[i].last) continue;
      if (k < inside[i].first) {
        until = std::min(until, inside[i].first - 1);
      } else {
        shown[i] = true;
        until = std::min(until, inside[i].last);
      }
    }
    for (; k <= until; ++k) {
      if (!dotted || DotOn(k, dash)) {
        // Unrolled, the images' signs fold into the code; still a step costs about twice a step of
        // the whole walk (BM_BoardRingWalk), so a ring wholly inside reach is walked whole.
#pragma GCC unroll 8
        for (int i = 0; i < 8; ++i) {
          if (!shown[i]) continue;
          const Image& image = kImages[i];
          const std::int64_t a = image.swapped ? k : x;
          const std::int64_t b = image.swapped ? x : k;
          plot(static_cast<int>(cx + image.sx * a), static_cast<int>(cy + image.sy * b));
        }
      }
      CircleStep(k, x, error);
    }
  }
}

}  // namespace raster

// Midpoint circle; each octant point is plotted with its mirror images, so the dot pattern of a
// dotted circle stays even all round. Only the images inside reach are plotted: a ring wholly
// inside it is walked whole, one that crosses its edge only over the steps it is inside.
template <class Plot>
void RasterCircle(std::int64_t cx, std::int64_t cy, std::int64_t radius, bool dotted,
                  const Rect& reach, Plot plot, int dash = 2) {
  if (radius < 0) return;
  if (cx - radius >= reach.x && cx + radius < std::int64_t{reach.x} + reach.w &&
      cy - radius >= reach.y && cy + radius < std::int64_t{reach.y} + reach.h) {
    return raster::WholeCircle(cx, cy, radius, dotted, plot, dash);
  }
  raster::ClippedCircle(cx, cy, radius, dotted, reach, plot, dash);
}

}  // namespace platform
