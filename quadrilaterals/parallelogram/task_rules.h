#pragma once
// The task lines the parallelogram screen (type 10) can play.
#include "workspace/task_line_rules.h"

namespace parallelogram {

// lineNumber counts from 1; the whole file is needed for the search of the partner line that the
// starting-triangle choice makes, so code n must stay on line n.
workspace::TaskProblems CheckParallelogramLine(const workspace::TaskLines& file, int lineNumber);
// The same, as the task-file reader asks.
workspace::TaskProblems CheckParallelogramTaskLine(int type, const workspace::TaskLines& file,
                                                   int lineNumber);

}  // namespace parallelogram
