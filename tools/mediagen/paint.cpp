/*
 * Paints each shape the same way. A lambda gives a point's signed distance from the shape in
 * design pixels (negative inside), FillByDistance turns it into coverage over a padded bounding
 * box, and Surface::Paint blends c over what lies under by that coverage. Paint's callback is read
 * as a point in design pixels plus size, the side of one drawn pixel in design pixels; dividing by
 * size keeps every edge about one drawn pixel soft at any scale. Text is laid out twice, at its
 * own size and in finer fonts at the shown scale, and each drawn pixel takes the glyph masks of
 * its own scale.
 */
#include "tools/mediagen/paint.h"

#include <algorithm>
#include <cmath>

#include "platform/color.h"
#include "platform/scaling.h"
#include "platform/text_render.h"
#include "tools/mediagen/geometry.h"

namespace mediagen {

namespace {

// Half coverage where the edge passes through the pixel's point. Example: a distance of −0.3 gives
// 0.8, and 0.7 gives 0.
double Coverage(double signed_distance) {
  return std::clamp(0.5 - signed_distance, 0.0, 1.0);
}

// Signed distance from p to a rounded rectangle (negative inside).
double RoundRectDistance(double px, double py, double x, double y, double w, double h, double r) {
  // Folds the point into one quadrant about the centre, so that q is its offset from the corner
  // circle's centre. Example: a 10 x 10 box at (0, 0) with r 2 and the point (5, 5) gives q = (−3,
  // −3) and a result of −3 − 2 = −5, five pixels inside.
  double cx = x + w / 2, cy = y + h / 2;
  double qx = std::abs(px - cx) - (w / 2 - r);
  double qy = std::abs(py - cy) - (h / 2 - r);
  double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - r;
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
  // Widening to whole pixels plus one on every side also paints the half-covered fringe just
  // outside the shape. The block holds ix1 − ix0 + 1 columns, counting both ends.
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
  // Each channel moves linearly and is rounded: halfway from 0 to 255 is 127.5, which rounds to
  // 128.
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
    // Dividing by h − 1 gives the first row exactly top and the last exactly bottom; a single row
    // is top. Example: h = 5 uses t = 0, 0.25, 0.5, 0.75, 1.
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
    // This is negative only in a band of that width inside the edge, so the outline lies wholly
    // within the rectangle. Example with width 2: d = −1 gives −1 (painted), and d = −3 gives 1
    // (not painted).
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
                   // The band is centred on the circle of the given radius, and outer is how far
                   // it reaches, for the bounds.
                   return std::abs(std::hypot(px - centre.x, py - centre.y) - radius) - width / 2;
                 });
}

