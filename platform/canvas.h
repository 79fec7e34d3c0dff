#pragma once
// Drawing onto the display frame, clipped to the area of the control being drawn.
#include "platform/surface.h"
#include "platform/text_render.h"

namespace platform {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect Intersect(const Rect& o) const;
};

class Canvas {
 public:
  explicit Canvas(Surface& target)
      : target_(target), clip_{0, 0, target.Width(), target.Height()} {}

  // Narrows the clip for the lifetime of the returned guard.
  class ClipScope {
   public:
    ClipScope(Canvas& c, const Rect& r) : canvas_(c), saved_(c.clip_) {
      c.clip_ = c.clip_.Intersect(r);
    }
    ~ClipScope() { canvas_.clip_ = saved_; }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

   private:
    Canvas& canvas_;
    Rect saved_;
  };

  void PSet(int x, int y, Color c) {
    if (clip_.Contains(x, y)) target_.PSet(x, y, c);
  }
  void Fill(const Rect& r, Color c);
  void Blit(const Surface& src, int x, int y);
  void Text(const TextMask& mask, int x, int y, Color c);
  void Line(int x1, int y1, int x2, int y2, Color c, int width, bool dotted);
  void Circle(int cx, int cy, int radius, Color c, int width, bool dotted);

 private:
  Surface& target_;
  Rect clip_;
};

}  // namespace platform
