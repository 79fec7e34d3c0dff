/*
 * Turns a two-character task code into a number from 1 to 9 and gives each number its statement
 * and givens texts, the start tool faces and two flag sets. SketchFlags lists the flags of every
 * element in that code's sketch, and RequiredFlags lists the subset the check needs marked. Clamp
 * folds any number outside 1 to 9 to 0, so lookups fall back to the empty texts or empty sets
 * instead of indexing out of range.
 */
#include "circles/tasks/task_code.h"

#include "circles/dialogue/faces.h"

namespace circles {

namespace {

// Index i holds the texts of code i; entry 0 is empty for code 0.
const std::array<TaskTexts, 10> kTexts = {{
    {"", ""},
    {"Sestroj tečny ke kružnici k, rovnoběžné s přímkou a:", "kružnice k, přímka a"},
    {"Sestroj tečny ke kružnici k, kolmé k přímce a:", "kružnice k, přímka a"},
    {"Sestroj tečny ke kružnici k, procházející bodem A:", "kružnice k, úsečka SA"},
    {"Sestroj kružnici k s nejmenším průměrem, procházející bodem A a dotýkající se přímky a:",
     "bod A, přímka a"},
    {"Sestroj kružnici k, procházející body A a B, její střed je na přímce a:",
     "úsečka AB, přímka a"},
    {"Sestroj kružnici k, procházející bodem A, dotýkající se přímky a v bodě B:",
     "úsečka AB, přímka a"},
    {"Sestroj kružnici k, procházející bodem A, rovnoběžné přímky a,b jsou její tečny:",
     "bod A, přímka a, přímka b"},
    {"Sestroj kružnici k se středem na přímce b, procházející bodem A, přímka a je tečna:",
     "bod A, přímka a, přímka b"},
    {"Sestroj kružnici, procházející bodem A, dotýkající se obou soustředných kružnic k1, k2:",
     "bod A, kružnice k1, kružnice k2"},
}};

// Anything outside 1 to 9 becomes 0, so the arrays and switches below see only their own cases.
int Clamp(int code) {
  return code >= 1 && code <= 9 ? code : 0;
}

}  // namespace

int TaskCodeNumber(const std::string& taskCode) {
  // Only a leading '0' followed by a digit from 1 to 9 counts: "07" gives 7, while "7", "00", "10"
  // and "0a" give 0.
  if (taskCode.size() != 2 || taskCode[0] != '0' || taskCode[1] < '1' || taskCode[1] > '9') {
    return 0;
  }
  return taskCode[1] - '0';
}

const TaskTexts& TextsOf(int code) {
  return kTexts[static_cast<std::size_t>(Clamp(code))];
}

const std::array<int, 4>& StartToolPictures(int code) {
  // No clamp is needed here; any code other than 3, 5, 6 and 9, 0 included, gets face::kUsual.
  switch (code) {
    case 3:
      return face::kWithMidpoint;
    case 5:
    case 6:
      return face::kWithAxis;
    case 9:
      return face::kLineFirst;
    default:
      return face::kUsual;
  }
}

const std::vector<int>& SketchFlags(int code) {
  static const std::vector<int> kNone;
  static const std::vector<int> kTangents = {1, 5, 6, 7};
  static const std::vector<int> kPointAndLine = {1, 5, 8};
  static const std::vector<int> kSegmentAndLine = {1, 5, 9};
  static const std::vector<int> kTwoLines = {1, 5, 6, 8};
  static const std::vector<int> kConcentric = {1, 2, 3, 4, 8};
  // Each set matches the flags of SketchOf(code)'s elements, so code 9's sketch with flags 8, 1,
  // 2, 3 and 4 gives kConcentric. Only 9 reaches the default case, because Clamp has already
  // folded every other code to 0.
  switch (Clamp(code)) {
    case 0:
      return kNone;
    case 1:
    case 2:
    case 3:
      return kTangents;
    case 4:
      return kPointAndLine;
    case 5:
    case 6:
      return kSegmentAndLine;
    case 7:
    case 8:
      return kTwoLines;
    default:
      return kConcentric;
  }
}

const std::vector<int>& RequiredFlags(int code) {
  static const std::vector<int> kNone;
  static const std::vector<int> kCircleAndLine = {1, 5};
  static const std::vector<int> kLineAndPoint = {5, 8};
  static const std::vector<int> kLineAndSegment = {5, 9};
  static const std::vector<int> kLinesAndPoint = {5, 6, 8};
  static const std::vector<int> kCirclesAndPoint = {1, 2, 8};
  // Each set is a subset of SketchFlags: codes 1 to 3 leave out the tangents 6 and 7, and code 9
  // leaves out the solution circles 3 and 4.
  switch (Clamp(code)) {
    case 0:
      return kNone;
    case 1:
    case 2:
    case 3:
      return kCircleAndLine;
    case 4:
      return kLineAndPoint;
    case 5:
    case 6:
      return kLineAndSegment;
    case 7:
    case 8:
      return kLinesAndPoint;
    default:
      return kCirclesAndPoint;
  }
}

}  // namespace circles
