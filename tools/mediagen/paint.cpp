#include "tools/mediagen/paint.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {

double Coverage(double signed_distance) {
  return std::clamp(0.5 - signed_distance, 0.0, 1.0);
}

// Signed distance from p to a rounded rectangle (negative inside).
double RoundRectDistance(double px, double py, double x, double y, double w, double h, double r) {
  double cx = x + w / 2, cy = y + h / 2;
  double qx = std::abs(px - cx) - (w / 2 - r);
  double qy = std::abs(py - cy) - (h / 2 - r);
  double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - r;
}

double SegmentDistance(Point p, Point a, Point b, double* along = nullptr) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  if (along) *along = t * std::sqrt(len2);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// ink over under with the coverage 0..1.
Color Over(Color under, Color ink, double coverage) {
  if (coverage <= 0) return under;
  return coverage >= 1 ? ink : Mix(under, ink, coverage);
}

// Paints a shape given by its signed distance (in pixels of the picture's own size) by the
// coverage of each pixel: at a finer scale the pixels are smaller and the edge stays as sharp.
template <typename Distance>
void FillByDistance(Surface& s, double x0, double y0, double x1, double y1, Color c,
                    Distance distance) {
  const int ix0 = static_cast<int>(std::floor(x0)) - 1;
  const int iy0 = static_cast<int>(std::floor(y0)) - 1;
  const int ix1 = static_cast<int>(std::ceil(x1)) + 1;
  const int iy1 = static_cast<int>(std::ceil(y1)) + 1;
  s.Paint({ix0, iy0, ix1 - ix0 + 1, iy1 - iy0 + 1},
          [&](double px, double py, double size, Color under) {
            return Over(under, c, Coverage(distance(px, py) / size));
          });
}

}  // namespace

Color Mix(Color a, Color b, double t) {
  auto ch = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
  return platform::Rgb(ch(platform::RedOf(a), platform::RedOf(b)),
                       ch(platform::GreenOf(a), platform::GreenOf(b)),
                       ch(platform::BlueOf(a), platform::BlueOf(b)));
}

void Blend(Surface& s, int x, int y, Color c, double coverage) {
  if (coverage <= 0) return;
  s.Paint({x, y, 1, 1},
          [&](double, double, double, Color under) { return Over(under, c, coverage); });
}

void VerticalGradient(Surface& s, int x, int y, int w, int h, Color top, Color bottom) {
  for (int row = 0; row < h; ++row) {
    s.FillRect(x, y + row, w, 1, Mix(top, bottom, h > 1 ? row / (h - 1.0) : 0));
  }
}

void FillRoundRect(Surface& s, double x, double y, double w, double h, double radius, Color c) {
  FillByDistance(s, x, y, x + w, y + h, c, [&](double px, double py) {
    return RoundRectDistance(px, py, x, y, w, h, radius);
  });
}

void StrokeRoundRect(Surface& s, double x, double y, double w, double h, double radius,
                     double width, Color c) {
  FillByDistance(s, x, y, x + w, y + h, c, [&](double px, double py) {
    double d = RoundRectDistance(px, py, x, y, w, h, radius);
    return std::max(d, -d - width);
  });
}

void GradientRoundRect(Surface& s, double x, double y, double w, double h, double radius, Color top,
                       Color bottom) {
  const int ix0 = static_cast<int>(x) - 1;
  const int iy0 = static_cast<int>(y) - 1;
  const int ix1 = static_cast<int>(x + w) + 1;
  const int iy1 = static_cast<int>(y + h) + 1;
  s.Paint({ix0, iy0, ix1 - ix0 + 1, iy1 - iy0 + 1}, [&](double px, double py, double size,
                                                        Color under) {
    // The row's colour at the picture's own size is taken at its top edge.
    const Color c = Mix(top, bottom, std::clamp((py - 0.5 - y) / std::max(h, 1.0), 0.0, 1.0));
    return Over(under, c, Coverage(RoundRectDistance(px, py, x, y, w, h, radius) / size));
  });
}

void FillDisc(Surface& s, Point centre, double radius, Color c) {
  FillByDistance(
      s, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, c,
      [&](double px, double py) { return std::hypot(px - centre.x, py - centre.y) - radius; });
}

void Ring(Surface& s, Point centre, double radius, double width, Color c) {
  double outer = radius + width / 2;
  FillByDistance(s, centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, c,
                 [&](double px, double py) {
                   return std::abs(std::hypot(px - centre.x, py - centre.y) - radius) - width / 2;
                 });
}

void Stroke(Surface& s, Point a, Point b, double width, Color c, double dash) {
  double half = width / 2;
  FillByDistance(s, std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                 std::max(a.y, b.y) + half, c, [&](double px, double py) {
                   double along = 0;
                   double d = SegmentDistance({px, py}, a, b, &along) - half;
                   if (dash > 0 && std::fmod(along, 2 * dash) > dash) return 1.0;
                   return d;
                 });
}

void FillPolygon(Surface& s, const std::vector<Point>& corners, Color c) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (Point p : corners) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  FillByDistance(s, x0, y0, x1, y1, c, [&](double px, double py) {
    bool inside = false;
    double edge = 1e9;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      Point a = corners[i], b = corners[j];
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
      edge = std::min(edge, SegmentDistance({px, py}, a, b));
    }
    return inside ? -edge : edge;
  });
}

void Arc(Surface& s, Point centre, double radius, double a0, double a1, double width, Color c) {
  const int steps = std::max(8, static_cast<int>(std::abs(a1 - a0) * radius / 2));
  for (int i = 0; i < steps; ++i) {
    double t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
    Stroke(s, {centre.x + radius * std::cos(t0), centre.y - radius * std::sin(t0)},
           {centre.x + radius * std::cos(t1), centre.y - radius * std::sin(t1)}, width, c);
  }
}

Surface Crop(const Surface& s, int x, int y, int w, int h) {
  Surface part(w, h);
  part.BitBlt(0, 0, w, h, s, x, y);
  return part;
}

platform::Font TextFont(double size, bool bold, bool italic) {
  return platform::Font{"DejaVu Sans", size, bold, italic};
}

int TextWidth(std::string_view text, const platform::Font& font) {
  Surface probe(1, 1);
  probe.TextFont = font;
  return probe.TextWidth(text);
}

void Text(Surface& s, std::string_view text, int x, int y, const platform::Font& font, Color c) {
  s.TextFont = font;
  s.SmoothText = true;
  s.ForeColor = c;
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(text, true);
}

void CentredText(Surface& s, std::string_view text, int cx, int y, const platform::Font& font,
                 Color c) {
  Text(s, text, cx - TextWidth(text, font) / 2, y, font, c);
}

}  // namespace mediagen
