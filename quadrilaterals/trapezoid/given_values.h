#pragma once
#include <optional>
#include <string>

#include "quadrilaterals/general/screen_rules.h"

namespace quadrilaterals {

// The five given values of a trapezoid task code; value 4 is the height (five decimals, not
// shown), values 1, 2, 3 and 5 are the given elements. None for a code outside "01" to "32".
std::optional<GivenValues> TrapezoidGivenValues(const std::string& code);

}  // namespace quadrilaterals
