#pragma once
// The rules of every exercise screen's task lines, by exercise type.
#include <string>
#include <vector>

#include "workspace/task_line_rules.h"

namespace tools_test {

// The problems for which the screen of the type skips line lineNumber (from 1) of the file.
workspace::TaskProblems ScreenTaskRule(int type, const workspace::TaskLines& file, int lineNumber);
// Those, and where the line departs from the style the shipped files keep to (no field the
// screen does not read, each value's unit, unused fields empty).
workspace::TaskProblems CheckTaskLine(int type, const workspace::TaskLines& file, int lineNumber);

// The task codes each type must offer, one line each (the circle types: one line).
std::vector<std::string> TaskCodesOfType(int type);

}  // namespace tools_test
