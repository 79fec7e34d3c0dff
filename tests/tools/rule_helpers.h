#pragma once
// Small helpers the task-line rules share.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/task_rules.h"

namespace tools_test {

inline bool IsAngleName(const std::string& name) {
  static const std::vector<std::string> kAngles = {"alfa", "beta", "gama", "delta",
                                                   "delt", "epsi", "omeg"};
  return std::find(kAngles.begin(), kAngles.end(), name) != kAngles.end();
}

// The unit the statement prints after a given value of this element.
inline std::string UnitOf(const std::string& name) {
  return IsAngleName(name) ? "°" : "cm";
}

inline bool OneOf(const std::string& value, const std::vector<std::string>& allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Records a problem unless the field holds the expected text.
inline void ExpectField(Problems& problems, const Fields& fields, std::size_t index,
                        const std::string& expected) {
  if (fields[index] != expected) {
    problems.push_back("field " + std::to_string(index + 1) + " is \"" + fields[index] +
                       "\", expected \"" + expected + "\"");
  }
}

inline void ExpectFieldCount(Problems& problems, const Fields& fields, std::size_t count) {
  if (fields.size() > count) {
    problems.push_back(std::to_string(fields.size()) + " fields, the screen reads " +
                       std::to_string(count));
  }
}

// The fields padded with empty ones up to count, as the readers leave missing fields.
inline Fields Padded(Fields fields, std::size_t count) {
  if (fields.size() < count) fields.resize(count);
  return fields;
}

inline std::string TwoDigitCode(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace tools_test
