/*
 * Walks the display in bands of kTileRows rows and has paint draw each tile into one reused
 * surface. Only the span between each row's first and last differing pixel, found by
 * FirstDifference and LastDifference, is copied into shown. Each band yields one rectangle that
 * bounds all its changed spans.
 */
#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Pixels compared at once while looking for where two differing rows start and end to differ.
constexpr int kRun = 16;

// Called only on rows already found to differ, so the pixel-by-pixel loop stops before w. Equal
// runs of 16 are skipped with memcmp first.
int FirstDifference(const Color* a, const Color* b, int w) {
  int x = 0;
  while (x + kRun <= w && std::memcmp(a + x, b + x, sizeof(Color) * kRun) == 0) x += kRun;
  while (a[x] == b[x]) ++x;
  return x;
}

// Works like FirstDifference from the right. For example, with w 128 and a last difference at 100,
// the block 112 to 127 is equal, so end becomes 112 and x steps down from 111 to 100.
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

std::vector<Rect> UpdateFrame(Surface& shown, const TilePainter& paint) {
  std::vector<Rect> out;
  const int w = shown.Width();
  // Edge tiles are narrower: a width of 200 gives tiles 128 and 72 pixels wide.
  Surface tile = Surface::SingleScale(0, 0, kBlack);
  for (int top = 0; top < shown.Height(); top += kTileRows) {
    Rect changed;  // the changed pixels of this band of tiles
    for (int left = 0; left < w; left += kTileColumns) {
      const Rect area{left, top, std::min(kTileColumns, w - left),
                      std::min(kTileRows, shown.Height() - top)};
      tile.Reshape(area.w, area.h);
      // A tile that paint reports as unchanged is not compared at all.
      if (!paint(tile, area)) continue;
      for (int y = 0; y < area.h; ++y) {
        const Color* now = tile.Pixels().data() + static_cast<std::size_t>(y) * area.w;
        const Color* before = shown.Pixels().data() + static_cast<std::size_t>(top + y) * w + left;
        if (std::memcmp(before, now, sizeof(Color) * static_cast<std::size_t>(area.w)) == 0) {
          continue;
        }
        const int first = FirstDifference(before, now, area.w);
        const int last = LastDifference(before, now, area.w);
        shown.PutRow(left + first, top + y, now + first, last - first + 1);
        const Rect row{left + first, top + y, last - first + 1, 1};
        changed = changed.Empty() ? row : changed.Bounds(row);
      }
    }
    if (!changed.Empty()) out.push_back(changed);
  }
  return out;
}

}  // namespace platform
