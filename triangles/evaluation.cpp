// The check's own findings: the steps taken against the task (301) and the marking (16).
#include "kernel/construction_tables.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "triangles/marking_rules.h"
#include "triangles/triangle_form.h"

namespace triangles {

void TriangleForm::EvaluateExample() {
  const kernel::TaskRecord& task = Task();
  auto rightStep = [&](int entry, std::initializer_list<const std::string*> kinds) {
    const kernel::StepLogEntry& logged = kernel::StepLog(entry);
    if (logged.Kind1.empty() || !IsGiven(logged.Name1)) return false;
    for (const std::string* kind : kinds) {
      if (logged.Kind1 == *kind) return true;
    }
    return false;
  };
  // The two loci may come in either order.
  int wrong = 0;
  if (!rightStep(1, {&task.Steps[0].Item3})) ++wrong;
  for (int entry : {2, 3}) {
    if (!rightStep(entry, {&task.Steps[1].Item3, &task.Steps[2].Item3})) ++wrong;
  }
  if (wrong > 0) shell::ChargePoints(301, wrong);
  // A wrong marking costs a point only in an example that has already cost some.
  if (MarkingIsWrong(screen_, task.TaskCode, Example.Marked) && shell::PenaltyPoints != 0) {
    shell::Charge(16);
  }
}

}  // namespace triangles
