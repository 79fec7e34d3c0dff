#pragma once
// Where a text stands on a finished triangle board, found by its glyphs' ink.
#include <optional>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "platform/surface.h"

namespace triangles_test {

// The board pixels of text printed in the board's font within 25 pixels of p: every pixel of its
// glyphs is inked there; when clear is asked, also every other pixel of the glyphs' box and a
// pixel around it is white, so no line crosses or touches the text. None when no such place is.
std::optional<std::vector<kernel::BoardPoint>> PrintedNear(const platform::Surface& board,
                                                           const std::string& text,
                                                           kernel::BoardPoint p,
                                                           bool clear = false);

}  // namespace triangles_test
