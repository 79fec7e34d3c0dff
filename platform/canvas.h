#pragma once
// Drawing in the design's pixels onto a picture drawn at one scale: the display frame (clipped
// to the area of the control being drawn), or the shown picture of a surface. At scale 1 a design
// pixel is a pixel of the target; at another scale everything is drawn at that scale: text in
// the font of the scaled size, strokes with scaled pens, pictures from their shown pictures.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/frame_print.h"
#include "platform/rect.h"
#include "platform/scaling.h"
#include "platform/surface.h"
#include "platform/text_render.h"

namespace platform {

enum class Alignment { Left, Right, Center };

// Where a line of text goes: its top, and the run [left, left + width) it is aligned in; left
// and right aligned text keeps pad pixels from the run's ends.
struct TextPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  Alignment align = Alignment::Left;
  int pad = 0;
  // Typed text: one run whatever its blanks (see LayOutShown).
  bool typed = false;
  // At a scale other than 1, where the line starts in pixels of the canvas when the end of
  // another text decides it (a label that goes on from another's line), else the design's place.
  std::optional<int> shown_left = std::nullopt;
  // At a scale other than 1, how many quarter points smaller than its font there the text this
  // line belongs to is drawn (see Canvas::Fit); unset, the line is a text of its own.
  std::optional<int> smaller = std::nullopt;
};

class Canvas {
 public:
  // target is drawn at one scale only (see Surface::SingleScale); its top-left pixel is the
  // pixel (origin_x, origin_y) of the whole picture at that scale (a part of a frame).
  explicit Canvas(Surface& target, double scale = 1, int origin_x = 0, int origin_y = 0);
  // A canvas of the design's size at scale that draws nothing: every operation is noted in print
  // (of the frame at that scale) instead, over the pixels it can reach there.
  Canvas(FramePrint& print, int width, int height, double scale = 1);

  // Narrows the clip, given in design pixels, for the lifetime of the returned guard.
  class ClipScope {
   public:
    ClipScope(Canvas& c, const Rect& r) : canvas_(c), saved_(c.clip_) {
      c.clip_ = c.clip_.Intersect(c.scaling_.Area(r));
    }
    ~ClipScope() { canvas_.clip_ = saved_; }
    // Nothing drawn from here on would show: the frame is drawn a band at a time.
    bool Empty() const { return canvas_.clip_.Empty(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

   private:
    Canvas& canvas_;
    Rect saved_;
  };

  const Scaling& Scale() const { return scaling_; }
  // The design pixel where a text of text_width design pixels starts in its place.
  static int TextLeft(int text_width, const TextPlace& place);

  // A design pixel.
  void PSet(int x, int y, Color c) {
    if (print_) return NotePSet(x, y, c);
    if (scaling_.factor != 1.0) {
      Fill(Rect{x, y, 1, 1}, c);
    } else if (clip_.Contains(x, y)) {
      Put(x, y, c);
    }
  }
  void Fill(const Rect& r, Color c);
  void Invert(const Rect& r);
  // All of src at (x, y).
  void Blit(const Surface& src, int x, int y);
  // The block of src at (sx, sy) to the design area dest, combined with op; dest and the block
  // lie inside both pictures.
  void Blit(const Surface& src, const Rect& dest, int sx, int sy, RasterOp op);
  // White where the block of src at (sx, sy) has the key colour, black elsewhere.
  void Mask(const Surface& src, const Rect& dest, int sx, int sy, Color key);
  // src, dest.w x dest.h design pixels of it, at (dest.x, dest.y) except its pixels of the key
  // colour.
  void Transparent(const Surface& src, const Rect& dest, Color key);
  void Paint(const Rect& area, const Surface::Painter& paint);

  // A line of text placed so, as one of the lines of a text (see ShownFit).
  static PlacedLine Placing(const Font& font, std::string_view text, const TextPlace& place);
  // How many quarter points smaller than their fonts at this scale the lines of a text are drawn:
  // all in one size, every run inside its room (see ShownFit).
  int Fit(const std::vector<PlacedLine>& lines, bool typed) const;
  // One line of text placed in its run.
  void Text(const Font& font, std::string_view text, bool smooth, const TextPlace& place, Color c);
  // The pixel of this canvas at which a line of text placed so ends: past its last letter (a
  // blank at its end draws nothing).
  int TextEnd(const Font& font, std::string_view text, const TextPlace& place) const;
  // The text cursor of a text box before the letter at byte `before` of the line text, height
  // design pixels high from top: its last column is where ShownCaretColumn places it.
  void Caret(const Font& font, std::string_view text, std::size_t before, const TextPlace& place,
             int height, Color c);

  // Strokes of the display frame (rubber bands, frames of boxes): both ends are drawn. The ends,
  // centres and radii of strokes may lie anywhere: only what reaches the clip is walked.
  void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c, int width,
            bool dotted);
  void Circle(std::int64_t cx, std::int64_t cy, std::int64_t radius, Color c, int width,
              bool dotted);
  // Strokes of a surface drawn at this scale: a round pen; include_last as the classic Line.
  void Stroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c,
              int width, bool dotted, bool include_last);
  void Ring(std::int64_t cx, std::int64_t cy, std::int64_t radius, Color c, int width, bool dotted);
  void Disc(int cx, int cy, int radius, Color c);

 private:
  // Notes an operation, given as words, in the print: it draws nothing outside reach.
  void Note(const Rect& reach, std::initializer_list<std::uint64_t> words);
  void NotePSet(int x, int y, Color c);
  // Notes a straight stroke between the pixels (x1, y1) and (x2, y2) of the canvas that reaches
  // reach pixels beyond the line between them.
  void NoteStroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int reach,
                  std::initializer_list<std::uint64_t> words);
  // What a circle's outline of a pen `width` design pixels wide can reach inside the clip.
  Rect RingReach(std::int64_t cx, std::int64_t cy, std::int64_t radius, int width) const;
  void BlendMask(const TextMask& mask, int x, int y, Color c);
  // A mask of text and the pixel of the canvas where its top-left corner goes.
  struct PlacedText {
    std::shared_ptr<const TextMask> mask;
    int x = 0, y = 0;
  };
  // Where the runs of a line of text are drawn on this canvas.
  std::vector<PlacedText> PlaceText(const Font& font, std::string_view text, bool smooth,
                                    const TextPlace& place) const;
  // How many quarter points smaller than its font at this scale a line of text placed so is drawn.
  int Smaller(const Font& font, std::string_view text, const TextPlace& place) const;
  // A line of text placed so, laid out at a scale other than 1.
  ShownLine LayOut(const Font& font, std::string_view text, const TextPlace& place) const;
  // The pixel of this canvas where a line's first run starts at a scale other than 1.
  int ShownStart(const ShownLine& line, const Font& font, std::string_view text,
                 const TextPlace& place) const;

  // Pixels of the whole picture at this scale, written to and read from the target.
  void Put(int x, int y, Color c) { target_.PSet(x - origin_x_, y - origin_y_, c); }
  Color Get(int x, int y) const { return target_.Point(x - origin_x_, y - origin_y_); }
  void FillArea(const Rect& a, Color c) {
    target_.FillRect(a.x - origin_x_, a.y - origin_y_, a.w, a.h, c);
  }

  Surface& target_;
  Scaling scaling_;
  int origin_x_ = 0, origin_y_ = 0;
  Rect clip_;  // in pixels of the whole picture at this scale, inside the target
  FramePrint* print_ = nullptr;
};

}  // namespace platform
