#pragma once
// Task lines for the screens' tests: a table row of a line that a screen plays or skips, and a
// teacher's version of a shipped task file.
#include <functional>
#include <string>

#include "workspace/task_line_rules.h"

namespace test_support {

// A line (its carried text) that a screen of the exercise type plays or skips, and why.
struct TaskLineCase {
  int Type;
  const char* Carried;
  bool Played;
  const char* Why;
};

// How many tasks `load` reads from a task file that holds the line alone.
int TasksReadFrom(const std::string& carried, const std::function<int(const std::string&)>& load);

// A teacher's version of a shipped line: it keeps what its screen plays, but shows other texts
// after the values, fills the fields the screen does not use and runs two fields past the last one
// the screen reads.

workspace::TaskFields TeachersLine(int type, workspace::TaskFields fields);

// Rewrites the task file of the type in the data folder as a teacher's version; returns its
// number of lines.
int WriteTeachersTaskFile(const std::string& dataDir, int type);

// The texts a teacher's line shows after a length and after an angle.
inline constexpr const char* kTeachersLengthUnit = "jednotek";
inline constexpr const char* kTeachersAngleUnit = "stupňů";

}  // namespace test_support
