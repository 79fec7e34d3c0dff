#pragma once
#include <optional>
#include <string>

#include "quadrilaterals/common/figure_trial.h"
#include "quadrilaterals/general/screen_rules.h"

namespace quadrilaterals {

// One draw of the five given values of a trapezoid task code by its shape's own rule; value 4 is
// the height (five decimals, not shown), values 1, 2, 3 and 5 are the given elements. None when
// the draw fails the shape's condition, or for a code outside "01" to "32".
std::optional<GivenValues> DrawTrapezoidValues(const std::string& code);

// Whether the trapezoid of the code has a fourth vertex with these values, and how a pupil
// finishes it; the loci of the plan are the task's two steps in their order (the parallel first).
FigureTrial TrapezoidTrial(const std::string& code, const GivenValues& g);

// The given values, drawn until a pupil can finish the trapezoid from them; none for a code
// outside "01" to "32".
std::optional<GivenValues> TrapezoidGivenValues(const std::string& code);

}  // namespace quadrilaterals
