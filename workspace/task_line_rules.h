#pragma once
// What each exercise screen asks of a line of its task file before it plays it: the line's fields
// and the small checks the screens' rules share.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace workspace {

using TaskFields = std::vector<std::string>;  // index 0 is field 1
using TaskLines = std::vector<TaskFields>;
// What keeps a line from being played; empty when the line is fine.
using TaskProblems = std::vector<std::string>;

// The problems of line lineNumber (counted from 1) of a task file of the exercise type. The whole
// file is passed because a screen may look up other lines of it.
using TaskLineRule = TaskProblems (*)(int exerciseType, const TaskLines& file, int lineNumber);

// A carried text split at every "#".
TaskFields SplitTaskLine(std::string_view carried);

inline bool IsAngleName(const std::string& name) {
  static const std::vector<std::string> kAngles = {"alfa", "beta", "gama", "delta",
                                                   "delt", "epsi", "omeg"};
  return std::find(kAngles.begin(), kAngles.end(), name) != kAngles.end();
}

inline bool OneOf(const std::string& value, const std::vector<std::string>& allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Records a problem unless the field holds the expected text.
inline void ExpectField(TaskProblems& problems, const TaskFields& fields, std::size_t index,
                        const std::string& expected) {
  if (fields[index] != expected) {
    problems.push_back("field " + std::to_string(index + 1) + " is \"" + fields[index] +
                       "\", expected \"" + expected + "\"");
  }
}

// The fields padded with empty ones up to count, as the reader leaves missing fields.
inline TaskFields Padded(TaskFields fields, std::size_t count) {
  if (fields.size() < count) fields.resize(count);
  return fields;
}

inline std::string TwoDigitCode(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace workspace
