#pragma once
// Rebuilding the board's picture from ObjectTable, and panning the whole construction.
#include "kernel/construction_records.h"
#include "platform/surface.h"

namespace kernel {

// Clears hidenPic, draws objects 1 to ObjectCount on it by their kind (as the drawing procedures
// do with isNew false: entries are rewritten from their stored fields, no PointRecord is
// written), then copies hidenPic onto pic at its top-left corner. Unknown kinds are skipped.
void RedrawConstruction(platform::Surface& hidenPic, platform::Surface& pic);

// Moves every point of objects 1 to ObjectCount and of point records 1 to PointCount by
// (dx, dy), then redraws.
void ShiftConstruction(platform::Surface& hidenPic, platform::Surface& pic, int dx, int dy);

// The draw-only path: draws object on surface exactly as a redraw would draw a table entry
// holding it, and writes nothing: neither ObjectTable nor PointTable nor the counters change.
// For redrawing a registered object over the board (for instance ObjectTable(i), highlighted
// with a wider pen) or an object that should not be registered at all.
void DrawObjectOnly(platform::Surface& surface, ConstructionObject object);

}  // namespace kernel
