// The check's own finding: the marking of the given elements (16). It costs its point only in an
// example that has already cost some, counting the unfinished construction's penalty (300) that
// the check records beside it.
#include "circles/tasks/task_code.h"
#include "circles/tecny_form.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "workspace/scoring.h"

namespace circles {

namespace {

constexpr std::int16_t kWrongMarking = 16;

}  // namespace

void TecnyForm::EvaluateExample() {
  penaltyBeforeCheck_ = shell::PenaltyPoints;
  bool marked = true;
  for (int flag : RequiredFlags(Code())) marked = marked && ElementMarked[std::size_t(flag)];
  const bool charged = shell::PenaltyPoints != 0 || !ConstructionFinished;
  if (!marked && charged) shell::LogError(kWrongMarking, "  -1 bod", 1);
}

// Told by the penalty the example had before the check, as the unfinished construction is judged
// before the marking.
std::string TecnyForm::UnfinishedPenaltyText() const {
  return workspace::UnfinishedText(penaltyBeforeCheck_);
}

}  // namespace circles
