#include "kernel/label_spot.h"

#include <vector>

namespace kernel {

namespace {

// Counts of occupied (not white) pixels over a rectangle of the surface, so that the blankness
// of any box inside it is answered without reading its pixels again.
class OccupiedCounts {
 public:
  OccupiedCounts(const platform::Surface& surface, int left, int top, int width, int height)
      : left_(left),
        top_(top),
        stride_(width + 1),
        sums_(static_cast<std::size_t>((width + 1) * (height + 1)), 0) {
    for (int y = 0; y < height; ++y) {
      int row = 0;
      for (int x = 0; x < width; ++x) {
        row += surface.Point(left + x, top + y) != platform::kWhite ? 1 : 0;
        sums_[Cell(x + 1, y + 1)] = sums_[Cell(x + 1, y)] + row;
      }
    }
  }

  // True when the box of w x h pixels at (x, y), in surface coordinates, is all white.
  bool Blank(int x, int y, int w, int h) const {
    const int x0 = x - left_;
    const int y0 = y - top_;
    return sums_[Cell(x0 + w, y0 + h)] - sums_[Cell(x0, y0 + h)] - sums_[Cell(x0 + w, y0)] +
               sums_[Cell(x0, y0)] ==
           0;
  }

 private:
  std::size_t Cell(int x, int y) const { return static_cast<std::size_t>(y * stride_ + x); }

  int left_;
  int top_;
  int stride_;
  std::vector<int> sums_;
};

constexpr int kBoxHeight = 12;  // a text cell of 10 rows and a margin of one above and below

}  // namespace

void FindLabelSpot(const platform::Surface& surface, BoardPoint& spot, int width, int radius) {
  if (radius < 0) return;
  const int box_width = width + 2;
  if (box_width <= 0) {
    spot = {spot.X - radius, spot.Y - radius};  // an empty box is always blank
    return;
  }
  const int left = spot.X - radius - 1;
  const int top = spot.Y - radius - 1;
  const OccupiedCounts counts(surface, left, top, 2 * radius + box_width, 2 * radius + kBoxHeight);
  for (int a = -radius; a <= radius; ++a) {
    for (int b = -radius; b <= radius; ++b) {
      if (counts.Blank(spot.X + a - 1, spot.Y + b - 1, box_width, kBoxHeight)) {
        spot = {spot.X + a, spot.Y + b};
        return;
      }
    }
  }
}

void PlaceLabel(platform::Surface& surface, BoardPoint proposed, int width, int radius,
                std::string_view text) {
  FindLabelSpot(surface, proposed, width, radius);
  surface.CurrentX = proposed.X;
  surface.CurrentY = proposed.Y;
  surface.Print(text);
}

}  // namespace kernel
