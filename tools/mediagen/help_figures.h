#pragma once
// The figure of each exercise type's help: the type's own construction with the names its tasks
// use.
#include <string>
#include <vector>

#include "tools/mediagen/paint.h"

namespace mediagen {

inline constexpr int kHelpFigureSize = 176;

// Draws the figure of type 1..20 into the square at (x, y); returns the names it shows, as it
// writes them ("v_c", "α", "k_1").
std::vector<std::string> HelpFigure(Surface& s, int type, double x, double y);

}  // namespace mediagen
