#include "tests/tools/task_rules.h"

#include "circles/tasks/task_rules.h"
#include "quadrilaterals/common/task_rules.h"
#include "quadrilaterals/parallelogram/task_rules.h"
#include "tests/support/task_line_layout.h"
#include "triangles/task_rules.h"

namespace tools_test {

namespace {

using workspace::ExpectField;
using workspace::Padded;
using workspace::TaskFields;
using workspace::TaskProblems;

std::string UnitOf(const std::string& name) {
  return workspace::IsAngleName(name) ? "°" : "cm";
}

// What the shipped files keep to beyond what the screens need: no field past the ones the screen
// reads, the unit of each given element after its value, unused fields empty (and the circle
// screen's steps after the construction's last), and the trapezoid's first locus choice named.
TaskProblems ShippedStyle(int type, const TaskFields& fields) {
  TaskProblems problems;
  const test_support::TaskLineLayout layout = test_support::TaskLineLayoutOf(type);
  if (fields.size() > layout.Fields) {
    problems.push_back(std::to_string(fields.size()) + " fields, the screen reads " +
                       std::to_string(layout.Fields));
  }
  const TaskFields f = Padded(fields, layout.Fields);
  for (const auto& [name, unit] : layout.NameAndUnit)
    ExpectField(problems, f, unit, UnitOf(f[name]));
  for (const std::size_t unused : layout.Unused) ExpectField(problems, f, unused, "");
  if (type == 11) ExpectField(problems, f, 12, f[9]);
  if (layout.StepsAfterTheLast) {
    for (std::size_t i = 7 + 2 * circles::CircleTaskSteps(f[0]); i < layout.Fields; ++i) {
      ExpectField(problems, f, i, "");
    }
  }
  return problems;
}

}  // namespace

TaskProblems ScreenTaskRule(int type, const workspace::TaskLines& file, int lineNumber) {
  if (type <= 8) return triangles::CheckTriangleTaskLine(type, file, lineNumber);
  if (type == 10) return parallelogram::CheckParallelogramLine(file, lineNumber);
  if (type <= 11) return quadrilaterals::CheckQuadrilateralTaskLine(type, file, lineNumber);
  return circles::CheckCircleTaskLine(type, file, lineNumber);
}

TaskProblems CheckTaskLine(int type, const workspace::TaskLines& file, int lineNumber) {
  TaskProblems problems = ScreenTaskRule(type, file, lineNumber);
  const TaskProblems style = ShippedStyle(type, file[static_cast<std::size_t>(lineNumber - 1)]);
  problems.insert(problems.end(), style.begin(), style.end());
  return problems;
}

std::vector<std::string> TaskCodesOfType(int type) {
  if (type <= 8) return triangles::TriangleTaskCodes(type);
  if (type == 10) {
    std::vector<std::string> codes;
    for (int code = 1; code <= 60; ++code) codes.push_back(workspace::TwoDigitCode(code));
    return codes;
  }
  if (type <= 11) return quadrilaterals::QuadrilateralTaskCodes(type);
  return {circles::CircleTaskCode(type)};
}

}  // namespace tools_test
