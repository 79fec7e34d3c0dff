#pragma once
#include <string>

#include "triangles/screen_kind.h"

namespace triangles {

// Reads the lines of a triangle task file that the exercise type can play into TaskTable entries
// 1 to 100 and returns the number of tasks read. Fields of the carried text, split at "#": code,
// Item1, Item3 to Item8, then the tool of each of the three steps (the second screen: tool and
// radius element of each step). Slots of missing fields stay empty, lines past the 100th are
// ignored; an unreadable file gives no tasks.
int LoadTriangleTasks(const std::string& path, int exerciseType, TriangleScreen screen);

}  // namespace triangles
