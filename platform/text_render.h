#pragma once
// Turns text into coverage masks with the program's fonts (SDL_ttf, files found by fontconfig).
#include <cstdint>
#include <memory>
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
// The same mask, shared: the masks of recent texts are kept, and a held one stays valid.
std::shared_ptr<const TextMask> TextMaskOf(const Font& font, std::string_view utf8, bool smooth);
// Width in pixels of one line and the height of a line of the font.
int MeasureText(const Font& font, std::string_view utf8);
int LineHeight(const Font& font);

// A line of text as it is drawn at a scale larger than the design's: runs of words, each drawn
// as one string in the font at the scale (the size scaled, set to the quarter point at which the
// font's letters take the design's room scaled), with the font's own blanks and kerning. A run
// starts where the design starts it: at the line's first word, or past a blank run (two blanks
// or more) that the design leaves for another text printed into it. A typed text is one run
// whatever its blanks. Letters of the "Symbol" font are drawn in the face of the text around them
// where it has them, so that a Greek letter has the size and weight of its neighbours. A run is
// never wider than the design's room for it scaled: where the letters of a run are wider in the
// font at the scale than the average that sets its size, the run is drawn a size smaller.
struct ShownRun {
  std::string text;      // as its font draws it
  Font font;             // the line's font, or a size smaller
  int offset = 0;        // of its first letter, in design pixels from the line's start
  int width = 0;         // in shown pixels
  int design_width = 0;  // of its letters in the design
};
struct ShownLine {
  Font font;  // of the line at the scale
  std::vector<ShownRun> runs;
  int blank = 0;  // the font's blank, in shown pixels
};
ShownLine LayOutShown(const Font& font, std::string_view text, double scale, bool typed = false);
// The size of the font drawn at the scale: the quarter point at which a line of every letter
// takes the design's room for it scaled.
double ShownSize(const Font& font, double scale);

// The Latin letters of the classic Symbol font shown as the Greek ones (a -> alpha, ^ -> ⊥ ...).
std::string MapSymbolText(std::string_view text);

// True when the fonts the screens name can be opened; otherwise *error says which is missing.
bool CheckFonts(std::string* error);

}  // namespace platform
