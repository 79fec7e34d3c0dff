#pragma once
// What drawing a frame would draw where, taken without drawing it: a fingerprint of each band of
// rows, mixed from every drawing operation that reaches into the band (its kind, its arguments,
// the pictures it reads by address and version, and the clip it is confined to). A band whose
// fingerprint is the one it had when it was last drawn is drawn the same again.
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace platform {

class FramePrint {
 public:
  FramePrint(int height, int band_rows);
  // Mixes an operation, whose pixels all lie inside clip, into the bands the clip reaches.
  void Note(const Rect& clip, std::uint64_t operation);
  const std::vector<std::uint64_t>& Bands() const { return bands_; }

 private:
  int band_rows_;
  std::vector<std::uint64_t> bands_;
};

// Mixes one more word into a fingerprint (splitmix64's finaliser: every input bit moves about half
// of the output bits).
constexpr std::uint64_t MixPrint(std::uint64_t print, std::uint64_t word) {
  std::uint64_t z = print + 0x9E3779B97F4A7C15ull + word;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace platform
