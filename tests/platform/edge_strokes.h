#pragma once
// Strokes and rings laid along the edge between two tiles of the frame's print, where a wide pen
// reaches across the edge though its line does not.
#include <array>

namespace platform {

struct EdgeStroke {
  const char* what;
  bool by_column;      // by an edge between two columns of tiles, else between two rows
  bool ring;           // a ring, with its centre at (x1, y1) and radius x2
  int x1, y1, x2, y2;  // from the point of the edge it lies by
};

inline constexpr std::array<EdgeStroke, 6> kEdgeStrokes = {{
    {"level", false, false, -10, 0, 10, 0},
    {"shallow", false, false, -10, -1, 10, 1},
    {"a ring's top", false, true, 0, 5, 5, 0},
    {"upright", true, false, 0, -8, 0, 8},
    {"steep", true, false, 1, -8, -1, 8},
    {"a ring's left side", true, true, 5, 0, 5, 0},
}};

}  // namespace platform
