#pragma once
// Whether a construction on the board solves its task, judged by geometry alone: the result
// objects (the tangents t1 and t2, the circle k, the circles l1 and l2) where the task wants them,
// whatever way the pupil took there.
#include <string>

#include "circles/tecny_form.h"

namespace circles_test {

// "" when the result objects of the example's task code solve it; otherwise what is wrong.
std::string WhatIsUnsolved(const circles::TecnyForm& form);

}  // namespace circles_test
