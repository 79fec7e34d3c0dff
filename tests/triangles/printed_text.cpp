/*
 * Finds where a text appears on a board surface by its ink. The text is printed in the board's
 * font on a 40×40 scratch surface, and every non-white pixel is collected along with their
 * bounding box. Offsets up to 25 pixels from p on each axis are then tried, looking for one where
 * every collected pixel is inked on the board. With clear set, the box grown by one pixel must
 * also be white on the board wherever the glyphs are white. The first fitting offset is used, and
 * the glyph pixels are returned shifted by it.
 */
#include "tests/triangles/printed_text.h"

#include <algorithm>

namespace triangles_test {

std::optional<std::vector<kernel::BoardPoint>> PrintedNear(const platform::Surface& board,
                                                           const std::string& text,
                                                           kernel::BoardPoint p, bool clear) {
  // Glyph coordinates start at this surface's origin, so each ink pixel's position is also its
  // offset from a candidate placement.
  platform::Surface glyphs(40, 40);
  glyphs.TextFont = board.TextFont;
  glyphs.Print(text);
  std::vector<kernel::BoardPoint> ink;
  // The box starts inverted so that the first ink pixel sets all four edges; it stays inverted
  // only when there is no ink, which the next check returns on.
  int left = glyphs.Width(), right = -1, top = glyphs.Height(), bottom = -1;
  for (int y = 0; y < glyphs.Height(); ++y) {
    for (int x = 0; x < glyphs.Width(); ++x) {
      if (glyphs.Point(x, y) == platform::kWhite) continue;
      ink.push_back({x, y});
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Empty text, or text that prints no ink, cannot be located.
  if (ink.empty()) return std::nullopt;
  auto blankAround = [&](int ox, int oy) {
    // The ring one pixel outside the box counts as white glyph space, so with clear set a line
    // merely touching the text also rejects the offset.
    for (int y = top - 1; y <= bottom + 1; ++y) {
      for (int x = left - 1; x <= right + 1; ++x) {
        const bool inked = glyphs.Point(x, y) != platform::kWhite;
        if (!inked && board.Point(ox + x, oy + y) != platform::kWhite) return false;
      }
    }
    return true;
  };
  // 51×51 offsets are scanned row by row from the top left, so the uppermost, then leftmost,
  // fitting place wins.
  for (int oy = p.Y - 25; oy <= p.Y + 25; ++oy) {
    for (int ox = p.X - 25; ox <= p.X + 25; ++ox) {
      const bool all = std::all_of(ink.begin(), ink.end(), [&](kernel::BoardPoint g) {
        return board.Point(ox + g.X, oy + g.Y) != platform::kWhite;
      });
      if (!all || (clear && !blankAround(ox, oy))) continue;
      std::vector<kernel::BoardPoint> placed;
      for (const kernel::BoardPoint g : ink) placed.push_back({ox + g.X, oy + g.Y});
      return placed;
    }
  }
  return std::nullopt;
}

}  // namespace triangles_test
