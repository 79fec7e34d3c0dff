#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr int kBandRows = 16;
}

std::vector<Rect> ChangedAreas(const Surface& before, const Surface& after) {
  std::vector<Rect> out;
  const int w = after.Width();
  const Color* a = before.Pixels().data();
  const Color* b = after.Pixels().data();
  // One rectangle per band of rows: the changed columns of its changed rows.
  for (int band = 0; band < after.Height(); band += kBandRows) {
    int x0 = w, x1 = -1, y0 = -1, y1 = -1;
    for (int y = band; y < std::min(band + kBandRows, after.Height()); ++y) {
      const Color* ra = a + static_cast<std::size_t>(y) * w;
      const Color* rb = b + static_cast<std::size_t>(y) * w;
      if (std::memcmp(ra, rb, sizeof(Color) * static_cast<std::size_t>(w)) == 0) continue;
      int first = 0;
      while (ra[first] == rb[first]) ++first;
      int last = w - 1;
      while (ra[last] == rb[last]) --last;
      x0 = std::min(x0, first);
      x1 = std::max(x1, last);
      if (y0 < 0) y0 = y;
      y1 = y;
    }
    if (y0 >= 0) out.push_back({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
  }
  return out;
}

}  // namespace platform
