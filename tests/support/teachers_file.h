#pragma once
// A teacher's version of a shipped task file: every line keeps what its screen plays, but shows
// other texts after the values, fills the fields the screen does not use and runs two fields past
// the last one the screen reads.
#include <string>

#include "workspace/task_line_rules.h"

namespace test_support {

workspace::TaskFields TeachersLine(int type, workspace::TaskFields fields);

// Rewrites the task file of the type in the data folder so; returns its number of lines.
int WriteTeachersTaskFile(const std::string& dataDir, int type);

// The texts a teacher's line shows after a length and after an angle.
inline constexpr const char* kTeachersLengthUnit = "jednotek";
inline constexpr const char* kTeachersAngleUnit = "stupňů";

}  // namespace test_support
