#pragma once
// The random given values of an example, by task code.
#include <array>
#include <optional>
#include <string>

#include "triangles/screen_kind.h"

namespace triangles {

// The three given values in the order of the task's names, drawn with platform::Rnd until the
// code's condition holds; no value for a code the screen does not know ("1" to "7" on the
// first screen, "01" to "27" on the second).
std::optional<std::array<int, 3>> DrawGivenValues(TriangleScreen screen, const std::string& code);

}  // namespace triangles