void Stroke(Surface& s, Point a, Point b, double width, Color c, double dash) {
  double half = width / 2;
  FillByDistance(s, std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                 std::max(a.y, b.y) + half, c, [&](double px, double py) {
                   double along = 0;
                   double d = SegmentDistance({px, py}, a, b, &along) - half;
                   // Dashing leaves out every second run of dash length. Returning 1.0 puts the
                   // point a design pixel outside, whose coverage 0.5 − 1 / size is 0, so nothing
                   // is painted there. Example with dash 3: along 0..3 is painted, 3..6 skipped,
                   // 6..9 painted.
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
    // Even-odd rule: each edge that crosses the ray to the right of the point flips inside, so
    // overlapping parts of a self-crossing outline count as outside. The first test skips
    // horizontal edges, which also keeps the divisor non-zero.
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
  // Chords of about two pixels each, with at least 8; a radius of 10 over π gives 15 steps. The
  // round ends of the strokes overlap at the joints, so the chain reads as one curve.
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
  // Measures through a throwaway 1 x 1 surface, because the surface carries the font its TextWidth
  // uses.
  Surface probe(1, 1);
  probe.TextFont = font;
  return probe.TextWidth(text);
}

namespace {

// A piece's mask where it stands, in pixels of its scale.
struct PlacedMask {
  platform::TextMask mask;
  int x, y;
};

std::vector<PlacedMask> LayOutLine(const std::vector<TextPiece>& pieces, const TextAnchor& at,
                                   double scale) {
  // Everything here is in pixels of the scale: the fonts are the finer ones, the anchor's edges go
  // through platform::Scaling, and lowered is scaled and rounded.
  const platform::Scaling scaling{scale};
  std::vector<platform::Font> fonts;
  int width = 0;
  for (const TextPiece& piece : pieces) {
    fonts.push_back(FinerFont(piece.font, scale));
    width += platform::MeasureText(fonts.back(), piece.text);
  }
  int x = scaling.Edge(at.left);
  // Centring splits the run's spare width evenly. With width 0, as CentredText passes, a 20-pixel
  // line starts 10 pixels left of the anchor.
  if (at.centred) x += (scaling.Edge(at.left + at.width) - x - width) / 2;
  const int top = scaling.Edge(at.top);
  std::vector<PlacedMask> placed;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int lowered = static_cast<int>(std::lround(pieces[i].lowered * scale));
    placed.push_back({platform::RenderText(fonts[i], pieces[i].text, true), x, top + lowered});
    // Each piece starts where the previous piece's measured width ends.
    x += platform::MeasureText(fonts[i], pieces[i].text);
  }
  return placed;
}

// The design pixels that the masks laid out at the scale cover.
platform::Rect DesignArea(const std::vector<PlacedMask>& placed, double scale) {
  platform::Rect area;
  for (const PlacedMask& m : placed) {
    // floor and ceil count every design pixel that a mask touches in part. Example at scale 2: x 3
    // and width 5 cover 1.5..4, which becomes design pixels 1..4, width 3.
    const int x0 = static_cast<int>(std::floor(m.x / scale));
    const int y0 = static_cast<int>(std::floor(m.y / scale));
    const int x1 = static_cast<int>(std::ceil((m.x + m.mask.width) / scale));
    const int y1 = static_cast<int>(std::ceil((m.y + m.mask.height) / scale));
    const platform::Rect r{x0, y0, x1 - x0, y1 - y0};
    area = area.Empty() ? r : area.Bounds(r);
  }
  return area;
}

}  // namespace

platform::Font FinerFont(const platform::Font& font, double scale) {
  platform::Font finer = font;
  if (scale != 1.0) finer.Size = platform::ShownSize(font, scale);
  return finer;
}

void TextLine(Surface& s, const std::vector<TextPiece>& pieces, const TextAnchor& at, Color c) {
  const double finer = platform::ShownScale();
  const std::vector<PlacedMask> design = LayOutLine(pieces, at, 1);
  // At scale 1 the shown layout is the design layout, so the line is laid out only once.
  const std::vector<PlacedMask> shown = finer == 1 ? design : LayOutLine(pieces, at, finer);
  platform::Rect area = DesignArea(design, 1);
  // The painted area covers the masks at both scales, because the finer fonts can reach design
  // pixels that the design masks do not.
  if (const platform::Rect more = DesignArea(shown, finer); !more.Empty()) {
    area = area.Empty() ? more : area.Bounds(more);
  }
  // Each piece is laid over what the one before left, as printing them in turn would.
  s.Paint(area, [&](double x, double y, double size, Color under) {
    const int px = static_cast<int>(std::floor(x / size));
    const int py = static_cast<int>(std::floor(y / size));
    // A pixel of size 1 is drawn from the design masks and any other from the finer ones; x / size
    // indexes pixels of that scale.
    for (const PlacedMask& m : size == 1.0 ? design : shown) {
      const int mx = px - m.x;
      const int my = py - m.y;
      if (mx < 0 || my < 0 || mx >= m.mask.width || my >= m.mask.height) continue;
      const int a = m.mask.coverage[static_cast<std::size_t>(my * m.mask.width + mx)];
      // Coverage 255 takes c as it is; anything less blends c over what earlier pieces left.
      if (a != 0) under = a == 255 ? c : platform::Blend(c, under, a);
    }
    return under;
  });
}

platform::Rect TextLineInk(const std::vector<TextPiece>& pieces, const TextAnchor& at,
                           double scale) {
  platform::Rect ink;
  // Unlike TextLine's area, this box is in the scale's own pixels and counts only pixels with
  // non-zero coverage.
  for (const PlacedMask& m : LayOutLine(pieces, at, scale)) {
    for (int y = 0; y < m.mask.height; ++y) {
      for (int x = 0; x < m.mask.width; ++x) {
        if (m.mask.coverage[static_cast<std::size_t>(y * m.mask.width + x)] == 0) continue;
        const platform::Rect pixel{m.x + x, m.y + y, 1, 1};
        ink = ink.Empty() ? pixel : ink.Bounds(pixel);
      }
    }
  }
  return ink;
}

void Text(Surface& s, std::string_view text, int x, int y, const platform::Font& font, Color c) {
  TextLine(s, {{std::string(text), font}}, {x, y}, c);
}

void CentredText(Surface& s, std::string_view text, int cx, int y, const platform::Font& font,
                 Color c) {
  TextLine(s, {{std::string(text), font}}, {cx, y, true}, c);
}

}  // namespace mediagen
