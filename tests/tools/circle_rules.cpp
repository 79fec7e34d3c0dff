// Task lines of the circle and tangent screen: fields 8 + 2j name and 9 + 2j kind of step j.
#include "tests/tools/rule_helpers.h"

namespace tools_test {

namespace {

std::string& StepName(Fields& f, std::size_t j) {
  return f[7 + 2 * j];
}
std::string& StepKind(Fields& f, std::size_t j) {
  return f[8 + 2 * j];
}

}  // namespace

Problems CheckCircleLine(int type, const Fields& fields) {
  Problems problems;
  ExpectFieldCount(problems, fields, 23);
  Fields f = Padded(fields, 23);
  if (!OneOf(f[0], TaskCodesOfType(type))) problems.push_back("code " + f[0] + " not of type");
  for (std::size_t i = 1; i <= 6; ++i) ExpectField(problems, f, i, "");
  for (std::size_t j = 0; j < 8; ++j) {
    if (StepName(f, j).empty() != StepKind(f, j).empty()) {
      problems.push_back("step " + std::to_string(j + 1) + " has a name or a kind alone");
    }
    if (!StepKind(f, j).empty() &&
        !OneOf(StepKind(f, j),
               {"kolmice", "rovnobezka", "primka", "stred", "osa", "prusecik", "kruznice"})) {
      problems.push_back("step kind \"" + StepKind(f, j) + "\" unknown");
    }
  }
  auto expect = [&](const std::string& actual, const std::string& expected, const char* what) {
    if (actual != expected) problems.push_back(std::string(what) + " is \"" + actual + "\"");
  };
  const std::string& code = f[0];
  // The tool checks of steps 1, 4 and 5 read the kinds of codes 01 and 02.
  if (code == "01" || code == "02") {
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
  if (OneOf(code, {"04", "06", "07"}) && OneOf(StepName(f, 2), {"", "A", "B"})) {
    problems.push_back("name of step 3 would accept a wrong circle");
  }
  if (code == "09") {
    expect(StepName(f, 3), "S1", "name of step 4");
    expect(StepName(f, 4), "S2", "name of step 5");
  }
  return problems;
}

}  // namespace tools_test
