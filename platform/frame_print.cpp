#include "platform/frame_print.h"

#include <algorithm>

namespace platform {

FramePrint::FramePrint(int height, int band_rows)
    : band_rows_(band_rows),
      bands_(static_cast<std::size_t>((height + band_rows - 1) / band_rows), 0) {}

void FramePrint::Note(const Rect& clip, std::uint64_t operation) {
  if (clip.Empty()) return;
  const int first = std::max(0, clip.y / band_rows_);
  const int last =
      std::min(static_cast<int>(bands_.size()) - 1, (clip.y + clip.h - 1) / band_rows_);
  const std::uint64_t with_clip =
      MixPrint(MixPrint(operation, static_cast<std::uint32_t>(clip.x) |
                                       (std::uint64_t{static_cast<std::uint32_t>(clip.y)} << 32)),
               static_cast<std::uint32_t>(clip.w) |
                   (std::uint64_t{static_cast<std::uint32_t>(clip.h)} << 32));
  for (int b = first; b <= last; ++b) {
    std::uint64_t& band = bands_[static_cast<std::size_t>(b)];
    band = MixPrint(band, with_clip);
  }
}

}  // namespace platform
