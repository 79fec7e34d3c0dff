#pragma once
#include <optional>
#include <string>

#include "quadrilaterals/common/figure_trial.h"
#include "quadrilaterals/general/screen_rules.h"

namespace quadrilaterals {

// One draw of the five given values of a general quadrilateral task code by its class's own rule;
// none when the draw fails the class's condition, or for a code outside "01" to "32".
std::optional<GivenValues> DrawGeneralValues(const std::string& code);

// Whether the quadrilateral of the code has a fourth vertex with these values, and how a pupil
// finishes it; the loci of the plan are the task's two steps in their order.
FigureTrial GeneralTrial(const std::string& code, const GivenValues& g);

// The five given values, drawn until a pupil can finish the quadrilateral from them; none for a
// code outside "01" to "32".
std::optional<GivenValues> GeneralGivenValues(const std::string& code);

}  // namespace quadrilaterals
