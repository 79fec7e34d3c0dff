/*
 * Builds a triangle screen on the layout chosen by its screen kind and links it to the current
 * task record. The record's Item3 to Item5 name the given elements. GivenIndexOf maps an element
 * to its slot in Example.GivenValue, and ValueDiffers compares a value with that slot.
 * LoadTaskFile stores the count of tasks read, and PenaliseDrawing passes a code to shell::Charge.
 */
#include "triangles/triangle_form.h"

#include "kernel/construction_tables.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "triangles/task_file.h"
#include "workspace/layout.h"

namespace triangles {

// The first screen takes the Troj1 layout; any other screen kind gets the Troj2 one.
TriangleForm::TriangleForm(TriangleScreen screen)
    : workspace::ExerciseScreen(screen == TriangleScreen::First ? workspace::Troj1FormLayout()
                                                                : workspace::Troj2FormLayout()),
      screen_(screen) {}

// Both overloads index the shared task table by CurrentTask, so the record follows whichever task
// is current at the time of the call.
const kernel::TaskRecord& TriangleForm::Task() const {
  return kernel::TaskTable(CurrentTask);
}

kernel::TaskRecord& TriangleForm::Task() {
  return kernel::TaskTable(CurrentTask);
}

const std::string& TriangleForm::GivenName(int k) const {
  const kernel::TaskRecord& t = Task();
  // Any k other than 0 or 1 gives Item5.
  return k == 0 ? t.Item3 : (k == 1 ? t.Item4 : t.Item5);
}

bool TriangleForm::IsGiven(const std::string& name) const {
  return name == GivenName(0) || name == GivenName(1) || name == GivenName(2);
}

std::optional<int> TriangleForm::GivenIndexOf(const std::string& element) const {
  if (screen_ == TriangleScreen::First) {
    // The first screen's examples hold a or alpha first, b or beta second, c or gamma third.
    if (element == "a" || element == "alfa") return 0;
    if (element == "b" || element == "beta") return 1;
    if (element == "c" || element == "gama") return 2;
    return std::nullopt;
  }
  for (int k = 0; k < 3; ++k) {
    if (GivenName(k) == element) return k;
  }
  return std::nullopt;
}

bool TriangleForm::ValueDiffers(const std::string& element, double value) const {
  const auto k = GivenIndexOf(element);
  // False when the element is not given; otherwise the stored float, widened to double, must equal
  // the value exactly.
  return k && static_cast<double>(Example.GivenValue[static_cast<std::size_t>(*k)]) != value;
}

void TriangleForm::LoadTaskFile(const std::string& path) {
  TaskCount = static_cast<std::int16_t>(LoadTriangleTasks(path, shell::ExerciseType, screen_));
}

// A wrong drawing costs a point, unless the choice of the step was already charged.
void TriangleForm::PenaliseDrawing(int code, bool wrong) {
  if (!wrong || WrongChoice) return;
  shell::Charge(static_cast<std::int16_t>(code));
}

}  // namespace triangles
