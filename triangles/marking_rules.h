#pragma once
// Whether the pupil's marking of the given elements fits the task.
#include <string>

#include "triangles/screen_kind.h"

namespace triangles {

// The first screen wants exactly the three given elements marked; the second wants them marked
// and does not look at the others. A code the screen does not list is never wrong.
bool MarkingIsWrong(TriangleScreen screen, const std::string& taskCode, const GivenMarks& marks);

}  // namespace triangles
