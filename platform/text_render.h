#pragma once
// Turns text into coverage masks with the program's fonts (SDL_ttf, files found by fontconfig).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace platform {

struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // 0 = background .. 255 = ink, row by row
};

// Renders one line of UTF-8 text. Without smoothing every pixel is either 0 or 255.
TextMask RenderText(const Font& font, std::string_view utf8, bool smooth);
// Width in pixels of one line and the height of a line of the font.
int MeasureText(const Font& font, std::string_view utf8);
int LineHeight(const Font& font);
// A line of text as shown at scale, word by word: each word starts where the design's line has
// it (offset: design pixels from the line's start), so that spaces, and texts printed into them,
// keep their design places. The font is the scaled size, made smaller by quarter points where a
// word would be wider than the design's width of it at that scale.
struct ShownWord {
  std::string text;
  int offset = 0;
};
struct ShownLine {
  Font font;
  std::vector<ShownWord> words;
};
ShownLine LayOutShown(const Font& font, std::string_view text, double scale);

// The Latin letters of the classic Symbol font shown as the Greek ones (a -> alpha, ^ -> ⊥ ...).
std::string MapSymbolText(std::string_view text);

// True when the fonts the screens name can be opened; otherwise *error says which is missing.
bool CheckFonts(std::string* error);

}  // namespace platform
