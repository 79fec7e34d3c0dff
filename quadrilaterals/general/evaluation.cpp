// The check's own findings: the marking of the given elements and the chosen steps.
#include <algorithm>

#include "kernel/construction_tables.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "shell/penalty.h"
#include "shell/state.h"

namespace quadrilaterals {

void QuadrilateralForm::EvaluateExample() {
  const kernel::TaskRecord& task = Task();
  const auto marked =
      static_cast<int>(std::count(Example.GivenFlags.begin(), Example.GivenFlags.end(), true));
  const std::vector<int> expected = rules_.ExpectedMarks(task.TaskCode);
  const bool expectedMarked = std::all_of(expected.begin(), expected.end(), [&](int element) {
    return Example.GivenFlags[static_cast<std::size_t>(element)];
  });
  // A wrong marking costs a point only in an example that already lost some.
  if ((marked != rules_.GivenCount || !expectedMarked) && shell::PenaltyPoints != 0) {
    shell::Charge(16);
  }

  const kernel::TaskStep& first = task.Steps[0];
  const kernel::TaskStep& second = task.Steps[1];
  int wrong = kernel::StepLog(1).Name1 != task.Item2 ? 1 : 0;
  for (int k = 2; k <= 3; ++k) {
    const kernel::StepLogEntry& entry = kernel::StepLog(k);
    const bool isSecond = entry.Kind1 == second.Item3 && entry.Name1 == second.Item4;
    const bool isFirst = entry.Kind1 == first.Item3 && entry.Name1 == first.*rules_.FirstLocusName;
    if (!isSecond && !isFirst) ++wrong;
  }
  if (wrong > 0) shell::ChargePoints(301, wrong);
}

}  // namespace quadrilaterals
