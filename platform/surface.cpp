#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/raster.h"
#include "platform/text_render.h"

namespace platform {

Surface::Surface(int width, int height, Color fill)
    : BackColor(fill),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Surface::Resize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  std::vector<Color> resized(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                             BackColor);
  const int kept_width = std::min(width, width_);
  for (int y = 0; y < std::min(height, height_); ++y) {
    const auto from = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::copy(from, from + kept_width, resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(resized);
}

void Surface::Cls() {
  std::fill(pixels_.begin(), pixels_.end(), BackColor);
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::Plot(int x, int y, Color c) {
  if (DrawWidth <= 1) {
    PSet(x, y, c);
    return;
  }
  // A wide pen is a round brush centred on the stroke.
  const int r = DrawWidth / 2;
  const int r2 = (DrawWidth * DrawWidth) / 4;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      if (dx * dx + dy * dy <= r2) PSet(x + dx, y + dy, c);
    }
  }
}

void Surface::Line(int x1, int y1, int x2, int y2, Color c) {
  const bool dotted = Style == DrawStyle::Dot && DrawWidth <= 1;
  RasterLine(x1, y1, x2, y2, dotted, DrawWidth > 1, [&](int x, int y) { Plot(x, y, c); });
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::Box(int x1, int y1, int x2, int y2, Color c) {
  const int saved = DrawWidth;
  DrawWidth = std::max(1, DrawWidth);
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    Plot(x, y1, c);
    Plot(x, y2, c);
  }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    Plot(x1, y, c);
    Plot(x2, y, c);
  }
  DrawWidth = saved;
}

void Surface::FillRect(int x, int y, int w, int h, Color c) {
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w);
  const int y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy) {
    std::fill_n(pixels_.begin() + yy * width_ + x0, std::max(0, x1 - x0), c);
  }
}

void Surface::Circle(int cx, int cy, int radius, Color c) {
  const bool dotted = Style == DrawStyle::Dot && DrawWidth <= 1;
  RasterCircle(cx, cy, radius, dotted, [&](int x, int y) { Plot(x, y, c); });
}

void Surface::FillCircle(int cx, int cy, int radius, Color c) {
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
    for (int dx = -half; dx <= half; ++dx) PSet(cx + dx, cy + dy, c);
  }
}

void Surface::Print(std::string_view utf8, bool stay_on_line) {
  const TextMask mask = RenderText(TextFont, utf8, SmoothText);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int a = mask.coverage[static_cast<std::size_t>(y * mask.width + x)];
      if (a == 0) continue;
      const int px = CurrentX + x;
      const int py = CurrentY + y;
      if (a == 255) {
        PSet(px, py, ForeColor);
        continue;
      }
      const Color under = Point(px, py);
      if (under != kOutside) PSet(px, py, Blend(ForeColor, under, a));
    }
  }
  if (stay_on_line) {
    CurrentX += MeasureText(TextFont, utf8);
  } else {
    CurrentX = 0;
    CurrentY += LineHeight(TextFont);
  }
}

int Surface::TextWidth(std::string_view utf8) const {
  return MeasureText(TextFont, utf8);
}

int Surface::TextHeight(std::string_view) const {
  return LineHeight(TextFont);
}

void Surface::BitBlt(int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                     RasterOp op) {
  // Clip against both pictures.
  if (sx < 0) {
    dx -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    h += sy;
    sy = 0;
  }
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min({w, src.width_ - sx, width_ - dx});
  h = std::min({h, src.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  const bool upward = &src == this && dy > sy;
  if (op == RasterOp::Copy) {
    // memmove: src may be this surface, overlapping or not.
    for (int i = 0; i < h; ++i) {
      const int r = upward ? h - 1 - i : i;
      std::memmove(&pixels_[static_cast<std::size_t>((dy + r) * width_ + dx)],
                   &src.pixels_[static_cast<std::size_t>((sy + r) * src.width_ + sx)],
                   sizeof(Color) * static_cast<std::size_t>(w));
    }
    return;
  }
  // Copy rows through a buffer so that src may be this surface, overlapping or not.
  std::vector<Color> row(static_cast<std::size_t>(w));
  for (int i = 0; i < h; ++i) {
    const int r = upward ? h - 1 - i : i;
    const Color* from = &src.pixels_[static_cast<std::size_t>((sy + r) * src.width_ + sx)];
    std::copy(from, from + w, row.begin());
    Color* to = &pixels_[static_cast<std::size_t>((dy + r) * width_ + dx)];
    for (int k = 0; k < w; ++k) {
      switch (op) {
        case RasterOp::Copy:
          to[k] = row[static_cast<std::size_t>(k)];
          break;
        case RasterOp::And:
          to[k] &= row[static_cast<std::size_t>(k)];
          break;
        case RasterOp::Or:
          to[k] |= row[static_cast<std::size_t>(k)];
          break;
      }
    }
  }
}

void Surface::DrawTransparent(int dx, int dy, const Surface& src, Color key) {
  for (int y = 0; y < src.height_; ++y) {
    for (int x = 0; x < src.width_; ++x) {
      const Color c = src.pixels_[static_cast<std::size_t>(y * src.width_ + x)];
      if (c != key) PSet(dx + x, dy + y, c);
    }
  }
}

void Surface::InvertRect(int x, int y, int w, int h) {
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w);
  const int y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy) {
    for (int xx = x0; xx < x1; ++xx) {
      Color& c = pixels_[static_cast<std::size_t>(yy * width_ + xx)];
      c = ~c & 0x00FFFFFFu;
    }
  }
}

}  // namespace platform
