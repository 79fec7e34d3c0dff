/*
 * Checks whether a task line can be played on a triangle screen. CheckTriangleTaskLine picks the
 * first-screen check for types up to 3 and the second-screen check otherwise. Each check pads the
 * fields and tests the code against TriangleTaskCodes. It then compares the given names (fields 2
 * to 4) and the step tools and radii (from field 8 on) with what the code or type requires. Every
 * mismatch adds a message to the returned list. An empty list means the line passes.
 */
#include "triangles/task_rules.h"

#include <map>

namespace triangles {

using workspace::ExpectField;
using workspace::IsAngleName;
using workspace::OneOf;
using workspace::Padded;
using workspace::TaskFields;
using workspace::TaskProblems;

namespace {

// Side letter -> the angle opposite it.
std::string OppositeAngle(char side) {
  // Any letter other than 'a' or 'b' maps to "gama".
  return side == 'a' ? "alfa" : side == 'b' ? "beta" : "gama";
}

bool IsSide(const std::string& name) {
  return name == "a" || name == "b" || name == "c";
}

}  // namespace

TaskProblems CheckTriangle1Line(int type, const TaskFields& fields) {
  TaskProblems problems;
  // The checks below read indexes up to 10, which is why the fields are padded to 11.
  TaskFields f = Padded(fields, 11);
  // The code fixes which given elements are angles (slot 1 alfa, 2 beta, 3 gama).
  static const std::map<std::string, std::vector<bool>> kAnglesOfCode = {
      {"1", {false, false, false}}, {"2", {true, false, false}}, {"3", {false, true, false}},
      {"4", {false, false, true}},  {"5", {false, true, true}},  {"6", {true, false, true}},
      {"7", {true, true, false}}};
  // A code not of the type is reported, but checking goes on as long as the table below knows the
  // code.
  if (!OneOf(f[0], TriangleTaskCodes(type))) problems.push_back("code " + f[0] + " not of type");
  auto angles = kAnglesOfCode.find(f[0]);
  if (angles == kAnglesOfCode.end()) return problems;
  static const char* kSides[] = {"a", "b", "c"};
  static const char* kAngleNames[] = {"alfa", "beta", "gama"};
  int angle_count = 0;
  // Slot 0 to 2 is checked against field 2 to 4. For example, code "6" ({true, false, true})
  // expects "alfa", "b", "gama".
  for (std::size_t slot = 0; slot < 3; ++slot) {
    bool angle = angles->second[slot];
    angle_count += angle;
    ExpectField(problems, f, slot + 2, angle ? kAngleNames[slot] : kSides[slot]);
  }
  ExpectField(problems, f, 8, "usecka");
  // One ray for every given angle, a circle for every other given side.
  int rays = (f[9] == "poloprimka") + (f[10] == "poloprimka");
  int circles = (f[9] == "kruznice") + (f[10] == "kruznice");
  if (rays != angle_count || circles != 2 - angle_count) {
    problems.push_back("loci " + f[9] + ", " + f[10] + " do not fit the given elements");
  }
  return problems;
}

TaskProblems CheckTriangle2Line(int type, const TaskFields& fields) {
  TaskProblems problems;
  // Fields are padded to 14 so that indexes up to 13 can be read.
  TaskFields f = Padded(fields, 14);
  if (!OneOf(f[0], TriangleTaskCodes(type))) problems.push_back("code " + f[0] + " not of type");
  ExpectField(problems, f, 8, "usecka");
  // The first step draws a side: a radius named for it would let a wrong circle pass.
  ExpectField(problems, f, 9, "");
  const std::string &x = f[2], &y = f[3], &z = f[4];
  // The base (first side drawn) is named by the height or median: Item4 in types 4, 6, 8,
  // Item5 in types 5, 7.
  const std::string& carrier = (type == 5 || type == 7) ? z : y;
  // The carrier is a height or median name, such as "vc", which gives base "c". Anything that is
  // not two characters ending in a, b or c is reported, and the later checks are skipped.
  if (carrier.size() != 2 || !IsSide(carrier.substr(1))) {
    problems.push_back("\"" + carrier + "\" names no side");
    return problems;
  }
  const std::string base = carrier.substr(1);
  // The other given side of types 5 and 7: the radius of the circle about the vertex.
  const std::string other_side = base == x ? y : x;
  switch (type) {
    case 4:
    case 6:
      ExpectField(problems, f, 2, base);
      ExpectField(problems, f, 3, (type == 4 ? "v" : "t") + base);
      // The angle must lie at an end of the base. For example, base "c" rejects "gama".
      if (!IsAngleName(z) || z == OppositeAngle(base[0])) {
        problems.push_back("\"" + z + "\" is not an angle at the ends of " + base);
      }
      ExpectField(problems, f, 10, type == 4 ? "rovnobezka" : "kruznice");
      ExpectField(problems, f, 11, type == 4 ? "" : "t" + base);
      ExpectField(problems, f, 12, "poloprimka");
      ExpectField(problems, f, 13, "");
      break;
    case 5:
    case 7: {
      // Sides are compared as strings, so "a", "b" passes and "b", "a" is reported.
      if (!IsSide(x) || !IsSide(y) || x >= y) problems.push_back("sides not in order");
      if (base != x && base != y) problems.push_back(z + " is not of a given side");
      // Codes 07, 08, 10 halve the first value and 19, 21, 23 keep the height's side first.
      bool base_first = OneOf(f[0], {"07", "08", "10", "19", "21", "23"});
      ExpectField(problems, f, base_first ? 2 : 3, base);
      ExpectField(problems, f, 4, (type == 5 ? "t" : "v") + base);
      ExpectField(problems, f, 10, type == 5 ? "kruznice" : "rovnobezka");
      ExpectField(problems, f, 11, type == 5 ? "t" + base : "");
      ExpectField(problems, f, 12, "kruznice");
      // The second circle's radius must be the given side that is not the base.
      ExpectField(problems, f, 13, other_side);
      break;
    }
    case 8:
      ExpectField(problems, f, 2, base);
      ExpectField(problems, f, 4, "t" + base);
      ExpectField(problems, f, 10, "rovnobezka");
      ExpectField(problems, f, 11, "");
      ExpectField(problems, f, 12, "kruznice");
      ExpectField(problems, f, 13, "t" + base);
      break;
    default:
      problems.push_back("type " + std::to_string(type) + " is not a triangle type");
  }
  return problems;
}

// Types 1 to 3 get one-character codes. Types 4 to 8 get two-digit ranges, for example type 5
// gives "07" to "12". Any other type gets an empty list, so its every code fails the OneOf check.
std::vector<std::string> TriangleTaskCodes(int type) {
  static const std::map<int, std::pair<int, int>> kSecondScreenCodes = {
      {4, {1, 6}}, {5, {7, 12}}, {6, {13, 18}}, {7, {19, 24}}, {8, {25, 27}}};
  std::vector<std::string> codes;
  if (type == 1) codes = {"1"};
  if (type == 2) codes = {"2", "3", "4"};
  if (type == 3) codes = {"5", "6", "7"};
  if (const auto range = kSecondScreenCodes.find(type); range != kSecondScreenCodes.end()) {
    for (int code = range->second.first; code <= range->second.second; ++code) {
      codes.push_back(workspace::TwoDigitCode(code));
    }
  }
  return codes;
}

TaskProblems CheckTriangleTaskLine(int type, const workspace::TaskLines& file, int lineNumber) {
  // lineNumber counts from 1.
  const TaskFields& fields = file[static_cast<std::size_t>(lineNumber - 1)];
  // Every type up to 3, including zero and negatives, goes to the first-screen check.
  return type <= 3 ? CheckTriangle1Line(type, fields) : CheckTriangle2Line(type, fields);
}

}  // namespace triangles
