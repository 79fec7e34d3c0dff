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
// The font in which text is shown at scale: its size times the scale, made smaller by quarter
// points where the text would then be wider than the design's width of it at that scale, so that
// the text keeps the room the design gives it.
Font ShownFont(const Font& font, std::string_view text, double scale);

// The Latin letters of the classic Symbol font shown as the Greek ones (a -> alpha, ^ -> ⊥ ...).
std::string MapSymbolText(std::string_view text);

// True when the fonts the screens name can be opened; otherwise *error says which is missing.
bool CheckFonts(std::string* error);

}  // namespace platform
