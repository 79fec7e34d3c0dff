/*
 * Formats one given value of a task statement. For 12 in "cm" that is not the last value, the
 * result is "= ", Str(12), " cm" and ", ".
 */
#include "workspace/statement_value.h"

#include "platform/numeric.h"

namespace workspace {

std::string StatementValue(double value, const std::string& unit, bool last) {
  const std::string space = unit == "°" ? "" : " ";
  return "= " + platform::Str(value) + space + unit + (last ? "" : ", ");
}

}  // namespace workspace
