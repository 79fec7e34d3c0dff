/*
 * Implements the picture's drawing methods, most of which bump the pixels' version, hand a record
 * of the drawing to Drawn, and then change the design pixels themselves. Drawn keeps that record
 * in the surface's log and repeats it on the shown picture that Mirror returns while the shown
 * scale is not 1. A drawing over every pixel begins the log anew. A copy from another surface
 * records that surface through AsSource, which closes the source's log at that point, so later
 * drawing on the source does not change what the copy reads. Shown and MakeShown build the scaled
 * picture from the log, else from the finer file, else by enlarging the pixels.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/canvas.h"
#include "platform/drawing_log.h"
#include "platform/image_file.h"
#include "platform/raster.h"
#include "platform/resample.h"
#include "platform/text_render.h"

namespace platform {

// Starts keeping its drawing at once: an empty log of this size and fill, with nothing before it,
// so a later change of scale redraws it from the fill on.
Surface::Surface(int width, int height, Color fill)
    : BackColor(fill),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      drawing_(std::make_shared<DrawingLog>(DrawingLog{nullptr, width_, height_, fill, {}})) {}

Surface Surface::FromPixels(int width, int height, std::vector<Color> pixels) {
  Surface s;
  s.width_ = std::max(0, width);
  s.height_ = std::max(0, height);
  s.pixels_ = std::move(pixels);
  // Too few pixels are padded with black and too many are cut off, so the vector always holds
  // width x height: 3 pixels for a 2 x 2 picture get one black pixel at the end.
  s.pixels_.resize(static_cast<std::size_t>(s.width_) * static_cast<std::size_t>(s.height_),
                   kBlack);
  return s;
}

Surface Surface::SingleScale(int width, int height, Color fill) {
  const std::size_t n =
      static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height));
  Surface s = FromPixels(width, height, std::vector<Color>(n, fill));
  s.BackColor = fill;
  // Marked so that Drawn and Mirror do nothing for it and Shown returns it as it is.
  s.single_scale_ = true;
  return s;
}

std::shared_ptr<const Surface> Surface::Loaded(Surface picture) {
  picture.loaded_ = true;
  return std::make_shared<const Surface>(std::move(picture));
}

// loaded_ is not copied and the version is new, so the copy is an ordinary drawable picture.
Surface::Surface(const Surface& other)
    : ForeColor(other.ForeColor),
      BackColor(other.BackColor),
      DrawWidth(other.DrawWidth),
      Style(other.Style),
      CurrentX(other.CurrentX),
      CurrentY(other.CurrentY),
      TextFont(other.TextFont),
      SmoothText(other.SmoothText),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      single_scale_(other.single_scale_),
      finer_file_(other.finer_file_),
      shown_(other.shown_ ? std::make_unique<Surface>(*other.shown_) : nullptr),
      shown_scale_(other.shown_scale_) {
  // The copy goes on from the original's drawing until now.
  if (other.drawing_) {
    drawing_ = std::make_shared<DrawingLog>();
    // AsSource closes the original's log, so drawing on either surface afterwards goes into its
    // own new log, and neither changes the other's past.
    drawing_->before = other.AsSource().drawing;
  }
}

Surface& Surface::operator=(const Surface& other) {
  // Copies into a temporary and moves it in, so the copy constructor's rules (a new log after the
  // original's) hold for assignment too.
  if (this != &other) *this = Surface(other);
  return *this;
}

Surface::~Surface() = default;

Surface* Surface::Mirror() {
  if (single_scale_) return nullptr;
  const double scale = ShownScale();
  // At scale 1 the design pixels are what is shown, so a shown picture left from another scale is
  // let go.
  if (scale == 1.0) {
    shown_.reset();
    return nullptr;
  }
  // Shown is const and makes the picture on demand; the cast lets drawing methods write into the
  // one it keeps.
  return const_cast<Surface*>(&Shown(scale));
}

const Surface& Surface::Shown(double scale) const {
  if (scale == 1.0 || single_scale_) return *this;
  // Every drawing is drawn on the shown picture while the scale stays: one made at this scale
  // holds all of it.
  if (!shown_ || shown_scale_ != scale) MakeShown(scale);
  return *shown_;
}

void Surface::MakeShown(double scale) const {
  const Scaling scaling{scale};
  const int w = scaling.Edge(width_);
  const int h = scaling.Edge(height_);
  Surface shown;
  // The log comes first because it redraws every kept drawing at the new scale; the finer file is
  // used only when no log is kept, and only if it is exactly twice the design size, e.g. 1280 x
  // 960 for 640 x 480.
  if (drawing_) {
    shown = DrawAnew(*drawing_, scale);
  } else if (!finer_file_.empty()) {
    std::optional<Surface> finer = LoadFinerPng(finer_file_);
    if (finer && finer->width_ == 2 * width_ && finer->height_ == 2 * height_) {
      shown = Resample(*finer, w, h);
    }
  }
  // Whatever left nothing (no log, no usable finer file, or an empty redraw) falls back to
  // enlarging the design pixels.
  if (shown.Empty()) shown = Resample(*this, w, h);
  // Marked single-scale so the shown picture keeps no log and has no shown picture of its own.
  shown.single_scale_ = true;
  shown.BackColor = BackColor;
  shown_ = std::make_unique<Surface>(std::move(shown));
  shown_scale_ = scale;
}

DrawSource Surface::AsSource() const {
  if (loaded_)
    return {nullptr, std::shared_ptr<const Surface>(std::shared_ptr<const Surface>(), this)};
  if (!drawing_) {
    // Its pixels, kept as they are now, start the drawing from here on (a picture drawn at one
    // scale keeps none: each copy keeps its pixels).
    Surface kept = FromPixels(width_, height_, pixels_);
    kept.finer_file_ = finer_file_;
    // The snapshot begins a fresh log as one whole-picture copy from it, so replaying the log
    // restores these pixels before any later drawing.
    auto start = std::make_shared<DrawingLog>(DrawingLog{nullptr, width_, height_, BackColor, {}});
    start->ops.push_back(DrawOp{drawn::Copy{
        {nullptr, Loaded(std::move(kept))}, Rect{0, 0, width_, height_}, 0, 0, RasterOp::Copy}});
    // A single-scale picture hands this log to the reader but does not keep it, so it stays
    // without a log.
    if (single_scale_) return {start, nullptr};
    drawing_ = std::move(start);
  }
  // The drawing until now is closed: the copy reads it as it is, and this one goes on in a new
  // one after it.
  if (drawing_->ops.empty() && drawing_->before) return {drawing_->before, nullptr};
  std::shared_ptr<const DrawingLog> closed = std::move(drawing_);
  drawing_ = std::make_shared<DrawingLog>();
  drawing_->before = closed;
  return {closed, nullptr};
}

void Surface::Drawn(DrawOp&& op, const Surface* source, bool covers_all) {
  if (single_scale_) return;
  // The shown picture is made before op is kept, or it would be drawn twice.
  Surface* shown = Mirror();
  // A drawing over every pixel makes everything before it irrelevant, so the log restarts from it;
  // an empty picture restarts too. This is also how a picture without a log, one read from pixels
  // or painted, can start keeping one again.
  if (covers_all || Empty()) {
    drawing_ = std::make_shared<DrawingLog>(DrawingLog{nullptr, width_, height_, BackColor, {}});
  }
  const DrawOp* drawn = &op;
  if (drawing_) {
    // A copy from another surface records that surface as it is now through AsSource; a copy from
    // itself leaves the op's source as given.
    if (source && source != this) *SourceOf(op) = source->AsSource();
    drawing_->ops.push_back(std::move(op));
    // op has been moved into the log, so the kept element is what is drawn on the shown picture.
    drawn = &drawing_->ops.back();
  }
  if (shown) DrawShown(*shown, ShownScale(), *drawn, source);
}

void Surface::PutRow(int x, int y, const Color* pixels, int n) {
  version_.Bump();
  // The version moves even when the row lies outside the picture.
  if (y < 0 || y >= height_) return;
  // Clipping is in the source's indices: x -3 and n 10 on a picture 5 wide give from 3 and to 8,
  // so pixels 3 to 7 land in columns 0 to 4.
  const int from = std::max(0, -x);
  const int to = std::min(n, width_ - x);
  if (from >= to) return;
  std::copy(pixels + from, pixels + to,
            pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x + from, y)));
}

void Surface::Reshape(int width, int height) {
  version_.Bump();
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // The old pixels keep their old row layout, so none of them means anything at the new width
  // until it is drawn anew.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void Surface::DrawnPSet(int x, int y, Color c) {
  Drawn({drawn::Fill{Rect{x, y, 1, 1}, c}});
}

void Surface::Resize(int width, int height) {
  version_.Bump();
  width = std::max(0, width);
  height = std::max(0, height);
  // Logged and mirrored while width_ and height_ still hold the old size, which a shown picture
  // made inside Drawn is sized from.
  Drawn({drawn::Resize{width, height, BackColor}});
  // Kept pixels stay at their coordinates: going from 4 x 3 to 2 x 5 copies the left two columns
  // of rows 0 to 2 and leaves rows 3 and 4 in BackColor.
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
  version_.Bump();
  // The fill covers every pixel, so the log restarts with it.
  Drawn({drawn::Fill{Rect{0, 0, width_, height_}, BackColor}}, nullptr, true);
  std::fill(pixels_.begin(), pixels_.end(), BackColor);
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::Plot(int x, int y, Color c) {
  // A pen of width 1 or less, zero and negative included, plots a single pixel.
  if (DrawWidth <= 1) {
    Put(x, y, c);
    return;
  }
  // A wide pen is a round brush centred on the stroke.
  const int r = DrawWidth / 2;
  const int r2 = (DrawWidth * DrawWidth) / 4;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      if (dx * dx + dy * dy <= r2) Put(x + dx, y + dy, c);
    }
  }
}

Rect Surface::PenReach() const {
  // A wide pen's centre may lie outside the picture and still paint inside it, so the picture is
  // grown by half the pen width, 2 for DrawWidth 5.
  return Rect{0, 0, width_, height_}.Grown(DrawWidth > 1 ? DrawWidth / 2 : 0);
}

void Surface::Line(int x1, int y1, int x2, int y2, Color c) {
  version_.Bump();
  // Only a thin pen draws dots; a wide pen draws solid whatever Style says.
  const bool dotted = Style == DrawStyle::Dot && DrawWidth <= 1;
  Drawn({drawn::Stroke{x1, y1, x2, y2, c, DrawWidth, dotted, DrawWidth > 1}});
  RasterLine(x1, y1, x2, y2, dotted, DrawWidth > 1, PenReach(),
             [&](int x, int y) { Plot(x, y, c); });
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::Box(int x1, int y1, int x2, int y2, Color c) {
  version_.Bump();
  const int pen = std::max(1, DrawWidth);
  // Each side is logged as its own stroke with a pen of at least 1, matching the pixels drawn
  // below.
  Drawn({drawn::Stroke{x1, y1, x2, y1, c, pen, false, true}});
  Drawn({drawn::Stroke{x2, y1, x2, y2, c, pen, false, true}});
  Drawn({drawn::Stroke{x2, y2, x1, y2, c, pen, false, true}});
  Drawn({drawn::Stroke{x1, y2, x1, y1, c, pen, false, true}});
  const int saved = DrawWidth;
  // The pixels use that same pen; the caller's DrawWidth is put back at the end.
  DrawWidth = std::max(1, DrawWidth);
  // Each side only where the pen reaches the picture, wherever its corners lie.
  const Rect reach = PenReach();
  // The corners are ordered and clipped to the reach, in 64 bits so max + 1 cannot overflow. A box
  // from (-10, 5) to (700, 20) on 640 x 480 with a thin pen draws rows 5 and 20 over columns 0 to
  // 639 and skips both sides, whose columns lie outside.
  const Rect across =
      reach.Part(std::min(x1, x2), std::min(y1, y2), std::int64_t{std::max(x1, x2)} + 1,
                 std::int64_t{std::max(y1, y2)} + 1);
  for (const int y : {y1, y2}) {
    if (y < reach.y || y >= reach.y + reach.h) continue;
    for (int x = across.x; x < across.x + across.w; ++x) Plot(x, y, c);
  }
  for (const int x : {x1, x2}) {
    if (x < reach.x || x >= reach.x + reach.w) continue;
    for (int y = across.y; y < across.y + across.h; ++y) Plot(x, y, c);
  }
  DrawWidth = saved;
}

void Surface::FillRect(int x, int y, int w, int h, Color c) {
  version_.Bump();
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w);
  const int y1 = std::min(height_, y + h);
  // covers_all is judged on the clipped rectangle, so a fill larger than the picture also restarts
  // the log: (-5, -5, 700, 500) on 640 x 480 clips to the whole.
  Drawn({drawn::Fill{Rect{x, y, w, h}, c}}, nullptr,
        x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_);
  for (int yy = y0; yy < y1; ++yy) {
    std::fill_n(pixels_.begin() + yy * width_ + x0, std::max(0, x1 - x0), c);
  }
}

void Surface::Circle(int cx, int cy, int radius, Color c) {
  version_.Bump();
  const bool dotted = Style == DrawStyle::Dot && DrawWidth <= 1;
  Drawn({drawn::Ring{cx, cy, radius, c, DrawWidth, dotted}});
  RasterCircle(cx, cy, radius, dotted, PenReach(), [&](int x, int y) { Plot(x, y, c); });
}

void Surface::FillCircle(int cx, int cy, int radius, Color c) {
  version_.Bump();
  Drawn({drawn::Disc{cx, cy, radius, c}});
  // The rows of the picture that the disc crosses, each where it runs: |dx| <= sqrt(r² - dy²).
  const Rect picture{0, 0, width_, height_};
  const std::int64_t r = radius;
  // Rows are clipped in 64 bits so that cx and cy plus or minus the radius cannot overflow.
  const Rect rows = picture.Part(cx - r, cy - r, cx + r + 1, cy + r + 1);
  for (int y = rows.y; y < rows.y + rows.h; ++y) {
    const std::int64_t dy = std::int64_t{y} - cy;
    // Example: radius 3 and a row 2 below the centre give floor(sqrt(9 - 4)) = 2, so columns cx -
    // 2 to cx + 2 are filled.
    const std::int64_t half = raster::FloorSqrt(r * r - dy * dy);
    const Rect run = picture.Part(cx - half, y, cx + half + 1, y + 1);
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(run.x, y)), run.w, c);
  }
}

void Surface::Print(std::string_view utf8, bool stay_on_line) {
  version_.Bump();
  // The mask is rendered before logging because the logged place needs its width.
  const TextMask mask = RenderText(TextFont, utf8, SmoothText);
  Drawn({std::make_unique<const drawn::Text>(drawn::Text{TextFont, std::string(utf8), SmoothText,
                                                         TextPlace{CurrentX, CurrentY, mask.width},
                                                         ForeColor})});
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int a = mask.coverage[static_cast<std::size_t>(y * mask.width + x)];
      if (a == 0) continue;
      const int px = CurrentX + x;
      const int py = CurrentY + y;
      // Full coverage overwrites, partial coverage blends ForeColor over the pixel under it, and
      // zero coverage leaves the back showing.
      if (a == 255) {
        Put(px, py, ForeColor);
        continue;
      }
      const Color under = Point(px, py);
      // A partly covered pixel outside the picture reads as kOutside, not a real colour, so it is
      // skipped rather than blended.
      if (under != kOutside) Put(px, py, Blend(ForeColor, under, a));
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

// Every text gets the font's line height; the text itself is not read.
int Surface::TextHeight(std::string_view) const {
  return LineHeight(TextFont);
}

namespace {
// Clips a block copy of w x h from src at (sx, sy) to dest at (dx, dy) against both pictures;
// false when nothing is left.
bool ClipBlock(int& dx, int& dy, int& w, int& h, int src_width, int src_height, int& sx, int& sy,
               int dest_width, int dest_height) {
  // A negative source corner shifts the destination by the same amount and shortens the block, and
  // a negative destination does the same to the source: sx -3, dx 10, w 20 become sx 0, dx 13, w
  // 17.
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
  // Both pictures' far edges then bound the block: with a destination 20 wide, that w of 17 at dx
  // 13 is cut to 7. A block starting past either edge ends with nothing and is dropped.
  w = std::min({w, src_width - sx, dest_width - dx});
  h = std::min({h, src_height - sy, dest_height - dy});
  return w > 0 && h > 0;
}
}  // namespace

void Surface::BitBlt(int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                     RasterOp op) {
  version_.Bump();
  // Clipping comes first so that the logged rectangle is the part actually copied.
  if (!ClipBlock(dx, dy, w, h, src.width_, src.height_, sx, sy, width_, height_)) return;
  // Only a plain copy from another surface over every pixel restarts the log; And and Or depend on
  // the pixels under them.
  Drawn({drawn::Copy{{}, Rect{dx, dy, w, h}, sx, sy, op}}, &src,
        op == RasterOp::Copy && &src != this && dx == 0 && dy == 0 && w == width_ && h == height_);
  // Within one surface, a block moved down is copied from the bottom row up: with sy 0 and dy 1,
  // copying row 0 first would overwrite row 1 before row 1 is read.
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
    for (int k = 0; k < w; ++k) to[k] = Combine(to[k], row[static_cast<std::size_t>(k)], op);
  }
}

void Surface::CopyMask(int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                       Color key) {
  version_.Bump();
  if (!ClipBlock(dx, dy, w, h, src.width_, src.height_, sx, sy, width_, height_)) return;
  // A full-size mask from another surface covers every pixel and does not depend on what was under
  // it, so it restarts the log.
  Drawn({drawn::Mask{{}, Rect{dx, dy, w, h}, sx, sy, key}}, &src,
        &src != this && dx == 0 && dy == 0 && w == width_ && h == height_);
  // Read before written: src may be this surface.
  std::vector<Color> block(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      block[static_cast<std::size_t>(y * w + x)] =
          src.Point(sx + x, sy + y) == key ? kWhite : kBlack;
    }
  }
  for (int y = 0; y < h; ++y) {
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                pixels_.begin() + static_cast<std::ptrdiff_t>(Index(dx, dy + y)));
  }
}

void Surface::DrawTransparent(int dx, int dy, const Surface& src, Color key) {
  version_.Bump();
  // Never treated as covering all: key-coloured pixels leave the pixels under them.
  Drawn({drawn::Transparent{{}, Rect{dx, dy, src.width_, src.height_}, key}}, &src);
  for (int y = 0; y < src.height_; ++y) {
    for (int x = 0; x < src.width_; ++x) {
      const Color c = src.pixels_[static_cast<std::size_t>(y * src.width_ + x)];
      if (c != key) Put(dx + x, dy + y, c);
    }
  }
}

void Surface::InvertRect(int x, int y, int w, int h) {
  version_.Bump();
  // Inversion depends on the pixels under it, so it never restarts the log.
  Drawn({drawn::Invert{Rect{x, y, w, h}}});
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w);
  const int y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy) {
    for (int xx = x0; xx < x1; ++xx) {
      Color& c = pixels_[static_cast<std::size_t>(yy * width_ + xx)];
      c = Inverted(c);
    }
  }
}

void Surface::Paint(const Rect& area, const Painter& paint) {
  version_.Bump();
  // The shown picture is painted first, at its own finer pixels, while the log still exists;
  // resetting first would make Mirror build it by enlarging the design pixels.
  if (Surface* m = Mirror()) Canvas(*m, ShownScale()).Paint(area, paint);
  // The painter is not kept, so the log ends here; later drawings go unlogged until one covers
  // every pixel or a copy reads this picture through AsSource.
  drawing_.reset();
  const Rect a = area.Intersect(Rect{0, 0, width_, height_});
  for (int y = a.y; y < a.y + a.h; ++y) {
    for (int x = a.x; x < a.x + a.w; ++x) {
      Color& c = pixels_[Index(x, y)];
      // Each design pixel is painted once, at its centre and with side 1, over its current colour.
      c = paint(x + 0.5, y + 0.5, 1.0, c);
    }
  }
}

}  // namespace platform
