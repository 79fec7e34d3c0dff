#pragma once
// Turns text into coverage masks with the program's fonts (SDL_ttf, files found by fontconfig).
#include <cstdint>
#include <memory>
#include <optional>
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
// where it has them, so that a Greek letter has the size and weight of its neighbours.
// A run's ink keeps inside its room scaled: the room its letters take in the design, and for the
// line's last run, as far as the place of the line reaches (reach: design pixels from the line's
// start) where that is further. Every run of the line is drawn in one size: `smaller` quarter
// points below the font at the scale (see ShownFit).
struct ShownRun {
  std::string text;      // as the line's font draws it
  int offset = 0;        // of its first letter, in design pixels from the line's start
  int width = 0;         // in shown pixels
  int ink = 0;           // shown pixels from its start past its last inked column
  int design_width = 0;  // of its letters in the design
  int room = 0;          // design pixels from its offset that its ink may take
};
struct ShownLine {
  Font font;  // the runs' font at the scale
  std::vector<ShownRun> runs;
  int blank = 0;  // the font's blank, in shown pixels
};
ShownLine LayOutShown(const Font& font, std::string_view text, double scale, bool typed = false,
                      int reach = 0, int smaller = 0);
// A line of a text, its font and the reach its place gives it (see LayOutShown).
struct PlacedLine {
  Font font;
  std::string_view text;
  int reach = 0;
};
// How many quarter points smaller than their fonts at the scale the lines of a text are drawn, all
// in one size: none where every run of every line keeps inside its room, else the fewest that
// make them all keep inside, down to a fifth smaller. A line longer than its place, which the
// place cuts, asks for none. A pupil reads a label's or a list's lines as one text, and a line in
// two sizes as a mistake.
int ShownFit(const std::vector<PlacedLine>& lines, double scale, bool typed);
// The size of the font drawn at the scale: the quarter point at which a line of every letter
// takes the design's room for it scaled.
double ShownSize(const Font& font, double scale);
// The column a caret `pen` pixels wide ends on when it stands before the letter at byte `before`
// of a typed line drawn at the scale, `smaller` quarter points below its font there (the font
// itself at scale 1), counted from the left of the line's mask; past the line's end, after it.
// It stands where the pen stands to draw that letter in the line, kerning across the two included;
// where the ink leaves free columns between the letters there, in them, as near that as they
// allow; where they are fewer than the caret is wide, in the last of them, off the letter after.
int ShownCaretColumn(const Font& font, std::string_view text, std::size_t before, double scale,
                     int smaller, int pen);
// How many quarter points smaller than its font at the scale a typed line is drawn so that the
// caret after it ends within room pixels of its start (see ShownCaretColumn): none where its size
// there holds it; else, for a line that design_room holds at the design's scale, the fewest down
// to a fifth smaller. Nothing where no size holds it.
std::optional<int> FitWithCaret(const Font& font, std::string_view text, double scale, int pen,
                                int room, int design_room);

// The Latin letters of the classic Symbol font shown as the Greek ones (a -> alpha, ^ -> ⊥ ...).
std::string MapSymbolText(std::string_view text);

// True when the fonts the screens name can be opened; otherwise *error says which is missing.
bool CheckFonts(std::string* error);

}  // namespace platform
