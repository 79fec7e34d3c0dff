#pragma once
#include <optional>
#include <string>

#include "quadrilaterals/general/screen_rules.h"

namespace quadrilaterals {

// The five given values of a general quadrilateral task code, drawn until the quadrilateral can
// be constructed from them; none for a code outside "01" to "32".
std::optional<GivenValues> GeneralGivenValues(const std::string& code);

}  // namespace quadrilaterals
