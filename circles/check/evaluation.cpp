// The check's own finding: the marking of the given elements (16). It costs its point only in an
// example that has already cost some; an unfinished construction is charged before it. The tools
// are left with the plain pictures of the check, whatever the last step showed.
#include "circles/tasks/task_code.h"
#include "circles/tecny_form.h"
#include "shell/penalty.h"
#include "shell/state.h"

namespace circles {

namespace {

constexpr std::int16_t kWrongMarking = 16;

}  // namespace

void TecnyForm::EvaluateExample() {
  ShowCheckedTools();
  bool marked = true;
  for (int flag : RequiredFlags(Code())) marked = marked && ElementMarked[std::size_t(flag)];
  if (!marked && shell::PenaltyPoints != 0) shell::Charge(kWrongMarking);
}

}  // namespace circles
