/*
 * Classifies the two-digit parallelogram task codes, maps each to the numbers of its three given
 * elements, and draws random given values for a code. Every function first turns the code into a
 * number with CodeNumber; any code that is not exactly two digits becomes 0, which lies outside
 * every range, so GroupOf gives None and the optional-returning functions give nullopt.
 * DrawGivenValues chooses, by code range, a generator for the third value (a length, an acute
 * angle or an obtuse angle) and a validity rule. DrawUntil then redraws all three values until
 * that rule accepts them.
 */
#include "quadrilaterals/parallelogram/task_catalogue.h"

#include <cctype>
#include <functional>

#include "kernel/intersections.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace parallelogram {
namespace {

// FourthVertexRule multiplies drawn lengths by this to place points on the board.
constexpr int kUnit = 8;  // board pixels per unit of length

int CodeNumber(const std::string& taskCode) {
  // Inputs such as "7", "123" or "a1" give 0, so callers reject them by range.
  if (taskCode.size() != 2 || !std::isdigit(static_cast<unsigned char>(taskCode[0])) ||
      !std::isdigit(static_cast<unsigned char>(taskCode[1]))) {
    return 0;
  }
  return std::stoi(taskCode);
}

int Length() {
  return platform::Int(12.0f * platform::Rnd() + 10.0f);
}
int AcuteAngle() {
  return platform::Int(67.0f * platform::Rnd() + 22.0f);
}
int ObtuseAngle() {
  return platform::Int(70.0f * platform::Rnd() + 91.0f);
}

// There is no retry limit, so a rule that can never hold never returns. All three values are
// redrawn on each attempt, and the first two are always lengths.
std::array<int, 3> DrawUntil(const std::function<int()>& third,
                             const std::function<bool(const std::array<int, 3>&)>& rule) {
  while (true) {
    std::array<int, 3> v{};
    v[0] = Length();
    v[1] = Length();
    v[2] = third();
    if (rule(v)) return v;
  }
}

bool Even(int v) {
  return v % 2 == 0;
}

}  // namespace

TaskGroup GroupOf(const std::string& taskCode) {
  const int n = CodeNumber(taskCode);
  // These ranges agree with those in DrawGivenValues: sides, diagonal and angle codes are vertex
  // tasks, while half-diagonal and diagonal-angle codes are centre tasks.
  if ((n >= 1 && n <= 16) || (n >= 25 && n <= 56)) return TaskGroup::Vertex;
  if ((n >= 17 && n <= 24) || (n >= 57 && n <= 60)) return TaskGroup::Centre;
  return TaskGroup::None;
}

bool OneOf(const std::string& name, const char* const (&names)[4]) {
  for (const char* n : names) {
    if (name == n) return true;
  }
  return false;
}

std::string Letter(const std::string& name, std::size_t k) {
  return k < name.size() ? name.substr(k, 1) : std::string();
}

std::optional<std::array<int, 3>> GivenElementsOf(const std::string& taskCode) {
  // One row per pair of codes with the same givens: the base code, its partner and the flags.
  struct Pair {
    int base, partner;
    std::array<int, 3> flags;
  };
  static constexpr Pair kPairs[] = {
      {1, 5, {1, 2, 5}},    {2, 6, {2, 3, 5}},    {3, 7, {3, 4, 5}},   {4, 8, {1, 4, 5}},
      {9, 13, {1, 2, 6}},   {10, 14, {2, 3, 6}},  {11, 15, {3, 4, 6}}, {12, 16, {1, 4, 6}},
      {17, 19, {1, 5, 6}},  {18, 20, {3, 5, 6}},  {21, 23, {2, 5, 6}}, {22, 24, {4, 5, 6}},
      {25, 33, {1, 2, 7}},  {26, 34, {1, 2, 9}},  {27, 35, {2, 3, 7}}, {28, 36, {2, 3, 9}},
      {29, 37, {3, 4, 7}},  {30, 38, {3, 4, 9}},  {31, 39, {1, 4, 7}}, {32, 40, {1, 4, 9}},
      {41, 49, {1, 2, 8}},  {42, 50, {1, 2, 10}}, {43, 51, {2, 3, 8}}, {44, 52, {2, 3, 10}},
      {45, 53, {3, 4, 8}},  {46, 54, {3, 4, 10}}, {47, 55, {1, 4, 8}}, {48, 56, {1, 4, 10}},
      {57, 59, {5, 6, 11}}, {58, 60, {5, 6, 12}},
  };
  const int n = CodeNumber(taskCode);
  for (const Pair& p : kPairs) {
    // A code matches as either member of its pair, so "05" yields {1, 2, 5}, the same as "01".
    if (n == p.base || n == p.partner) return p.flags;
  }
  return std::nullopt;
}

bool TriangleRule(const std::array<int, 3>& v) {
  // The inequalities are strict, so a flat triangle is rejected; for 10, 11, 21 the test 21 < 21
  // fails.
  return v[2] < v[0] + v[1] && v[1] < v[0] + v[2] && v[0] < v[1] + v[2];
}

bool FourthVertexRule(const std::array<int, 3>& v, const platform::Surface& board) {
  const kernel::BoardPoint a{150, 300};
  const kernel::BoardPoint b{150 + kUnit * v[0], 300};
  kernel::BoardPoint p;
  kernel::BoardPoint q;
  // A sits at (150, 300) and B lies v[0] units to its right; the circles have radius v[2] units
  // around A and v[1] units around B.
  kernel::IntersectCircles(board, a, static_cast<float>(kUnit * v[2]), b,
                           static_cast<float>(kUnit * v[1]), p, q);
  // When the circles do not meet, the values cannot form the figure.
  if (p == kernel::NoPoint) return false;
  // The fourth vertex is B moved by p minus A. For v[0] = 12, B.x is 246, and with p.X = 200 we
  // get x = 296, which must lie more than 15 px inside the board's width.
  const int x = b.X + (p.X - a.X);
  return 15 < x && x < board.Width() - 15;
}

bool HalfDiagonalRule(const std::array<int, 3>& v) {
  // The side must be shorter than the sum of the half diagonals, and both diagonals must be even
  // so that their halves are whole; {10, 12, 14} passes because 10 < 13.
  return static_cast<float>(v[0]) < v[1] / 2.0f + v[2] / 2.0f && Even(v[1]) && Even(v[2]);
}

bool EvenDiagonalsRule(const std::array<int, 3>& v) {
  // The first diagonal must be strictly longer than the second.
  return v[0] > v[1] && Even(v[0]) && Even(v[1]);
}

std::optional<std::array<int, 3>> DrawGivenValues(const std::string& taskCode,
                                                  const platform::Surface& board) {
  const int n = CodeNumber(taskCode);
  if (n >= 1 && n <= 8) return DrawUntil(Length, TriangleRule);
  if (n >= 9 && n <= 16) {
    // The lambda captures board by reference, which holds only while this call runs.
    return DrawUntil(Length, [&board](const auto& v) { return FourthVertexRule(v, board); });
  }
  if (n >= 17 && n <= 24) return DrawUntil(Length, HalfDiagonalRule);
  // The angle codes below accept any draw.
  const auto always = [](const std::array<int, 3>&) { return true; };
  if (n >= 25 && n <= 40) return DrawUntil(AcuteAngle, always);
  if (n >= 41 && n <= 56) return DrawUntil(ObtuseAngle, always);
  if (n == 57 || n == 59) return DrawUntil(ObtuseAngle, EvenDiagonalsRule);
  if (n == 58 || n == 60) return DrawUntil(AcuteAngle, EvenDiagonalsRule);
  return std::nullopt;
}

}  // namespace parallelogram
