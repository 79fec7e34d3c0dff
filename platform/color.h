#pragma once
#include <cstdint>

namespace platform {

// A colour as the classic runtime writes it: red in the low byte, then green, then blue.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) |
         (static_cast<Color>(b & 0xFF) << 16);
}
constexpr int RedOf(Color c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// ink laid over under with coverage 0 (none) to 255 (full).
constexpr Color Blend(Color ink, Color under, int coverage) {
  auto mix = [coverage](int fg, int bg) { return (fg * coverage + bg * (255 - coverage)) / 255; };
  return Rgb(mix(RedOf(ink), RedOf(under)), mix(GreenOf(ink), GreenOf(under)),
             mix(BlueOf(ink), BlueOf(under)));
}

// Every colour bit flipped.
constexpr Color Inverted(Color c) {
  return ~c & 0x00FFFFFFu;
}

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kMagenta = Rgb(255, 0, 255);
// What a pixel outside a picture reads as: not a colour at all, so never white.
constexpr Color kOutside = 0xFFFFFFFFu;

}  // namespace platform
