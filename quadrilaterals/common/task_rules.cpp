#include "quadrilaterals/common/task_rules.h"

#include <map>

namespace quadrilaterals {

using workspace::ExpectField;
using workspace::OneOf;
using workspace::Padded;
using workspace::TaskFields;
using workspace::TaskProblems;

namespace {

const std::vector<std::string> kTriangles = {"ABC", "BCD", "CDA", "DAB"};

// The end points of a side or diagonal, or the vertex of an angle.
const std::map<std::string, std::string> kLengthEnds = {{"a", "AB"}, {"b", "BC"}, {"c", "CD"},
                                                        {"d", "DA"}, {"e", "AC"}, {"f", "BD"}};
const std::map<std::string, char> kAngleVertex = {
    {"alfa", 'A'}, {"beta", 'B'}, {"gama", 'C'}, {"delta", 'D'}};

char MissingVertex(const std::string& triangle) {
  for (char v : std::string("ABCD")) {
    if (triangle.find(v) == std::string::npos) return v;
  }
  return '?';
}

// Neighbours along the outline A-B-C-D-A (not across a diagonal).
bool Adjacent(char p, char q) {
  int d = (p - q + 4) % 4;
  return d == 1 || d == 3;
}

bool Joins(const std::string& ends, char p, char q) {
  return (ends[0] == p && ends[1] == q) || (ends[0] == q && ends[1] == p);
}

// The locus through which the missing vertex is found from one further given element: a circle
// about a vertex of the triangle at the given distance, or a ray at the given angle measured from
// a side of the starting triangle.
void CheckLocus(TaskProblems& problems, const std::string& triangle, const TaskFields& f,
                std::size_t first) {
  const std::string &name = f[first], &kind = f[first + 2], &choice = f[first + 3];
  const char missing = MissingVertex(triangle);
  if (kind == "kruznice") {
    auto ends = kLengthEnds.find(name);
    if (ends == kLengthEnds.end() || choice.size() != 2 || choice[0] != 'K' ||
        triangle.find(choice[1]) == std::string::npos || !Joins(ends->second, choice[1], missing)) {
      problems.push_back("circle " + choice + " does not carry " + name + " to " + missing);
    }
  } else if (kind == "poloprimka") {
    auto vertex = kAngleVertex.find(name);
    bool fits = vertex != kAngleVertex.end() && choice.size() == 4 && choice[1] == 'X';
    if (fits) {
      char v = choice[0], w = choice[3];
      fits = v == vertex->second && choice[2] == v && Adjacent(v, missing) &&
             triangle.find(v) != std::string::npos && triangle.find(w) != std::string::npos &&
             w != v && Adjacent(v, w);
    }
    if (!fits) problems.push_back("ray " + choice + " does not carry " + name + " to " + missing);
  } else {
    problems.push_back("locus kind \"" + kind + "\" unknown");
  }
}

}  // namespace

TaskProblems CheckQuadrilateralLine(int type, const TaskFields& fields) {
  TaskProblems problems;
  TaskFields f = Padded(fields, 17);
  int code = OneOf(f[0], QuadrilateralTaskCodes(type)) ? std::stoi(f[0]) : 0;
  if (code == 0) {
    problems.push_back("code " + f[0] + " not of type");
    return problems;
  }
  // Codes come in blocks of four per starting triangle: 01-16 by SUS, 17-32 by SSS.
  const bool sus = code <= 16;
  const std::string& triangle = kTriangles[static_cast<std::size_t>((code - 1) % 16 / 4)];
  ExpectField(problems, f, 1, triangle);
  ExpectField(problems, f, 8, sus ? "sus" : "sss");
  // The typed values of the starting triangle are compared by position with Items 3-5.
  static const std::map<std::string, std::vector<std::string>> kSus = {{"ABC", {"a", "b", "beta"}},
                                                                       {"BCD", {"b", "c", "gama"}},
                                                                       {"CDA", {"c", "d", "delta"}},
                                                                       {"DAB", {"d", "a", "alfa"}}};
  static const std::map<std::string, std::vector<std::string>> kSss = {{"ABC", {"a", "b", "e"}},
                                                                       {"BCD", {"b", "c", "f"}},
                                                                       {"CDA", {"c", "d", "e"}},
                                                                       {"DAB", {"d", "a", "f"}}};
  const std::vector<std::string>& items = (sus ? kSus : kSss).at(triangle);
  for (std::size_t i = 0; i < 3; ++i) ExpectField(problems, f, i + 2, items[i]);
  if (type == 11) {
    // The missing vertex lies on the parallel through its base partner: to AB when C or D is
    // missing, to CD when A or B is.
    char missing = MissingVertex(triangle);
    std::string parallel = (missing == 'C' || missing == 'D') ? "va" : "vc";
    ExpectField(problems, f, 9, parallel);
    ExpectField(problems, f, 11, "rovnobezka");
    // The list and the board compare a circle's or a ray's choice with this field too: anything
    // but the parallel would pass a locus the figure does not have.
    if (!f[12].empty() && f[12] != parallel) {
      problems.push_back("first locus choice " + f[12] + " is not the parallel " + parallel);
    }
  } else {
    CheckLocus(problems, triangle, f, 9);
    if (f[9] == f[13]) problems.push_back("the same element given twice");
  }
  CheckLocus(problems, triangle, f, 13);
  for (std::size_t i = 2; i <= 4; ++i) {
    if (f[i] == f[9] || f[i] == f[13]) problems.push_back(f[i] + " given twice");
  }
  return problems;
}

bool IsUndeterminedTrapezoidCode(const std::string& code) {
  return code == "07" || code == "15" || code == "23" || code == "31";
}

std::vector<std::string> QuadrilateralTaskCodes(int type) {
  std::vector<std::string> codes;
  if (type != 9 && type != 11) return codes;
  for (int code = 1; code <= 32; ++code) codes.push_back(workspace::TwoDigitCode(code));
  // Trapezoid codes whose parallel runs through the vertex of the given angle leave the fourth
  // vertex undetermined.
  if (type == 11) std::erase_if(codes, IsUndeterminedTrapezoidCode);
  return codes;
}

TaskProblems CheckQuadrilateralTaskLine(int type, const workspace::TaskLines& file,
                                        int lineNumber) {
  return CheckQuadrilateralLine(type, file[static_cast<std::size_t>(lineNumber - 1)]);
}

}  // namespace quadrilaterals
