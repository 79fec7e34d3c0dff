#pragma once
// The program's own pointer shapes, made in code: white figures with a black outline.
#include <SDL.h>

#include <array>
#include <vector>

namespace platform {

// One SDL cursor per Cursor value, in enum order; system shapes where the program uses them.
std::vector<SDL_Cursor*> MakeCursors();

// The 32 x 32 figure of a program cursor: true where it is white (before the outline is added).
using CursorFigure = std::array<std::array<bool, 32>, 32>;
CursorFigure StandardFigure();
CursorFigure ActionFigure();
CursorFigure BannerFigure();

}  // namespace platform
