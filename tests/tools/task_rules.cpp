#include "tests/tools/task_rules.h"

#include "circles/tasks/task_rules.h"
#include "quadrilaterals/common/task_rules.h"
#include "quadrilaterals/parallelogram/task_rules.h"
#include "triangles/task_rules.h"

namespace tools_test {

workspace::TaskProblems CheckTaskLine(int type, const workspace::TaskLines& file, int lineNumber) {
  if (type <= 8) return triangles::CheckTriangleTaskLine(type, file, lineNumber);
  if (type == 10) return parallelogram::CheckParallelogramLine(file, lineNumber);
  if (type <= 11) return quadrilaterals::CheckQuadrilateralTaskLine(type, file, lineNumber);
  return circles::CheckCircleTaskLine(type, file, lineNumber);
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
