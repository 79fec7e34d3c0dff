/*
 * Builds the program's own 32 x 32 pointer figures, from rows of characters or from filled
 * rectangles, and turns each into an SDL cursor that draws the figure in white with a one-pixel
 * black outline around it. MakeCursors returns the cursors in a vector indexed by the value of
 * Cursor, the system shapes included.
 */
#include "platform/cursor_shapes.h"

#include <string_view>

#include "platform/cursor.h"

namespace platform {
namespace {

CursorFigure FromArt(int left, int top, std::initializer_list<std::string_view> rows) {
  CursorFigure f{};
  int y = top;
  for (std::string_view row : rows) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      // 'o' sets the pixel at (left + column, top + row); any other character leaves it clear.
      if (row[x] == 'o') f[static_cast<std::size_t>(y)][static_cast<std::size_t>(left) + x] = true;
    }
    ++y;
  }
  return f;
}

void FillRect(CursorFigure& f, int x0, int y0, int x1, int y1) {
  // Both corners are inclusive: (14, 6) to (16, 16) fills 3 columns by 11 rows.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x)
      f[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
  }
}

SDL_Cursor* MakeCursor(const CursorFigure& white, int hot_x, int hot_y) {
  // SDL: mask 1 + data 1 = black, mask 1 + data 0 = white, mask 0 = transparent.
  std::array<Uint8, 128> data{};
  std::array<Uint8, 128> mask{};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      bool fill = white[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // An outline pixel lies outside the figure next to one of its pixels, diagonals included;
      // the neighbour scan is skipped once the pixel is in the figure.
      bool outline = false;
      for (int dy = -1; dy <= 1 && !fill; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < 32 && ny < 32 &&
              white[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)]) {
            outline = true;
          }
        }
      }
      // Four bytes per row, leftmost pixel in the high bit: x 10, y 2 falls in byte 9, bit 0x20.
      const auto byte = static_cast<std::size_t>(y * 4 + x / 8);
      const auto bit = static_cast<Uint8>(0x80 >> (x % 8));
      if (fill || outline) mask[byte] |= bit;
      // Figure pixels get mask only and show white; outline pixels get both and show black.
      if (outline) data[byte] |= bit;
    }
  }
  return SDL_CreateCursor(data.data(), mask.data(), 32, 32, hot_x, hot_y);
}

}  // namespace

CursorFigure StandardFigure() {
  return FromArt(15, 10,
                 {"o", "oo", "ooo", "oooo", "ooooo", "oooooo", "ooooooo", "oooooooo", "ooooo",
                  "oo.ooo", "o...ooo", ".....ooo", "......oo"});
}

CursorFigure ActionFigure() {
  CursorFigure f{};
  FillRect(f, 14, 6, 16, 16);   // pointing finger, its tip at the hot spot
  FillRect(f, 17, 12, 19, 16);  // the folded fingers
  FillRect(f, 20, 13, 22, 16);
  FillRect(f, 23, 14, 24, 18);
  FillRect(f, 10, 16, 13, 19);  // thumb
  FillRect(f, 12, 17, 24, 24);  // palm
  FillRect(f, 14, 25, 22, 28);  // wrist
  return f;
}

CursorFigure BannerFigure() {
  return FromArt(11, 10,
                 {".ooooooo.", "ooo...ooo", "oo.....oo", ".......oo", "......ooo", "....oooo.",
                  "...ooo...", "...oo....", "...oo....", ".........", "...oo....", "...oo...."});
}

std::vector<SDL_Cursor*> MakeCursors() {
  // Six slots, one per Cursor value; Default and Arrow both take the system arrow.
  std::vector<SDL_Cursor*> cursors(6, nullptr);
  cursors[static_cast<std::size_t>(Cursor::Default)] =
      SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors[static_cast<std::size_t>(Cursor::Arrow)] =
      SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors[static_cast<std::size_t>(Cursor::Cross)] =
      SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
  cursors[static_cast<std::size_t>(Cursor::Standard)] = MakeCursor(StandardFigure(), 15, 10);
  cursors[static_cast<std::size_t>(Cursor::Action)] = MakeCursor(ActionFigure(), 15, 6);
  cursors[static_cast<std::size_t>(Cursor::Banner)] = MakeCursor(BannerFigure(), 15, 10);
  return cursors;
}

}  // namespace platform
