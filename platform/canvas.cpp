#include "platform/canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/raster.h"

namespace platform {

Rect Rect::Intersect(const Rect& o) const {
  const int x0 = std::max(x, o.x);
  const int y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w);
  const int y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Rect::Part(std::int64_t left, std::int64_t top, std::int64_t right,
                std::int64_t bottom) const {
  const std::int64_t x_end = std::int64_t{x} + std::max(0, w);
  const std::int64_t y_end = std::int64_t{y} + std::max(0, h);
  const std::int64_t x0 = std::clamp<std::int64_t>(left, x, x_end);
  const std::int64_t y0 = std::clamp<std::int64_t>(top, y, y_end);
  const std::int64_t x1 = std::clamp<std::int64_t>(right, x0, x_end);
  const std::int64_t y1 = std::clamp<std::int64_t>(bottom, y0, y_end);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

Rect Rect::Bounds(const Rect& o) const {
  const int x0 = std::min(x, o.x);
  const int y0 = std::min(y, o.y);
  return {x0, y0, std::max(x + w, o.x + o.w) - x0, std::max(y + h, o.y + o.h) - y0};
}

Canvas::Canvas(Surface& target, double scale, int origin_x, int origin_y)
    : target_(target),
      scaling_{scale},
      origin_x_(origin_x),
      origin_y_(origin_y),
      clip_{origin_x, origin_y, target.Width(), target.Height()} {}

namespace {
// The target of a canvas that only takes a print: nothing is ever drawn on it.
Surface& NoTarget() {
  static Surface none;
  return none;
}
}  // namespace

Canvas::Canvas(FramePrint& print, int width, int height, double scale)
    : target_(NoTarget()),
      scaling_{scale},
      clip_(scaling_.Area(Rect{0, 0, width, height})),
      print_(&print) {}

namespace {

// The words an operation's print is mixed from.
enum class Op : std::uint64_t {
  PSet = 1,
  Fill,
  Invert,
  Blit,
  BlitOp,
  Mask,
  Transparent,
  Paint,
  Text,
  Caret,
  Line,
  Circle,
  Stroke,
  Ring,
  Disc
};

std::uint64_t Word(Op op) {
  return static_cast<std::uint64_t>(op);
}
std::uint64_t Word(std::int64_t v) {
  return static_cast<std::uint64_t>(v);
}
std::uint64_t Word(const Rect& r) {
  return MixPrint(MixPrint(MixPrint(Word(r.x), Word(r.y)), Word(r.w)), Word(r.h));
}
// A picture as what it shows: the same address and version draw the same pixels.
std::uint64_t Word(const Surface& s) {
  return MixPrint(reinterpret_cast<std::uintptr_t>(&s), s.Version());
}
std::uint64_t Word(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}
std::uint64_t Word(const Font& f) {
  return MixPrint(MixPrint(Word(f.Name), std::bit_cast<std::uint64_t>(f.Size)),
                  Word(std::int64_t{f.Bold} * 2 + f.Italic));
}
std::uint64_t Word(const TextPlace& p) {
  const std::int64_t shown_left = p.shown_left ? *p.shown_left : INT64_MIN;
  const std::int64_t smaller = p.smaller ? *p.smaller : -1;
  return MixPrint(MixPrint(MixPrint(Word(Rect{p.left, p.top, p.width, p.pad}),
                                    Word(static_cast<std::int64_t>(p.align) * 2 + p.typed)),
                           Word(shown_left)),
                  Word(smaller));
}

}  // namespace

void Canvas::Note(const Rect& reach, std::initializer_list<std::uint64_t> words) {
  std::uint64_t operation = 0;
  for (const std::uint64_t w : words) operation = MixPrint(operation, w);
  print_->Note(reach.Intersect(clip_), operation);
}

void Canvas::NotePSet(int x, int y, Color c) {
  Note(scaling_.Area(Rect{x, y, 1, 1}), {Word(Op::PSet), Word(x), Word(y), Word(c)});
}

void Canvas::NoteStroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                        int reach, std::initializer_list<std::uint64_t> words) {
  std::uint64_t operation = 0;
  for (const std::uint64_t w : words) operation = MixPrint(operation, w);
  print_->NoteStroke(x1, y1, x2, y2, reach, clip_, operation);
}

Rect Canvas::RingReach(std::int64_t cx, std::int64_t cy, std::int64_t radius, int width) const {
  const int pen = scaling_.Pen(width);
  const std::int64_t reach = scaling_.Radius(radius) + pen + 1;
  const std::int64_t x = scaling_.Centre(cx, pen);
  const std::int64_t y = scaling_.Centre(cy, pen);
  return clip_.Part(x - reach, y - reach, x + reach + 1, y + reach + 1);
}

void Canvas::Fill(const Rect& r, Color c) {
  if (print_) return Note(scaling_.Area(r), {Word(Op::Fill), Word(r), Word(c)});
  FillArea(scaling_.Area(r).Intersect(clip_), c);
}

void Canvas::Invert(const Rect& r) {
  if (print_) return Note(scaling_.Area(r), {Word(Op::Invert), Word(r)});
  const Rect a = scaling_.Area(r).Intersect(clip_);
  target_.InvertRect(a.x - origin_x_, a.y - origin_y_, a.w, a.h);
}

namespace {

// Writes the pixels of dest (at `origin` of the target) from the pixels of from lying (ox, oy)
// further on, each combined with the target's own by mix; a pixel beyond from's edge repeats the
// edge (a shown picture may be a pixel narrower than the place it is shown at).
template <class Mix>
void Transfer(Surface& target, int origin_x, int origin_y, Rect dest, const Surface& from, int ox,
              int oy, Mix mix) {
  dest.x -= origin_x;
  dest.y -= origin_y;
  ox += origin_x;
  oy += origin_y;
  dest = dest.Intersect(Rect{0, 0, target.Width(), target.Height()});
  if (dest.Empty() || from.Empty()) return;
  std::vector<Color> row(static_cast<std::size_t>(dest.w));
  // Rows are read before any is written: from may be the target itself.
  std::vector<Color> block;
  if (&from == &target) block.reserve(static_cast<std::size_t>(dest.w) * dest.h);
  const bool across_inside = dest.x + ox >= 0 && dest.x + ox + dest.w <= from.Width();
  const auto source_row = [&](int y, std::vector<Color>& out) {
    const int sy = std::clamp(y + oy, 0, from.Height() - 1);
    const Color* src = from.Pixels().data() + static_cast<std::size_t>(sy) * from.Width();
    if (across_inside) {
      std::copy(src + dest.x + ox, src + dest.x + ox + dest.w, out.begin());
      return;
    }
    for (int x = 0; x < dest.w; ++x) {
      out[static_cast<std::size_t>(x)] = src[std::clamp(dest.x + x + ox, 0, from.Width() - 1)];
    }
  };
  if (&from == &target) {
    for (int y = dest.y; y < dest.y + dest.h; ++y) {
      source_row(y, row);
      block.insert(block.end(), row.begin(), row.end());
    }
  }
  for (int y = dest.y; y < dest.y + dest.h; ++y) {
    if (&from == &target) {
      const auto at = block.begin() + static_cast<std::ptrdiff_t>(y - dest.y) * dest.w;
      std::copy(at, at + dest.w, row.begin());
    } else {
      source_row(y, row);
    }
    const Color* under =
        target.Pixels().data() + static_cast<std::size_t>(y) * target.Width() + dest.x;
    for (int x = 0; x < dest.w; ++x) {
      row[static_cast<std::size_t>(x)] = mix(under[x], row[static_cast<std::size_t>(x)]);
    }
    target.PutRow(dest.x, y, row.data(), dest.w);
  }
}

}  // namespace

void Canvas::Blit(const Surface& src, int x, int y) {
  if (print_)
    return Note(scaling_.Area(Rect{x, y, src.Width(), src.Height()}),
                {Word(Op::Blit), Word(src), Word(x), Word(y)});
  if (scaling_.factor == 1.0) {
    const Rect a = Rect{x, y, src.Width(), src.Height()}.Intersect(clip_);
    target_.BitBlt(a.x - origin_x_, a.y - origin_y_, a.w, a.h, src, a.x - x, a.y - y);
    return;
  }
  const Rect a = scaling_.Area(Rect{x, y, src.Width(), src.Height()}).Intersect(clip_);
  const Surface& shown = src.Shown(scaling_.factor);
  const int ox = -scaling_.Edge(x);
  const int oy = -scaling_.Edge(y);
  // The part that lies inside the shown picture is copied row by row; any rest repeats its edge.
  const Rect inside = a.Intersect(Rect{-ox, -oy, shown.Width(), shown.Height()});
  if (inside.w == a.w && inside.h == a.h) {
    target_.BitBlt(a.x - origin_x_, a.y - origin_y_, a.w, a.h, shown, a.x + ox, a.y + oy);
    return;
  }
  Transfer(target_, origin_x_, origin_y_, a, shown, ox, oy, [](Color, Color s) { return s; });
}

void Canvas::Blit(const Surface& src, const Rect& dest, int sx, int sy, RasterOp op) {
  if (print_)
    return Note(scaling_.Area(dest), {Word(Op::BlitOp), Word(src), Word(dest), Word(sx), Word(sy),
                                      Word(static_cast<std::int64_t>(op))});
  const Rect a = scaling_.Area(dest).Intersect(clip_);
  const Surface& shown = src.Shown(scaling_.factor);
  Transfer(target_, origin_x_, origin_y_, a, shown, scaling_.Edge(sx) - scaling_.Edge(dest.x),
           scaling_.Edge(sy) - scaling_.Edge(dest.y),
           [op](Color d, Color s) { return Combine(d, s, op); });
}

void Canvas::Mask(const Surface& src, const Rect& dest, int sx, int sy, Color key) {
  if (print_)
    return Note(scaling_.Area(dest),
                {Word(Op::Mask), Word(src), Word(dest), Word(sx), Word(sy), Word(key)});
  const Rect a = scaling_.Area(dest).Intersect(clip_);
  Transfer(target_, origin_x_, origin_y_, a, src.Shown(scaling_.factor),
           scaling_.Edge(sx) - scaling_.Edge(dest.x), scaling_.Edge(sy) - scaling_.Edge(dest.y),
           [key](Color, Color s) { return s == key ? kWhite : kBlack; });
}

void Canvas::Transparent(const Surface& src, const Rect& dest, Color key) {
  if (print_)
    return Note(scaling_.Area(dest), {Word(Op::Transparent), Word(src), Word(dest), Word(key)});
  const Rect a = scaling_.Area(dest).Intersect(clip_);
  Transfer(target_, origin_x_, origin_y_, a, src.Shown(scaling_.factor), -scaling_.Edge(dest.x),
           -scaling_.Edge(dest.y), [key](Color d, Color s) { return s == key ? d : s; });
}

void Canvas::Paint(const Rect& area, const Surface::Painter& paint) {
  // A painter's colours cannot be told apart in a print: its area is drawn every time.
  static std::int64_t paintings = 0;
  if (print_) return Note(scaling_.Area(area), {Word(Op::Paint), Word(area), Word(++paintings)});
  const Rect a = scaling_.Area(area).Intersect(clip_);
  const double size = 1.0 / scaling_.factor;
  for (int y = a.y; y < a.y + a.h; ++y) {
    for (int x = a.x; x < a.x + a.w; ++x) {
      Put(x, y, paint((x + 0.5) * size, (y + 0.5) * size, size, Get(x, y)));
    }
  }
}

int Canvas::TextLeft(int text_width, const TextPlace& place) {
  switch (place.align) {
    case Alignment::Center:
      return place.left + (place.width - text_width) / 2;
    case Alignment::Right:
      return place.left + place.width - place.pad - text_width;
    case Alignment::Left:
      break;
  }
  return place.left + place.pad;
}

PlacedLine Canvas::Placing(const Font& font, std::string_view text, const TextPlace& place) {
  // Its last run may reach from where the line starts in its place to the end of the place; a
  // line longer than its place, which the place cuts however it is aligned, no further than the
  // place is long.
  const int reach = place.left + place.width - place.pad - TextLeft(MeasureText(font, text), place);
  return {font, text, std::min(reach, place.width - 2 * place.pad)};
}

int Canvas::Fit(const std::vector<PlacedLine>& lines, bool typed) const {
  return ShownFit(lines, scaling_.factor, typed);
}

int Canvas::Smaller(const Font& font, std::string_view text, const TextPlace& place) const {
  return place.smaller ? *place.smaller : Fit({Placing(font, text, place)}, place.typed);
}

ShownLine Canvas::LayOut(const Font& font, std::string_view text, const TextPlace& place) const {
  return LayOutShown(font, text, scaling_.factor, place.typed, Placing(font, text, place).reach,
                     Smaller(font, text, place));
}

int Canvas::ShownStart(const ShownLine& line, const Font& font, std::string_view text,
                       const TextPlace& place) const {
  if (place.shown_left) return *place.shown_left;
  const ShownRun first = line.runs.empty() ? ShownRun{} : line.runs.front();
  if (place.align == Alignment::Left || line.runs.size() > 1) {
    return scaling_.Edge(TextLeft(MeasureText(font, text), place) + first.offset);
  }
  // A run aligned in its place is aligned there at the scale.
  if (place.align == Alignment::Right) {
    return scaling_.Edge(place.left + place.width - place.pad) - first.width;
  }
  const Rect box = scaling_.Area(Rect{place.left, place.top, place.width, 1});
  return box.x + (box.w - first.width) / 2;
}

namespace {
// The left pixels of a line's runs at the scale, the first at start: each run where the design
// has it relative to the first, and never closer to the run before it than the font's blank.
// Where the line starts further on than the design has it (one blank after another text), a
// later run whose ink would end past its room scaled takes the difference from the blank run
// before it, down to the font's blank.
std::vector<int> RunLefts(const ShownLine& line, const Scaling& scaling, int design_left,
                          int start) {
  std::vector<int> lefts;
  const int first = scaling.Edge(design_left + line.runs.front().offset);
  int end = start;
  for (const ShownRun& run : line.runs) {
    int x = lefts.empty() ? start
                          : std::max(start + scaling.Edge(design_left + run.offset) - first,
                                     end + line.blank);
    const int over = x + run.ink - scaling.Edge(design_left + run.offset + run.room);
    if (!lefts.empty() && over > 0) x = std::max(x - over, end + line.blank);
    lefts.push_back(x);
    end = x + run.width;
  }
  return lefts;
}
}  // namespace

std::vector<Canvas::PlacedText> Canvas::PlaceText(const Font& font, std::string_view text,
                                                  bool smooth, const TextPlace& place) const {
  if (scaling_.factor == 1.0) {
    std::shared_ptr<const TextMask> mask = TextMaskOf(font, text, smooth);
    const int left = TextLeft(mask->width, place);
    return {{std::move(mask), left, place.top}};
  }
  const ShownLine line = LayOut(font, text, place);
  if (line.runs.empty()) return {};
  const int design_left = TextLeft(MeasureText(font, text), place);
  const std::vector<int> lefts =
      RunLefts(line, scaling_, design_left, ShownStart(line, font, text, place));
  std::vector<PlacedText> placed;
  for (std::size_t k = 0; k < line.runs.size(); ++k) {
    placed.push_back(
        {TextMaskOf(line.font, line.runs[k].text, smooth), lefts[k], scaling_.Edge(place.top)});
  }
  return placed;
}

int Canvas::TextEnd(const Font& font, std::string_view text, const TextPlace& place) const {
  const int design_width = MeasureText(font, text);
  if (scaling_.factor == 1.0) {
    return TextLeft(design_width, place) +
           MeasureText(font, text.substr(0, text.find_last_not_of(' ') + 1));
  }
  const ShownLine line = LayOut(font, text, place);
  if (line.runs.empty()) return ShownStart(line, font, text, place);
  const std::vector<int> lefts =
      RunLefts(line, scaling_, TextLeft(design_width, place), ShownStart(line, font, text, place));
  return lefts.back() + line.runs.back().width;
}

void Canvas::Text(const Font& font, std::string_view text, bool smooth, const TextPlace& place,
                  Color c) {
  const std::vector<PlacedText> placed = PlaceText(font, text, smooth, place);
  if (print_) {
    // Letters drawn at the scale reach where their masks lie, past the design's box or not.
    Rect reach;
    for (const PlacedText& p : placed) {
      const Rect box{p.x, p.y, p.mask->width, p.mask->height};
      reach = reach.Empty() ? box : reach.Bounds(box);
    }
    return Note(reach,
                {Word(Op::Text), Word(font), Word(text), Word(smooth), Word(place), Word(c)});
  }
  for (const PlacedText& p : placed) BlendMask(*p.mask, p.x, p.y, c);
}

void Canvas::Caret(const Font& font, std::string_view text, std::size_t before,
                   const TextPlace& place, int height, Color c) {
  // Between the letters as they are drawn, in the size the whole text is drawn; a caret wider
  // than a pixel grows to the left of its column (see ShownCaretColumn).
  const int pen = scaling_.Pen(1);
  int x = 0;
  if (scaling_.factor == 1.0) {
    x = TextLeft(MeasureText(font, text), place) + ShownCaretColumn(font, text, before, 1, 0, pen);
  } else {
    x = ShownStart(LayOut(font, text, place), font, text, place) +
        ShownCaretColumn(font, text, before, scaling_.factor, Smaller(font, text, place), pen);
  }
  const int top = scaling_.Edge(place.top);
  const Rect bar = Rect{x - pen + 1, top, pen, scaling_.Edge(place.top + height) - top};
  if (print_) {
    return Note(bar, {Word(Op::Caret), Word(font), Word(text),
                      Word(static_cast<std::int64_t>(before)), Word(place), Word(height), Word(c)});
  }
  FillArea(bar.Intersect(clip_), c);
}

void Canvas::BlendMask(const TextMask& mask, int x, int y, Color c) {
  // Only the part inside the clip: a label across two bands of the frame is drawn in each.
  const Rect part = Rect{x, y, mask.width, mask.height}.Intersect(clip_);
  for (int yy = part.y - y; yy < part.y - y + part.h; ++yy) {
    for (int xx = part.x - x; xx < part.x - x + part.w; ++xx) {
      const int a = mask.coverage[static_cast<std::size_t>(yy * mask.width + xx)];
      if (a == 0) continue;
      if (a == 255) {
        Put(x + xx, y + yy, c);
        continue;
      }
      Put(x + xx, y + yy, Blend(c, Get(x + xx, y + yy), a));
    }
  }
}

namespace {

// The frame's own pen at the design's scale: a square of width pixels around the point.
template <class Plot>
auto Widened(int width, Plot plot) {
  return [width, plot](int x, int y) {
    const int r = width / 2;
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) plot(x + dx, y + dy);
    }
  };
}

