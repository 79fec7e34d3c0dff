// The check's own finding: the marking of the given elements (16). It costs its point only in an
// example that has already cost some; an unfinished construction is charged before it. The tools
// are left with the plain pictures of the check, whatever the last step showed.
#include "circles/dialogue/faces.h"
#include "circles/tasks/task_code.h"
#include "circles/tecny_form.h"
#include "shell/penalty.h"
#include "shell/state.h"

namespace circles {

namespace {

constexpr std::int16_t kWrongMarking = 16;

}  // namespace

void TecnyForm::EvaluateExample() {
  const int code = Code();
  const int faces[] = {face::kRay, face::kPerpendicular, face::kParallel,
                       code == 3 ? face::kLine : face::kCircle, face::kStepBack};
  for (int i = 1; i <= 5; ++i) SetToolButton(i, faces[i - 1], false);
  bool marked = true;
  for (int flag : RequiredFlags(code)) marked = marked && ElementMarked[std::size_t(flag)];
  if (!marked && shell::PenaltyPoints != 0) shell::LogError(kWrongMarking, "  -1 bod", 1);
}

}  // namespace circles
