#include "quadrilaterals/parallelogram/task_rules.h"

#include <algorithm>
#include <map>
#include <set>

namespace parallelogram {

using workspace::ExpectField;
using workspace::OneOf;
using workspace::Padded;
using workspace::TaskFields;
using workspace::TaskLines;
using workspace::TaskProblems;
using workspace::TwoDigitCode;

namespace {

bool CentreTask(int code) {
  return (code >= 17 && code <= 24) || code >= 57;
}

// Equal elements of a parallelogram read as one: c = a, d = b, gama = alfa, delt = beta.
std::string Canonical(const std::string& name) {
  static const std::map<std::string, std::string> kSame = {
      {"c", "a"}, {"d", "b"}, {"gama", "alfa"}, {"delt", "beta"}};
  auto same = kSame.find(name);
  return same == kSame.end() ? name : same->second;
}

std::set<std::string> CanonicalSet(const TaskFields& f) {
  return {Canonical(f[2]), Canonical(f[3]), Canonical(f[4])};
}

// What each starting triangle is built from, by SSS and by SUS (the angle at its middle vertex,
// or at S).
struct TriangleElements {
  std::set<std::string> sss;
  std::set<std::string> sus;
};
const std::map<std::string, TriangleElements> kTriangles = {
    {"ABC", {{"a", "b", "e"}, {"a", "b", "beta"}}}, {"BCD", {{"a", "b", "f"}, {"a", "b", "alfa"}}},
    {"CDA", {{"a", "b", "e"}, {"a", "b", "beta"}}}, {"DAB", {{"a", "b", "f"}, {"a", "b", "alfa"}}},
    {"ABS", {{"a", "e", "f"}, {"e", "f", "epsi"}}}, {"BCS", {{"b", "e", "f"}, {"e", "f", "omeg"}}},
    {"CDS", {{"a", "e", "f"}, {"e", "f", "epsi"}}}, {"DAS", {{"b", "e", "f"}, {"e", "f", "omeg"}}}};

bool CanBuild(const std::string& triangle, const TaskFields& f) {
  const TriangleElements& elements = kTriangles.at(triangle);
  std::set<std::string> given = CanonicalSet(f);
  return given == elements.sss || given == elements.sus;
}

char Opposite(char vertex) {
  static const std::string kOrder = "ABCD";
  return kOrder[(kOrder.find(vertex) + 2) % 4];
}

// The six expected steps (kind, name): the centre, the ray from a vertex through it and that
// vertex's image; a centre triangle XYS needs this for X and for Y.
TaskFields ExpectedSteps(const std::string& triangle) {
  if (triangle[2] == 'S') {
    TaskFields steps;
    for (char v : {triangle[0], triangle[1]}) {
      TaskFields part = {
          "bod", "S", "poloprimka", std::string(1, v) + "S", "bod", std::string(1, Opposite(v))};
      steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
  }
  return {"bod",        std::string{triangle[0], triangle[2]},
          "poloprimka", std::string(1, triangle[1]) + "S",
          "bod",        std::string(1, Opposite(triangle[1])),
          "",           "",
          "",           "",
          "",           ""};
}

// The search of the starting-triangle choice: lines 1-24 must match the given names exactly,
// lines 25-60 may name the opposite angle instead.
bool FindsLine(const TaskLines& file, const TaskFields& current, const std::string& triangle) {
  for (std::size_t i = 0; i < file.size() && i < 60; ++i) {
    TaskFields candidate = Padded(file[i], 21);
    if (candidate[1] != triangle || candidate[2] != current[2] || candidate[3] != current[3]) {
      continue;
    }
    bool same_angle =
        i < 24 ? candidate[4] == current[4] : Canonical(candidate[4]) == Canonical(current[4]);
    if (same_angle) return true;
  }
  return false;
}

// Given elements of each pair of codes (base code, partner code): flags of the marking check,
// here as element names.
const std::map<int, std::set<std::string>> kGivenOfCode = [] {
  const std::vector<std::tuple<int, int, std::set<std::string>>> pairs = {
      {1, 5, {"a", "b", "e"}},      {2, 6, {"b", "c", "e"}},      {3, 7, {"c", "d", "e"}},
      {4, 8, {"a", "d", "e"}},      {9, 13, {"a", "b", "f"}},     {10, 14, {"b", "c", "f"}},
      {11, 15, {"c", "d", "f"}},    {12, 16, {"a", "d", "f"}},    {17, 19, {"a", "e", "f"}},
      {18, 20, {"c", "e", "f"}},    {21, 23, {"b", "e", "f"}},    {22, 24, {"d", "e", "f"}},
      {25, 33, {"a", "b", "alfa"}}, {26, 34, {"a", "b", "gama"}}, {27, 35, {"b", "c", "alfa"}},
      {28, 36, {"b", "c", "gama"}}, {29, 37, {"c", "d", "alfa"}}, {30, 38, {"c", "d", "gama"}},
      {31, 39, {"a", "d", "alfa"}}, {32, 40, {"a", "d", "gama"}}, {41, 49, {"a", "b", "beta"}},
      {42, 50, {"a", "b", "delt"}}, {43, 51, {"b", "c", "beta"}}, {44, 52, {"b", "c", "delt"}},
      {45, 53, {"c", "d", "beta"}}, {46, 54, {"c", "d", "delt"}}, {47, 55, {"a", "d", "beta"}},
      {48, 56, {"a", "d", "delt"}}, {57, 59, {"e", "f", "epsi"}}, {58, 60, {"e", "f", "omeg"}}};
  std::map<int, std::set<std::string>> given;
  for (const auto& [base, partner, names] : pairs) given[base] = given[partner] = names;
  return given;
}();

}  // namespace

TaskProblems CheckParallelogramLine(const TaskLines& file, int lineNumber) {
  TaskProblems problems;
  const TaskFields& fields = file[static_cast<std::size_t>(lineNumber - 1)];
  TaskFields f = Padded(fields, 21);
  // The choice searches fixed line ranges, so code n lies on line n.
  ExpectField(problems, f, 0, TwoDigitCode(lineNumber));
  const int code = lineNumber;
  if (!kGivenOfCode.contains(code)) {
    problems.push_back("line beyond the 60 the search reaches");
    return problems;
  }
  if (std::set<std::string>{f[2], f[3], f[4]} != kGivenOfCode.at(code)) {
    problems.push_back("given elements do not match the code's marking");
  }
  // Positions pair the typed values with the given values.
  if (CentreTask(code) && code <= 24) {
    if (!OneOf(f[2], {"a", "b", "c", "d"}) || f[3] != "e" || f[4] != "f") {
      problems.push_back("a centre task names its side, then e, f");
    }
  } else if (CentreTask(code)) {
    if (f[2] != "e" || f[3] != "f")
      problems.push_back("an angle task between diagonals names e, f first");
  } else if (!OneOf(f[2], {"a", "c"}) || !OneOf(f[3], {"b", "d"})) {
    problems.push_back("a vertex task names its AB/CD side, then its BC/DA side");
  }
  ExpectField(problems, f, 8, code <= 24 ? "sss" : "sus");

  const std::string& triangle = f[1];
  if (!kTriangles.contains(triangle) || (triangle[2] == 'S') != CentreTask(code)) {
    problems.push_back("starting triangle " + triangle + " does not fit the code");
    return problems;
  }
  if (!CanBuild(triangle, f)) problems.push_back(triangle + " cannot be built from the givens");
  TaskFields steps = ExpectedSteps(triangle);
  for (std::size_t j = 0; j < 6; ++j) {
    ExpectField(problems, f, 9 + 2 * j, steps[2 * j]);
    ExpectField(problems, f, 10 + 2 * j, steps[2 * j + 1]);
  }
  // Every triangle the pupil may rightly choose must find a line, and no other may.
  for (const auto& [other, elements] : kTriangles) {
    if (FindsLine(file, f, other) != CanBuild(other, f)) {
      problems.push_back("choosing " + other +
                         (CanBuild(other, f) ? " finds no line" : " finds a line"));
    }
  }
  return problems;
}

TaskProblems CheckParallelogramTaskLine(int, const TaskLines& file, int lineNumber) {
  return CheckParallelogramLine(file, lineNumber);
}

}  // namespace parallelogram
