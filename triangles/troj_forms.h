#pragma once
// The two triangle exercise screens, and their registration with the setup screen.
#include "triangles/triangle_form.h"

namespace triangles {

// Types 1 to 3: triangles by the SSS, SUS and USU theorems.
class Troj1Form final : public TriangleForm {
 public:
  Troj1Form() : TriangleForm(TriangleScreen::First) {}
};

// Types 4 to 8: triangles from sides, heights, medians and angles.
class Troj2Form final : public TriangleForm {
 public:
  Troj2Form() : TriangleForm(TriangleScreen::Second) {}
};

// Tells the setup screen to open Troj1Form for types 1 to 3 and Troj2Form for types 4 to 8.
void RegisterScreens();

}  // namespace triangles