struct Offset {
  int dx, dy;
};

// A round pen of `pen` shown pixels laid on a point: the pixels it covers around it. An even pen
// has its middle on the corner right and below the point (see Scaling::Centre).
std::vector<Offset> PenBrush(int pen) {
  const int low = -(pen - 1) / 2;
  const double middle = low + (pen - 1) / 2.0;
  const double reach = pen / 2.0;
  std::vector<Offset> brush;
  for (int dy = low; dy < low + pen; ++dy) {
    for (int dx = low; dx < low + pen; ++dx) {
      if ((dx - middle) * (dx - middle) + (dy - middle) * (dy - middle) <= reach * reach + 1e-9) {
        brush.push_back({dx, dy});
      }
    }
  }
  return brush;
}

// A round pen's plot: the brush laid on each point, inside the clip.
template <class Put>
auto Brushed(const std::vector<Offset>& brush, const Rect& clip, Put put) {
  return [&brush, clip, put](int x, int y) {
    for (const Offset& o : brush) {
      if (clip.Contains(x + o.dx, y + o.dy)) put(x + o.dx, y + o.dy);
    }
  };
}

// A straight stroke at the scale from design pixel (x1, y1) to (x2, y2): along its longer axis
// from the pixel the pen is laid on for one end to the pixel for the other, and across it the
// pixel where the line through the pens' points passes the middle of that pixel. So the stroke
// keeps the design's slope: drawn between the two ends' pixels, each rounded on its own, a side at
// 45 degrees would turn into two halves a pixel apart. plot(x, y) is called for each pixel from
// the first end on, the last left out unless include_last, and only for the pixels in reach (from
// where the pen reaches the clip): a line is walked where the frame is drawn, not along all of its
// length.
template <class Plot>
void ScaledLine(const Scaling& scaling, int pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2, bool dotted, bool include_last, const Rect& reach, Plot plot) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  // Along the longer axis u, across it w.
  const std::int64_t u1 = steep ? y1 : x1;
  const std::int64_t w1 = steep ? x1 : y1;
  const std::int64_t u2 = steep ? y2 : x2;
  const std::int64_t w2 = steep ? x2 : y2;
  const double slope = u1 == u2 ? 0.0 : static_cast<double>(w2 - w1) / static_cast<double>(u2 - u1);
  // The line is taken from its end lower along u, whichever end the stroke starts from.
  const double from_u = scaling.PenPoint(std::min(u1, u2), pen);
  const double from_w = scaling.PenPoint(u1 <= u2 ? w1 : w2, pen);
  const std::int64_t first = scaling.Centre(u1, pen);
  const std::int64_t last = scaling.Centre(u2, pen);
  const int step = first <= last ? 1 : -1;
  const std::int64_t lowest = steep ? reach.y : reach.x;
  const std::int64_t highest = lowest + (steep ? reach.h : reach.w) - 1;
  const double across_lowest = steep ? reach.x : reach.y;
  const double across_highest = across_lowest + (steep ? reach.w : reach.h) - 1;
  const std::int64_t start = step > 0 ? std::max(first, lowest) : std::min(first, highest);
  const std::int64_t end = step > 0 ? std::min(last, highest) : std::max(last, lowest);
  if ((end - start) * step < 0) return;
  for (std::int64_t u = start;; u += step) {
    if (u == last && !include_last) return;
    const double w = std::floor(from_w + (static_cast<double>(u) + 0.5 - from_u) * slope);
    if (w >= across_lowest && w <= across_highest &&
        (!dotted || DotOn(std::abs(u - first), scaling.Dash()))) {
      const int across = static_cast<int>(w);
      steep ? plot(across, static_cast<int>(u)) : plot(static_cast<int>(u), across);
    }
    if (u == end) return;
  }
}

}  // namespace

