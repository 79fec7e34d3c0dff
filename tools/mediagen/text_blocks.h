#pragma once
// The type scale of the pictures and texts laid out in boxes. Every text has a role, and every
// text of a role has the role's one size: a text too long for its box is broken onto more lines,
// never drawn smaller. A text that its box cannot hold all the same is noted, so a test can find
// it.
#include <string>
#include <string_view>
#include <vector>

#include "tools/mediagen/paint.h"

namespace mediagen {

enum class Role {
  Heading,     // the title of a banner
  Subheading,  // the line under a banner's title
  Topic,       // a topic's name on its menu card
  Name,        // an exercise type's name: its menu card and its title box
  Section,     // a heading inside a card
  Label,       // a table's column heading, a side note's title, a numbered step's digit
  Body,        // running text
  Note,        // small print: a card's second line, a title box's topic, figure labels
  Word,        // the word of a big button (tool bar, menu, setup)
  Caption,     // the caption of a construction tool button, in the screens' own face
};

platform::Font RoleFont(Role role);
// The height of a line of the role, gap included.
int RoleLineHeight(Role role);

struct TextBox {
  int x, y, w, h;
};

enum class Align { Left, Centre };
enum class Place { Top, Middle };

// Text may carry subscripts: "_" makes the next character a subscript ("v_c", "k_1").
int MarkedTextWidth(std::string_view text, const platform::Font& font);
// The text's plain runs and subscripts as pieces of one line.
std::vector<TextPiece> MarkedPieces(std::string_view text, const platform::Font& font);
void MarkedText(Surface& s, std::string_view text, int x, int y, const platform::Font& font,
                Color c);

// The text broken at blanks into the fewest lines no wider than width; balanced evens the
// lines out (a name on two lines), otherwise each line takes what fits (running text).
std::vector<std::string> BreakLines(std::string_view text, int width, const platform::Font& font,
                                    bool balanced);

// Lays the text out in the box at its role's size and draws it; returns the y below its last
// line. A word wider than the box or lines below its bottom are noted as cut.
int Block(Surface& s, std::string_view text, const TextBox& box, Role role, Color c,
          Align align = Align::Left, Place place = Place::Top, bool balanced = false);
// The height the text takes in a box of that width.
int BlockHeight(std::string_view text, int width, Role role, bool balanced = false);

// The texts noted as cut since the last call, each with the box it missed; clears the list.
std::vector<std::string> TakeCutTexts();

}  // namespace mediagen
