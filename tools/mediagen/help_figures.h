#pragma once
// The figure of each exercise type's help: the type's own construction with the names its tasks
// use.
#include <string>
#include <vector>

#include "tools/mediagen/figure_labels.h"

namespace mediagen {

inline constexpr int kHelpFigureSize = 176;

// What of a figure is drawn: all of it, or its frame and strokes alone, the dashed ones as drawn
// or unbroken (where its names must not stand).
enum class FigureParts { Whole, Strokes, UnbrokenStrokes };

// Draws the figure of type 1..20 into the square at (x, y); returns the names it shows, as it
// writes them ("v_c", "α", "k_1"), with their ink (none when only strokes are drawn).
std::vector<PlacedName> HelpFigure(Surface& s, int type, double x, double y,
                                   FigureParts parts = FigureParts::Whole);

}  // namespace mediagen
