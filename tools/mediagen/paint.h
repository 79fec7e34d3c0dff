#pragma once
// Smooth shapes and text for the media pictures, drawn by coverage so edges blend cleanly.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace mediagen {

using platform::Color;
using platform::Surface;

struct Point {
  double x = 0;
  double y = 0;
};

// Maps a point of a unit box (0..1) into an icon's box; W is a pen width as a part of its size.
struct Box {
  double x, y, size;
  Point operator()(double u, double v) const { return {x + u * size, y + v * size}; }
  double W(double fraction) const { return std::max(1.2, fraction * size); }
};

// Blends c over the pixel with the coverage 0..1.
void Blend(Surface& s, int x, int y, Color c, double coverage);
Color Mix(Color a, Color b, double t);  // t = 0 gives a, 1 gives b

void VerticalGradient(Surface& s, int x, int y, int w, int h, Color top, Color bottom);
void FillRoundRect(Surface& s, double x, double y, double w, double h, double radius, Color c);
void StrokeRoundRect(Surface& s, double x, double y, double w, double h, double radius,
                     double width, Color c);
// A rounded rectangle whose face runs from top to bottom colour.
void GradientRoundRect(Surface& s, double x, double y, double w, double h, double radius, Color top,
                       Color bottom);
void FillDisc(Surface& s, Point centre, double radius, Color c);
void Ring(Surface& s, Point centre, double radius, double width, Color c);
// A stroke with round ends; dash > 0 draws it dashed.
void Stroke(Surface& s, Point a, Point b, double width, Color c, double dash = 0);
void FillPolygon(Surface& s, const std::vector<Point>& corners, Color c);
// An arc from angle a0 to a1 (radians, counter-clockwise on the screen).
void Arc(Surface& s, Point centre, double radius, double a0, double a1, double width, Color c);

// A copy of the w x h block at (x, y).
Surface Crop(const Surface& s, int x, int y, int w, int h);

// Every picture is drawn at its own size and, along with it, at this many times its size.
inline constexpr double kFinerScale = 2;

// Text in the generator's font family (DejaVu Sans), anti-aliased.
platform::Font TextFont(double size, bool bold = false, bool italic = false);
int TextWidth(std::string_view text, const platform::Font& font);

// A piece of a line of text: its text in its font, lowered pixels below the line's top.
struct TextPiece {
  std::string text;
  platform::Font font;
  int lowered = 0;
};
// Where a line of text stands: its top, and its left edge, or the middle of the run
// [left, left + width) when centred.
struct TextAnchor {
  int left = 0;
  int top = 0;
  bool centred = false;
  int width = 0;
};
// The font that a text of the font is drawn in at the scale: the size the screen draws it at
// there (small sizes are drawn narrower or wider than their size says).
platform::Font FinerFont(const platform::Font& font, double scale);
// Draws the pieces one after another. Where the picture is drawn larger as well, the line is laid
// out anew in the pieces' finer fonts from the scaled anchor, so that its words keep the font's
// own spaces and kerning at every size.
void TextLine(Surface& s, const std::vector<TextPiece>& pieces, const TextAnchor& at, Color c);
// The ink of the line drawn at the scale, in that scale's pixels; empty for a blank line.
platform::Rect TextLineInk(const std::vector<TextPiece>& pieces, const TextAnchor& at,
                           double scale);

void Text(Surface& s, std::string_view text, int x, int y, const platform::Font& font, Color c);
void CentredText(Surface& s, std::string_view text, int cx, int y, const platform::Font& font,
                 Color c);

}  // namespace mediagen
