#include "platform/frame_print.h"

#include <algorithm>

namespace platform {

FramePrint::FramePrint(int width, int height)
    : columns_((width + kTileColumns - 1) / kTileColumns),
      rows_((height + kTileRows - 1) / kTileRows),
      tiles_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

void FramePrint::Note(const Rect& clip, std::uint64_t operation) {
  if (clip.Empty()) return;
  const auto word = [](int a, int b) {
    return static_cast<std::uint32_t>(a) | (std::uint64_t{static_cast<std::uint32_t>(b)} << 32);
  };
  const std::uint64_t with_clip =
      MixPrint(MixPrint(operation, word(clip.x, clip.y)), word(clip.w, clip.h));
  const int top = std::max(0, clip.y / kTileRows);
  const int bottom = std::min(rows_ - 1, (clip.y + clip.h - 1) / kTileRows);
  const int left = std::max(0, clip.x / kTileColumns);
  const int right = std::min(columns_ - 1, (clip.x + clip.w - 1) / kTileColumns);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      std::uint64_t& tile = tiles_[static_cast<std::size_t>(row * columns_ + column)];
      tile = MixPrint(tile, with_clip);
    }
  }
}

std::uint64_t FramePrint::At(int x, int y) const {
  return tiles_[static_cast<std::size_t>((y / kTileRows) * columns_ + x / kTileColumns)];
}

}  // namespace platform