void Canvas::Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c,
                  int width, bool dotted) {
  if (print_) {
    const int pen = scaling_.Pen(width);
    return NoteStroke(scaling_.Centre(x1, pen), scaling_.Centre(y1, pen), scaling_.Centre(x2, pen),
                      scaling_.Centre(y2, pen), pen + 1,
                      {Word(Op::Line), Word(x1), Word(y1), Word(x2), Word(y2), Word(c), Word(width),
                       Word(dotted)});
  }
  if (scaling_.factor != 1.0) {
    Stroke(x1, y1, x2, y2, c, width, dotted, true);
    return;
  }
  RasterLine(x1, y1, x2, y2, dotted && width <= 1, true, clip_.Grown(width / 2),
             Widened(width, [&](int x, int y) { PSet(x, y, c); }));
}

void Canvas::Circle(std::int64_t cx, std::int64_t cy, std::int64_t radius, Color c, int width,
                    bool dotted) {
  if (print_) {
    return Note(
        RingReach(cx, cy, radius, width),
        {Word(Op::Circle), Word(cx), Word(cy), Word(radius), Word(c), Word(width), Word(dotted)});
  }
  if (scaling_.factor != 1.0) {
    Ring(cx, cy, radius, c, width, dotted);
    return;
  }
  RasterCircle(cx, cy, radius, dotted && width <= 1, clip_.Grown(width / 2),
               Widened(width, [&](int x, int y) { PSet(x, y, c); }));
}

