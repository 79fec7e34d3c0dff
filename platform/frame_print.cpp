/*
 * Keeps one 64-bit print per tile, row by row, all 0 at first. Note mixes an operation and its
 * clip into every tile the clip covers. NoteStroke mixes a stroke only into the tiles near its
 * line. Because MixPrint folds each word into the print before it, the same operations in another
 * order generally give another print, just as the drawing would differ.
 */
#include "platform/frame_print.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

// Rounded up, so a partial tile counts: a width of 650 gives 6 columns, and a height of 480 gives
// 30 rows.
FramePrint::FramePrint(int width, int height)
    : columns_((width + kTileColumns - 1) / kTileColumns),
      rows_((height + kTileRows - 1) / kTileRows),
      tiles_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

namespace {
// Packs the two values as 32-bit halves; a negative one keeps its two's-complement bits.
std::uint64_t Pair(int a, int b) {
  return static_cast<std::uint32_t>(a) | (std::uint64_t{static_cast<std::uint32_t>(b)} << 32);
}

// The clip's place and size are mixed in, so the same operation under another clip prints
// differently.
std::uint64_t WithRect(std::uint64_t operation, const Rect& r) {
  return MixPrint(MixPrint(operation, Pair(r.x, r.y)), Pair(r.w, r.h));
}
}  // namespace

void FramePrint::MixRow(int row, int first, int last, std::uint64_t word) {
  // Rows and columns off the grid are dropped, so a clip partly outside the frame marks only the
  // tiles inside it.
  if (row < 0 || row >= rows_) return;
  for (int column = std::max(0, first); column <= std::min(columns_ - 1, last); ++column) {
    std::uint64_t& tile = tiles_[static_cast<std::size_t>(row * columns_ + column)];
    tile = MixPrint(tile, word);
  }
}

void FramePrint::Note(const Rect& clip, std::uint64_t operation) {
  if (clip.Empty()) return;
  const std::uint64_t with_clip = WithRect(operation, clip);
  // For example, the clip {100, 10, 50, 20} covers rows 0 to 1 and columns 0 to 1, since 149 / 128
  // is 1.
  for (int row = clip.y / kTileRows; row <= (clip.y + clip.h - 1) / kTileRows; ++row) {
    MixRow(row, clip.x / kTileColumns, (clip.x + clip.w - 1) / kTileColumns, with_clip);
  }
}

void FramePrint::NoteStroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                            int reach, const Rect& clip, std::uint64_t operation) {
  // The line's bounding box, widened by reach on every side and cut to the clip.
  const Rect box = clip.Part(std::min(x1, x2) - reach, std::min(y1, y2) - reach,
                             std::max(x1, x2) + reach + 1, std::max(y1, y2) + reach + 1);
  if (box.Empty()) return;
  std::uint64_t word = operation;
  for (const std::int64_t v : {x1, y1, x2, y2})
    word = MixPrint(word, static_cast<std::uint64_t>(v));
  word = WithRect(word, clip);
  for (int row = box.y / kTileRows; row <= (box.y + box.h - 1) / kTileRows; ++row) {
    const int top = std::max(box.y, row * kTileRows);
    const int bottom = std::min(box.y + box.h, (row + 1) * kTileRows) - 1;
    // The columns of the line where it comes within reach of these rows.
    double from = static_cast<double>(std::min(x1, x2));
    double to = static_cast<double>(std::max(x1, x2));
    if (y1 != y2) {
      const double dy = static_cast<double>(y2 - y1);
      // Gives the span of the line's parameter where it comes within reach of this band's rows.
      // For example, for the line (0,0) to (256,32) with reach 0 and row 1 (y 16 to 31), t runs
      // from 0.5 to 31/32, so x runs from 128 to 248, and columns 0 to 1 are marked.
      double t0 = static_cast<double>(top - reach - y1) / dy;
      double t1 = static_cast<double>(bottom + reach - y1) / dy;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.0);
      t1 = std::min(t1, 1.0);
      // The line never comes near this band.
      if (t0 > t1) continue;
      const double dx = static_cast<double>(x2 - x1);
      from = std::min(x1 + t0 * dx, x1 + t1 * dx);
      to = std::max(x1 + t0 * dx, x1 + t1 * dx);
    }
    // Taken inside the box before they are whole pixels: the line's ends may lie anywhere.
    const double first = std::max<double>(box.x, std::floor(from) - reach - 1);
    const double last = std::min<double>(box.x + box.w - 1, std::ceil(to) + reach + 1);
    if (first > last) continue;
    MixRow(row, static_cast<int>(first) / kTileColumns, static_cast<int>(last) / kTileColumns,
           word);
  }
}

std::uint64_t FramePrint::At(int x, int y) const {
  // x and y must lie inside the frame the print was made for.
  return tiles_[static_cast<std::size_t>((y / kTileRows) * columns_ + x / kTileColumns)];
}

}  // namespace platform
