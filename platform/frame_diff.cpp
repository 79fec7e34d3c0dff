#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Pixels compared at once while looking for where two differing rows start and end to differ.
constexpr int kRun = 16;

int FirstDifference(const Color* a, const Color* b, int w) {
  int x = 0;
  while (x + kRun <= w && std::memcmp(a + x, b + x, sizeof(Color) * kRun) == 0) x += kRun;
  while (a[x] == b[x]) ++x;
  return x;
}

int LastDifference(const Color* a, const Color* b, int w) {
  int end = w;
  while (end >= kRun && std::memcmp(a + end - kRun, b + end - kRun, sizeof(Color) * kRun) == 0) {
    end -= kRun;
  }
  int x = end - 1;
  while (a[x] == b[x]) --x;
  return x;
}
}  // namespace

std::vector<Rect> UpdateFrame(Surface& shown, const BandPainter& paint) {
  std::vector<Rect> out;
  const int w = shown.Width();
  const std::size_t row_bytes = sizeof(Color) * static_cast<std::size_t>(w);
  Surface band = Surface::SingleScale(w, kFrameBandRows, kBlack);
  // One rectangle per band of rows: the changed columns of its changed rows.
  for (int top = 0; top < shown.Height(); top += kFrameBandRows) {
    if (!paint(band, top)) continue;
    int x0 = w, x1 = -1, y0 = -1, y1 = -1;
    for (int y = top; y < std::min(top + kFrameBandRows, shown.Height()); ++y) {
      const Color* now = band.Pixels().data() + static_cast<std::size_t>(y - top) * w;
      const Color* before = shown.Pixels().data() + static_cast<std::size_t>(y) * w;
      if (std::memcmp(before, now, row_bytes) == 0) continue;
      const int first = FirstDifference(before, now, w);
      const int last = LastDifference(before, now, w);
      x0 = std::min(x0, first);
      x1 = std::max(x1, last);
      if (y0 < 0) y0 = y;
      y1 = y;
      shown.BitBlt(first, y, last - first + 1, 1, band, first, y - top);
    }
    if (y0 >= 0) out.push_back({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
  }
  return out;
}

}  // namespace platform
