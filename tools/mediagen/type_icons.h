#pragma once
// A small picture of each exercise type's own construction, for its menu card.
#include "tools/mediagen/style.h"

namespace mediagen {

// Draws the construction of the type into the square box at (x, y): the figure in c, its helping
// lines and arcs in help.
void TypeIcon(Surface& s, int type, double x, double y, double size, Color c, Color help);

}  // namespace mediagen
