#pragma once
// A 32-bit RGB picture with the drawing methods of a classic picture box. Its pixels are the
// 640 x 480 design's: the truth that the program reads back. While the screen shows the design
// at another scale, every drawing is also made at that scale on the shown picture, so that what
// the pupil sees is sharp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/rect.h"
#include "platform/scaling.h"

namespace platform {

enum class DrawStyle { Solid, Dot };
enum class RasterOp { Copy, And, Or };

// A pixel of a raster operation: dest combined with src.
constexpr Color Combine(Color dest, Color src, RasterOp op) {
  switch (op) {
    case RasterOp::And:
      return dest & src;
    case RasterOp::Or:
      return dest | src;
    case RasterOp::Copy:
      break;
  }
  return src;
}

// A number that is new whenever a picture's pixels may have changed: a copy, and both sides of a
// move, take a new one too. With the picture's address it tells a picture drawn as before.
class PixelsVersion {
 public:
  PixelsVersion() : n_(Next()) {}
  PixelsVersion(const PixelsVersion&) : n_(Next()) {}
  PixelsVersion(PixelsVersion&& other) noexcept : n_(Next()) { other.Bump(); }
  PixelsVersion& operator=(const PixelsVersion&) {
    Bump();
    return *this;
  }
  PixelsVersion& operator=(PixelsVersion&& other) noexcept {
    Bump();
    other.Bump();
    return *this;
  }
  void Bump() { n_ = Next(); }
  std::uint64_t Value() const { return n_; }

 private:
  static std::uint64_t Next() { return ++last_; }
  inline static std::uint64_t last_ = 0;
  std::uint64_t n_;
};

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = kWhite);
  // A picture read from its pixels, row by row.
  static Surface FromPixels(int width, int height, std::vector<Color> pixels);
  // Pixels drawn at one scale only: a display frame, or a shown picture itself.
  static Surface SingleScale(int width, int height, Color fill);
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&&) noexcept = default;
  Surface& operator=(Surface&&) noexcept = default;
  ~Surface();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Changes the size; kept pixels stay where they are, new ones take the back colour.
  void Resize(int width, int height);

  // Pixel read-back. A pixel outside the picture reads as kOutside, which is never white.
  Color Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutside;
    return pixels_[Index(x, y)];
  }
  void PSet(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    version_.Bump();
    pixels_[Index(x, y)] = c;
    if (ShownScale() != 1.0 && !single_scale_) MirrorPSet(x, y, c);
  }
  const std::vector<Color>& Pixels() const { return pixels_; }
  std::uint64_t Version() const { return version_.Value(); }
  // Writes n pixels into row y from column x on (those outside are left out). Only for a picture
  // drawn at one scale (a canvas's target): nothing is repeated on a shown picture.
  void PutRow(int x, int y, const Color* pixels, int n);
  // Changes the size of a picture drawn at one scale and leaves its pixels undefined, keeping the
  // memory when it is large enough: for pieces drawn anew one after another.
  void Reshape(int width, int height);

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
  // Like a copy to a monochrome picture and back: white where the w x h block of src at (sx, sy)
  // has the key colour, black elsewhere, drawn at (dx, dy).
  void CopyMask(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Color key);
  // Draws all of src at (dx, dy); pixels of src equal to key are skipped.
  void DrawTransparent(int dx, int dy, const Surface& src, Color key);
  // Inverts every colour bit of the rectangle.
  void InvertRect(int x, int y, int w, int h);

  // Paints the pixels of the design area one by one: paint(x, y, size, under) gives the new
  // colour of the pixel whose centre is (x, y) and whose side is size, both in design pixels
  // (the shown picture's pixels are smaller), over the colour under it. Shapes painted by their
  // coverage of each pixel stay smooth at every scale.
  using Painter = std::function<Color(double x, double y, double size, Color under)>;
  void Paint(const Rect& area, const Painter& paint);

  // The picture file, drawn at twice the size, that this picture is the design-sized copy of: it
  // is what the picture is shown from at a larger scale.
  void SetFinerFile(std::string path) { finer_file_ = std::move(path); }
  // The picture whose pixels from (sx, sy) on this one was last covered with from its top-left
  // corner (a picture box's background, a cell cut from a strip). A shown picture made anew, at
  // a scale that changed since they were drawn, shows that picture's own shown pixels wherever
  // this one still has its pixels: as sharp as when it was drawn at that scale.
  void SetBackdrop(std::shared_ptr<const Surface> picture, int sx = 0, int sy = 0);
  // The picture as shown at scale: itself at scale 1, else the same drawing at that scale (made
  // from the finer file, or enlarged and then the backdrop laid in, when it is asked for first).
  const Surface& Shown(double scale) const;
  // Lets go of the shown picture until it is asked for again.
  void ReleaseShown() const { shown_.reset(); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void Put(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = c;
  }
  void Plot(int x, int y, Color c);  // one point of a stroke, widened to DrawWidth
  // The shown picture to draw into along with this one; null while the scale is 1.
  Surface* Mirror();
  void MirrorPSet(int x, int y, Color c);
  void MakeShown(double scale) const;
  // Lays the backdrop's shown pixels into shown where this picture still has the backdrop's.
  void LayBackdrop(Surface& shown, double scale) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
  PixelsVersion version_;
  bool single_scale_ = false;
  std::string finer_file_;
  std::shared_ptr<const Surface> backdrop_;
  int backdrop_x_ = 0, backdrop_y_ = 0;
  mutable std::unique_ptr<Surface> shown_;
  mutable double shown_scale_ = 1;
  mutable int shown_made_at_ = -1;  // ShownScaleChanges() when the shown picture was made
};

}  // namespace platform
