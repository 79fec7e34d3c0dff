#pragma once
// A 32-bit RGB picture with the drawing methods of a classic picture box.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"

namespace platform {

enum class DrawStyle { Solid, Dot };
enum class RasterOp { Copy, And, Or };

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = kWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Changes the size; kept pixels stay where they are, new ones take the back colour.
  void Resize(int width, int height);

  // Pixel read-back. A pixel outside the picture reads as kOutside, which is never white.
  Color Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutside;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  void PSet(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
  }
  const std::vector<Color>& Pixels() const { return pixels_; }

  // Drawing state, as on a picture box.
  Color ForeColor = kBlack;
  Color BackColor = kWhite;
  int DrawWidth = 1;
  DrawStyle Style = DrawStyle::Solid;
  int CurrentX = 0;
  int CurrentY = 0;
  Font TextFont;
  // Text printed on a surface is not anti-aliased unless this is set (labels placed by reading
  // pixels back, and marks wiped by printing them again in white, rely on hard edges).
  bool SmoothText = false;

  // Fills with the back colour and puts the current position at the top-left corner.
  void Cls();
  // A straight stroke from (x1, y1) to (x2, y2); like the classic Line the last point is left out
  // for a thin solid stroke. Uses DrawWidth and Style. Moves the current position to (x2, y2).
  void Line(int x1, int y1, int x2, int y2, Color c);
  void Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, ForeColor); }
  // Outline of a rectangle (corners inclusive) and a filled rectangle.
  void Box(int x1, int y1, int x2, int y2, Color c);
  void FillRect(int x, int y, int w, int h, Color c);
  // Circle outline of the given radius around (cx, cy), with DrawWidth and Style.
  void Circle(int cx, int cy, int radius, Color c);
  void Circle(int cx, int cy, int radius) { Circle(cx, cy, radius, ForeColor); }
  void FillCircle(int cx, int cy, int radius, Color c);

  // Prints text at the current position in TextFont and ForeColor, with a transparent back. Then
  // CurrentX moves past the text (stay_on_line) or back to 0 with CurrentY one line lower.
  void Print(std::string_view utf8, bool stay_on_line = false);
  int TextWidth(std::string_view utf8) const;
  int TextHeight(std::string_view utf8 = "Ag") const;

  // Copies a w x h block of src at (sx, sy) to (dx, dy) combining with the raster operation;
  // parts outside either picture are left out. src may be this surface.
  void BitBlt(int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
              RasterOp op = RasterOp::Copy);
  // Draws all of src at (dx, dy); pixels of src equal to key are skipped.
  void DrawTransparent(int dx, int dy, const Surface& src, Color key);
  // Inverts every colour bit of the rectangle.
  void InvertRect(int x, int y, int w, int h);

 private:
  void Plot(int x, int y, Color c);  // one point of a stroke, widened to DrawWidth
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace platform
