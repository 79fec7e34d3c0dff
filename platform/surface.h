#pragma once
// A 32-bit RGB picture with the drawing methods of a classic picture box. Its pixels are the
// 640 x 480 design's: the truth that the program reads back. While the screen shows the design
// at another scale, every drawing is also made at that scale on the shown picture, so that what
// the pupil sees is sharp; and what was drawn since the pixels were last covered whole is kept,
// so that after a change of scale the picture is drawn anew at the new one.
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

struct DrawingLog;
struct DrawSource;
struct DrawOp;

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = kWhite);
  // A picture read from its pixels, row by row. No drawing on it is kept (see Shown).
  static Surface FromPixels(int width, int height, std::vector<Color> pixels);
  // A picture read from a file, shared for the rest of the program's life and never drawn on: a
  // drawing that copies from it refers to it rather than keeping its pixels.
  static std::shared_ptr<const Surface> Loaded(Surface picture);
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
    if (!single_scale_) DrawnPSet(x, y, c);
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
  // coverage of each pixel stay smooth at the scale they are painted at; the painter is not
  // kept, so the drawing before it is not either (see Shown).
  using Painter = std::function<Color(double x, double y, double size, Color under)>;
  void Paint(const Rect& area, const Painter& paint);

  // The picture file, drawn at twice the size, that this picture is the design-sized copy of: it
  // is what the picture is shown from at a larger scale.
  void SetFinerFile(std::string path) { finer_file_ = std::move(path); }
  // The picture as shown at scale: itself at scale 1, else the same drawing at that scale. What
  // was drawn while the scale was another (or 1) is drawn anew at this one from what the surface
  // keeps of its drawing since its pixels were last covered whole; a picture read from its pixels
  // is shown from its finer file, or enlarged where it has none, and so is a painted one.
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
  // The points from which a stroke of DrawWidth reaches the picture.
  Rect PenReach() const;
  // The shown picture to draw into along with this one; null while the scale is 1.
  Surface* Mirror();
  void DrawnPSet(int x, int y, Color c);
  // Keeps op in the drawing, begun anew when op covers every pixel, and draws it on the shown
  // picture; source is the surface a copy reads.
  void Drawn(DrawOp&& op, const Surface* source = nullptr, bool covers_all = false);
  // This picture as a copy reads it: its drawing until now, or itself when it is loaded.
  DrawSource AsSource() const;
  void MakeShown(double scale) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
  PixelsVersion version_;
  bool single_scale_ = false;
  bool loaded_ = false;
  std::string finer_file_;
  // What was drawn since the pixels were last covered whole; null when it is not kept (a picture
  // read from its pixels, a painted one, one drawn at one scale only).
  mutable std::shared_ptr<DrawingLog> drawing_;
  mutable std::unique_ptr<Surface> shown_;
  mutable double shown_scale_ = 1;
};

}  // namespace platform
