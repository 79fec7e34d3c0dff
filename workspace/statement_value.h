#pragma once
// A given value as a task statement shows it.
#include <string>

namespace workspace {

// "= ", the value with its leading blank, the unit and, unless it is the last value, ", ". A unit
// follows the digits after a blank ("= 12 cm"), a degree sign right after them ("= 62°"), as
// Czech writes angles.
std::string StatementValue(double value, const std::string& unit, bool last);

}  // namespace workspace
