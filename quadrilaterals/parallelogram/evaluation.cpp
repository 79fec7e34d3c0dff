// The check's own findings: the marking of the given elements (16) and the steps taken against
// the task line of the chosen starting triangle (301).
#include "kernel/construction_tables.h"
#include "quadrilaterals/parallelogram/prompts.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "shell/penalty.h"
#include "shell/state.h"

namespace parallelogram {
namespace {

// Exactly three elements marked, and for a known code exactly its three givens.
bool MarkingIsWrong(const std::string& taskCode, const ElementMarks& marks) {
  int count = 0;
  for (std::size_t k = 1; k < marks.size(); ++k) count += marks[k] ? 1 : 0;
  if (count != 3) return true;
  const auto given = GivenElementsOf(taskCode);
  if (!given) return false;
  for (int flag : *given) {
    if (!marks[static_cast<std::size_t>(flag)]) return true;
  }
  return false;
}

}  // namespace

void RovnoForm::EvaluateExample() {
  SetToolButton(1, kImagePicture, false);
  if (MarkingIsWrong(CurrentTaskRecord.TaskCode, Example.Marked) && shell::PenaltyPoints != 0) {
    shell::Charge(16);
  }

  const kernel::TaskRecord& t = Task();
  auto step = [&t](int j) -> const kernel::TaskStep& {
    return t.Steps[static_cast<std::size_t>(j)];
  };
  auto eitherName = [](const std::string& name, const kernel::TaskStep& a,
                       const kernel::TaskStep& b) { return name == a.Item1 || name == b.Item1; };
  const kernel::StepLogEntry& triangle = kernel::StepLog(1);
  const kernel::StepLogEntry& centre = kernel::StepLog(2);
  const kernel::StepLogEntry& firstImage = kernel::StepLog(3);
  const kernel::StepLogEntry& secondImage = kernel::StepLog(4);
  const bool wrong[] = {
      triangle.Name1 != t.Item2,
      centre.Name1 != step(0).Item1 || centre.Kind1 != step(0).Item3,
      !eitherName(firstImage.Name1, step(5), step(2)) || firstImage.Kind1 != step(2).Item3,
      !eitherName(firstImage.Name3, step(4), step(1)) || firstImage.Kind3 != step(1).Item3,
      !eitherName(secondImage.Name2, step(5), step(2)) || secondImage.Kind2 != step(5).Item3,
      !eitherName(secondImage.Name3, step(4), step(1)) || secondImage.Kind3 != step(4).Item3,
  };
  int n = 0;
  for (bool w : wrong) n += w ? 1 : 0;
  // "  -1 bod", then "  - 2 body", "  - 5 bodů": the count in its classic form after the minus.
  if (n >= 1)
    shell::ChargePoints(301, n, n == 1 ? shell::PointsForm::Usual : shell::PointsForm::Classic);
}

}  // namespace parallelogram
