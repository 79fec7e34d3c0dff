#include "platform/frame_print.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

FramePrint::FramePrint(int width, int height)
    : columns_((width + kTileColumns - 1) / kTileColumns),
      rows_((height + kTileRows - 1) / kTileRows),
      tiles_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

namespace {
std::uint64_t Pair(int a, int b) {
  return static_cast<std::uint32_t>(a) | (std::uint64_t{static_cast<std::uint32_t>(b)} << 32);
}

std::uint64_t WithRect(std::uint64_t operation, const Rect& r) {
  return MixPrint(MixPrint(operation, Pair(r.x, r.y)), Pair(r.w, r.h));
}
}  // namespace

void FramePrint::MixRow(int row, int first, int last, std::uint64_t word) {
  if (row < 0 || row >= rows_) return;
  for (int column = std::max(0, first); column <= std::min(columns_ - 1, last); ++column) {
    std::uint64_t& tile = tiles_[static_cast<std::size_t>(row * columns_ + column)];
    tile = MixPrint(tile, word);
  }
}

void FramePrint::Note(const Rect& clip, std::uint64_t operation) {
  if (clip.Empty()) return;
  const std::uint64_t with_clip = WithRect(operation, clip);
  for (int row = clip.y / kTileRows; row <= (clip.y + clip.h - 1) / kTileRows; ++row) {
    MixRow(row, clip.x / kTileColumns, (clip.x + clip.w - 1) / kTileColumns, with_clip);
  }
}

void FramePrint::NoteStroke(int x1, int y1, int x2, int y2, int reach, const Rect& clip,
                            std::uint64_t operation) {
  const Rect box =
      Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}
          .Grown(reach)
          .Intersect(clip);
  if (box.Empty()) return;
  const std::uint64_t word =
      WithRect(MixPrint(MixPrint(operation, Pair(x1, y1)), Pair(x2, y2)), clip);
  for (int row = box.y / kTileRows; row <= (box.y + box.h - 1) / kTileRows; ++row) {
    const int top = std::max(box.y, row * kTileRows);
    const int bottom = std::min(box.y + box.h, (row + 1) * kTileRows) - 1;
    // The columns of the line where it comes within reach of these rows.
    double from = std::min(x1, x2);
    double to = std::max(x1, x2);
    if (y1 != y2) {
      double t0 = static_cast<double>(top - reach - y1) / (y2 - y1);
      double t1 = static_cast<double>(bottom + reach - y1) / (y2 - y1);
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.0);
      t1 = std::min(t1, 1.0);
      if (t0 > t1) continue;
      from = std::min(x1 + t0 * (x2 - x1), x1 + t1 * (x2 - x1));
      to = std::max(x1 + t0 * (x2 - x1), x1 + t1 * (x2 - x1));
    }
    const int left = std::max(box.x, static_cast<int>(std::floor(from)) - reach - 1);
    const int right = std::min(box.x + box.w - 1, static_cast<int>(std::ceil(to)) + reach + 1);
    if (left > right) continue;
    MixRow(row, left / kTileColumns, right / kTileColumns, word);
  }
}

std::uint64_t FramePrint::At(int x, int y) const {
  return tiles_[static_cast<std::size_t>((y / kTileRows) * columns_ + x / kTileColumns)];
}

}  // namespace platform
