#include "quadrilaterals/parallelogram/typed_values.h"

namespace parallelogram {
namespace {

// Sides AB, BC, CD, DA; angles at A, B, C, D; diagonals AC, BD; half diagonals AS/CS, BS/DS.
constexpr int kAB = 113, kBC = 114, kCD = 115, kDA = 116;
constexpr int kAngleA = 117, kAngleB = 118, kAngleC = 119, kAngleD = 120;
constexpr int kAC = 127, kBD = 128;
constexpr int kAS = 138, kBS = 139;

constexpr ValueCheck Whole(int given, int code) {
  return {given, code, false};
}
constexpr ValueCheck HalfDiagonal(int given, int code) {
  return {given, code, true};
}

struct Row {
  const char* theorem;
  const char* triangle;
  std::array<ValueCheck, 3> checks;
};

// The given values hold the elements in the order of the task line; the lines of each
// triangle name them so that these pairings hold. In a centre triangle GivenValue2 is the
// diagonal AC (e) and GivenValue3 the diagonal BD (f) under SSS; under SUS GivenValue1 is e
// and GivenValue2 f.
constexpr Row kRows[] = {
    {"sss", "ABC", {Whole(0, kAB), Whole(1, kBC), Whole(2, kAC)}},
    {"sss", "BCD", {Whole(1, kBC), Whole(0, kCD), Whole(2, kBD)}},
    {"sss", "CDA", {Whole(0, kCD), Whole(1, kDA), Whole(2, kAC)}},
    {"sss", "DAB", {Whole(1, kDA), Whole(0, kAB), Whole(2, kBD)}},
    {"sus", "ABC", {Whole(0, kAB), Whole(1, kBC), Whole(2, kAngleB)}},
    {"sus", "BCD", {Whole(1, kBC), Whole(0, kCD), Whole(2, kAngleC)}},
    {"sus", "CDA", {Whole(0, kCD), Whole(1, kDA), Whole(2, kAngleD)}},
    {"sus", "DAB", {Whole(1, kDA), Whole(0, kAB), Whole(2, kAngleA)}},
    {"sss", "ABS", {Whole(0, kAB), HalfDiagonal(2, kBS), HalfDiagonal(1, kAS)}},
    {"sss", "BCS", {Whole(0, kBC), HalfDiagonal(1, kAS), HalfDiagonal(2, kBS)}},
    {"sss", "CDS", {Whole(0, kCD), HalfDiagonal(2, kBS), HalfDiagonal(1, kAS)}},
    {"sss", "DAS", {Whole(0, kDA), HalfDiagonal(1, kAS), HalfDiagonal(2, kBS)}},
    {"sus", "ABS", {HalfDiagonal(0, kAS), HalfDiagonal(1, kBS), Whole(2, kAngleB)}},
    {"sus", "BCS", {HalfDiagonal(1, kBS), HalfDiagonal(0, kAS), Whole(2, kAngleC)}},
    {"sus", "CDS", {HalfDiagonal(0, kAS), HalfDiagonal(1, kBS), Whole(2, kAngleD)}},
    {"sus", "DAS", {HalfDiagonal(1, kBS), HalfDiagonal(0, kAS), Whole(2, kAngleA)}},
};

}  // namespace

std::optional<std::array<ValueCheck, 3>> TypedValueChecks(const std::string& theorem,
                                                          const std::string& triangle) {
  for (const Row& row : kRows) {
    if (theorem == row.theorem && triangle == row.triangle) return row.checks;
  }
  return std::nullopt;
}

float ExpectedValue(const ValueCheck& check, const std::array<float, 3>& given) {
  const float value = given[static_cast<std::size_t>(check.Given)];
  return check.Half ? value / 2 : value;
}

}  // namespace parallelogram
