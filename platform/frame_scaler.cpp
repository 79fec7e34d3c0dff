#include "platform/frame_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scaling.h"

namespace platform {

void FrameScaler::Resize(int frame_width, int frame_height, int window_width, int window_height) {
  frame_width_ = frame_width;
  frame_height_ = frame_height;
  const double fit = std::min(static_cast<double>(window_width) / frame_width,
                              static_cast<double>(window_height) / frame_height);
  fit_ = fit;
  const int whole = static_cast<int>(std::floor(fit));
  sharp_factor_ = whole >= 1 && whole >= kSharpShare * fit ? whole : 0;
  const double scale = sharp_factor_ ? sharp_factor_ : fit;
  const int w = std::max(1, static_cast<int>(std::lround(frame_width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(frame_height * scale)));
  picture_ = {(window_width - w) / 2, (window_height - h) / 2, w, h};
  columns_ = Samples(frame_width, w, sharp_factor_);
  rows_ = Samples(frame_height, h, sharp_factor_);
}

std::vector<FrameScaler::Sample> FrameScaler::Samples(int source, int dest, int sharp_factor) {
  std::vector<Sample> out(static_cast<std::size_t>(dest));
  for (int i = 0; i < dest; ++i) {
    Sample& s = out[static_cast<std::size_t>(i)];
    if (sharp_factor) {
      s.first = s.second = i / sharp_factor;
      continue;
    }
    // The centre of window pixel i, in source pixels, between the centres of two source pixels.
    const double u = std::clamp((i + 0.5) * source / dest - 0.5, 0.0, source - 1.0);
    s.first = static_cast<int>(u);
    s.second = std::min(s.first + 1, source - 1);
    s.weight = static_cast<int>(std::lround((u - s.first) * 256));
  }
  return out;
}

Rect FrameScaler::WindowArea(const Rect& r) const {
  if (sharp_factor_) {
    const int k = sharp_factor_;
    return Rect{picture_.x + r.x * k, picture_.y + r.y * k, r.w * k, r.h * k}.Intersect(picture_);
  }
  // A window pixel blends the two source pixels around its centre: reach one pixel further.
  const double sx = static_cast<double>(picture_.w) / frame_width_;
  const double sy = static_cast<double>(picture_.h) / frame_height_;
  const int x0 = static_cast<int>(std::floor((r.x - 1) * sx)) - 1;
  const int y0 = static_cast<int>(std::floor((r.y - 1) * sy)) - 1;
  const int x1 = static_cast<int>(std::ceil((r.x + r.w + 1) * sx)) + 1;
  const int y1 = static_cast<int>(std::ceil((r.y + r.h + 1) * sy)) + 1;
  return Rect{picture_.x + x0, picture_.y + y0, x1 - x0, y1 - y0}.Intersect(picture_);
}

namespace {
// Mixes two colours, weight 0 to 256 for b; red and blue are mixed together in one word.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0) return a;
  const auto w = static_cast<std::uint32_t>(weight);
  const std::uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return rb | g;
}
}  // namespace

namespace {
// A colour of the frame (red in the low byte) in the usual window layout (blue in the low byte).
inline std::uint32_t RedHigh(std::uint32_t c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

inline bool IsRedHigh(const PixelTarget& t) {
  return t.red_shift == 16 && t.green_shift == 8 && t.blue_shift == 0;
}

// A colour of the frame as a window pixel.
inline std::uint32_t ToTarget(std::uint32_t c, const PixelTarget& t) {
  if (t.red_shift == 0 && t.green_shift == 8 && t.blue_shift == 16) return c & 0xFFFFFFu;
  if (IsRedHigh(t)) return RedHigh(c);
  return (static_cast<std::uint32_t>(RedOf(c)) << t.red_shift) |
         (static_cast<std::uint32_t>(GreenOf(c)) << t.green_shift) |
         (static_cast<std::uint32_t>(BlueOf(c)) << t.blue_shift);
}
}  // namespace

void FrameScaler::Scale(const Surface& frame, const Rect& area, const PixelTarget& target) const {
  const Rect a = area.Intersect(picture_);
  if (a.w <= 0 || a.h <= 0) return;
  if (sharp_factor_ == 1) {
    // A frame of the window's size (drawn at the screen's scale) is copied; the usual window
    // layout in a loop of its own, which the compiler widens.
    const bool red_high = IsRedHigh(target);
    for (int y = a.y; y < a.y + a.h; ++y) {
      const Color* src = frame.Pixels().data() +
                         static_cast<std::size_t>(y - picture_.y) * frame_width_ +
                         (a.x - picture_.x);
      std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch + a.x;
      if (red_high) {
        for (int i = 0; i < a.w; ++i) out[i] = RedHigh(src[i]);
      } else {
        for (int i = 0; i < a.w; ++i) out[i] = ToTarget(src[i], target);
      }
    }
    return;
  }
  // Frame rows scaled across, kept while the next window rows blend the same two.
  std::vector<std::uint32_t> upper(static_cast<std::size_t>(a.w));
  std::vector<std::uint32_t> lower(static_cast<std::size_t>(a.w));
  int upper_row = -1;
  int lower_row = -1;
  const auto across = [&](int source_row, std::vector<std::uint32_t>& out) {
    const Color* src = frame.Pixels().data() + static_cast<std::size_t>(source_row) * frame_width_;
    const Sample* col = columns_.data() + (a.x - picture_.x);
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = Mix(src[col[i].first], src[col[i].second], col[i].weight);
    }
  };
  for (int y = a.y; y < a.y + a.h; ++y) {
    const Sample& row = rows_[static_cast<std::size_t>(y - picture_.y)];
    if (row.first == lower_row && row.first != upper_row) {
      std::swap(upper, lower);
      std::swap(upper_row, lower_row);
    }
    if (row.first != upper_row) {
      across(row.first, upper);
      upper_row = row.first;
    }
    if (row.weight && row.second != lower_row) {
      across(row.second, lower);
      lower_row = row.second;
    }
    std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch + a.x;
    for (std::size_t i = 0; i < upper.size(); ++i) {
      out[i] = ToTarget(Mix(upper[i], lower[i], row.weight), target);
    }
  }
}

void FrameScaler::ToFrame(int wx, int wy, int& fx, int& fy) const {
  const Scaling scaling{sharp_factor_ ? sharp_factor_ : fit_};
  fx = scaling.Design(wx - picture_.x);
  fy = scaling.Design(wy - picture_.y);
}

}  // namespace platform
