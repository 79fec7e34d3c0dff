#pragma once
// The task lines the general quadrilateral (type 9) and trapezoid (type 11) screens can play: a
// code of the type whose starting triangle, theorem, names and loci fit it. Fields past the 17th,
// the trapezoid's unused field 11 and the texts shown after the values are not judged.
#include <string>
#include <vector>

#include "workspace/task_line_rules.h"

namespace quadrilaterals {

workspace::TaskProblems CheckQuadrilateralLine(int type, const workspace::TaskFields& fields);
// The same, as the task-file reader asks.
workspace::TaskProblems CheckQuadrilateralTaskLine(int type, const workspace::TaskLines& file,
                                                   int lineNumber);

// "01" .. "32" of type 9; type 11 without the codes that leave the fourth vertex undetermined.
std::vector<std::string> QuadrilateralTaskCodes(int type);
// The trapezoid codes that cannot be constructed (the ray of the given angle lies on the parallel).
bool IsUndeterminedTrapezoidCode(const std::string& code);

}  // namespace quadrilaterals