void Canvas::Stroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c,
                    int width, bool dotted, bool include_last) {
  const int pen = scaling_.Pen(width);
  if (print_) {
    return NoteStroke(scaling_.Centre(x1, pen), scaling_.Centre(y1, pen), scaling_.Centre(x2, pen),
                      scaling_.Centre(y2, pen), pen + 1,
                      {Word(Op::Stroke), Word(x1), Word(y1), Word(x2), Word(y2), Word(c),
                       Word(width), Word(dotted), Word(include_last)});
  }
  const std::vector<Offset> brush = PenBrush(pen);
  const auto plot = Brushed(brush, clip_, [&](int x, int y) { Put(x, y, c); });
  ScaledLine(scaling_, pen, x1, y1, x2, y2, dotted && width <= 1, include_last, clip_.Grown(pen),
             plot);
}

void Canvas::Ring(std::int64_t cx, std::int64_t cy, std::int64_t radius, Color c, int width,
                  bool dotted) {
  if (print_) {
    return Note(RingReach(cx, cy, radius, width), {Word(Op::Ring), Word(cx), Word(cy), Word(radius),
                                                   Word(c), Word(width), Word(dotted)});
  }
  if (radius < 0) return;
  const int pen = scaling_.Pen(width);
  const std::vector<Offset> brush = PenBrush(pen);
  const auto plot = Brushed(brush, clip_, [&](int x, int y) { Put(x, y, c); });
  RasterCircle(scaling_.Centre(cx, pen), scaling_.Centre(cy, pen), scaling_.Radius(radius),
               dotted && width <= 1, clip_.Grown(pen), plot, scaling_.Dash());
}

void Canvas::Disc(int cx, int cy, int radius, Color c) {
  const Rect a = scaling_.Area(std::int64_t{cx} - radius, std::int64_t{cy} - radius,
                               std::int64_t{cx} + radius + 1, std::int64_t{cy} + radius + 1, clip_);
  if (print_) return Note(a, {Word(Op::Disc), Word(cx), Word(cy), Word(radius), Word(c)});
  if (radius < 0) return;
  const double f = scaling_.factor;
  const double mx = (cx + 0.5) * f;
  const double my = (cy + 0.5) * f;
  const double reach = (radius + 0.5) * f;
  for (int y = a.y; y < a.y + a.h; ++y) {
    for (int x = a.x; x < a.x + a.w; ++x) {
      const double dx = x + 0.5 - mx;
      const double dy = y + 0.5 - my;
      if (dx * dx + dy * dy <= reach * reach) Put(x, y, c);
    }
  }
}

}  // namespace platform
