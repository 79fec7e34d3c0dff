/*
 * Checks one task-file line against a circle exercise type. The code must be the type's own, and
 * every step group the code's construction reads must have a name and a known kind. Some codes
 * also need fixed kinds or names in particular steps. Problems are gathered as text, and an empty
 * list means none were found.
 */
#include "circles/tasks/task_rules.h"

#include <map>

namespace circles {

using workspace::OneOf;
using workspace::Padded;
using workspace::TaskFields;
using workspace::TaskProblems;

namespace {

// f is zero-based, so field 8 + 2j (counted from 1) is f[7 + 2j]: step 0's name is f[7] and its
// kind is f[8].
std::string& StepName(TaskFields& f, std::size_t j) {
  return f[7 + 2 * j];
}
std::string& StepKind(TaskFields& f, std::size_t j) {
  return f[8 + 2 * j];
}

}  // namespace

std::size_t CircleTaskSteps(const std::string& code) {
  // Codes "01" to "09".
  constexpr std::size_t kStepsOfCode[] = {0, 5, 5, 6, 4, 4, 5, 4, 3, 7};
  // The code is compared with "0" plus n, so "03" gives 6, while "3" or "10" matches nothing and
  // gives 0.
  for (std::size_t n = 1; n < std::size(kStepsOfCode); ++n) {
    if (code == "0" + std::to_string(n)) return kStepsOfCode[n];
  }
  return 0;
}

TaskProblems CheckCircleLine(int type, const TaskFields& fields) {
  TaskProblems problems;
  // After padding, a short line can still be indexed through every step group; the missing fields
  // read as empty and are reported below.
  TaskFields f = Padded(fields, 23);
  // A wrong code is reported, but the checks below still run on the code as written.
  if (f[0] != CircleTaskCode(type)) problems.push_back("code " + f[0] + " not of type");
  // Fields 2 to 7 and the step groups after the construction's last are carried, never read.
  for (std::size_t j = 0; j < CircleTaskSteps(f[0]); ++j) {
    const std::string step = "step " + std::to_string(j + 1);
    // A group missing its name or its kind reports only that; its kind is not then compared with
    // the known list.
    if (StepName(f, j).empty() || StepKind(f, j).empty()) {
      problems.push_back(step + " lacks its name or its kind");
    } else if (!OneOf(StepKind(f, j), {"kolmice", "rovnobezka", "primka", "stred", "osa",
                                       "prusecik", "kruznice"})) {
      problems.push_back(step + " kind \"" + StepKind(f, j) + "\" unknown");
    }
  }
  auto expect = [&](const std::string& actual, const std::string& expected, const char* what) {
    if (actual != expected) problems.push_back(std::string(what) + " is \"" + actual + "\"");
  };
  const std::string& code = f[0];
  // The tool checks of steps 1, 4 and 5 read the kinds of codes 01 and 02.
  if (code == "01" || code == "02") {
    // The two codes swap their kinds: the kind one code expects in step 1 is the one the other
    // expects in steps 4 and 5.
    const char* first = code == "01" ? "kolmice" : "rovnobezka";
    const char* tangents = code == "01" ? "rovnobezka" : "kolmice";
    expect(StepKind(f, 0), first, "kind of step 1");
    expect(StepKind(f, 3), tangents, "kind of step 4");
    expect(StepKind(f, 4), tangents, "kind of step 5");
  }
  // The one-point picks and the circle list compare with these names; an empty one makes every
  // choice wrong.
  if (OneOf(code, {"04", "07", "08"})) expect(StepName(f, 1), "B", "name of step 2");
  if (code == "05") expect(StepName(f, 2), "D", "name of step 3");
  if (code == "06") expect(StepName(f, 3), "D", "name of step 4");
  // For these codes, step 3's name must not be empty, "A" or "B".
  if (OneOf(code, {"04", "06", "07"}) && OneOf(StepName(f, 2), {"", "A", "B"})) {
    problems.push_back("name of step 3 would accept a wrong circle");
  }
  if (code == "09") {
    expect(StepName(f, 3), "S1", "name of step 4");
    expect(StepName(f, 4), "S2", "name of step 5");
  }
  return problems;
}

std::string CircleTaskCode(int type) {
  // Types 12 to 20 each have a different code; any other type gets an empty string.
  static const std::map<int, std::string> kCodeOfType = {{12, "04"}, {13, "05"}, {14, "07"},
                                                         {15, "08"}, {16, "06"}, {17, "09"},
                                                         {18, "01"}, {19, "02"}, {20, "03"}};
  const auto code = kCodeOfType.find(type);
  return code == kCodeOfType.end() ? std::string() : code->second;
}

TaskProblems CheckCircleTaskLine(int type, const workspace::TaskLines& file, int lineNumber) {
  return CheckCircleLine(type, file[static_cast<std::size_t>(lineNumber - 1)]);
}

}  // namespace circles
