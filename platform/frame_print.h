#pragma once
// What drawing a frame would draw where, taken without drawing it: a fingerprint of each tile of
// the frame, mixed from every drawing operation that reaches into the tile (its kind, its
// arguments, the pictures it reads by address and version, and the clip it is confined to). A
// tile whose fingerprint is the one it had when it was last drawn is drawn the same again.
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace platform {

// The tiles a frame is printed, drawn and compared in.
constexpr int kTileRows = 16;
constexpr int kTileColumns = 128;

class FramePrint {
 public:
  FramePrint(int width, int height);
  // Mixes an operation, whose pixels all lie inside clip, into the tiles the clip reaches.
  void Note(const Rect& clip, std::uint64_t operation);
  // Mixes a straight stroke between the pixels (x1, y1) and (x2, y2), whose pixels lie inside
  // clip and within reach of the line between them, into the tiles it crosses: a long diagonal
  // marks the tiles along it, not every tile of the box around it.
  void NoteStroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int reach,
                  const Rect& clip, std::uint64_t operation);
  // The print of the tile holding the pixel (x, y).
  std::uint64_t At(int x, int y) const;

 private:
  // Mixes word into the tiles of one row from column first to last.
  void MixRow(int row, int first, int last, std::uint64_t word);

  int columns_;
  int rows_;
  std::vector<std::uint64_t> tiles_;  // row by row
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
