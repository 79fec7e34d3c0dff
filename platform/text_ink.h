#pragma once
// Where a text's glyphs put ink, for placing a text by what it shows rather than by its line box.
#include <string_view>

#include "platform/font.h"

namespace platform {

// Columns and rows of the ink from the print position; empty (Right < Left) for a blank text.
struct InkBox {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
};

InkBox TextInk(const Font& font, std::string_view utf8, bool smooth);

}  // namespace platform
