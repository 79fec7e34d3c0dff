/*
 * Draws the three random given values of a triangle task from its screen and task code. Each
 * first-screen code has its own branch of draws. Second-screen codes are looked up in a table of
 * groups, each holding three (low, count) ranges and a joint condition. Where a condition must
 * hold, all three values are drawn again until it does, so a returned triple always meets it. A
 * code neither screen knows yields no value.
 */
#include "triangles/given_values.h"

#include <functional>
#include <map>

#include "platform/numeric.h"
#include "platform/random.h"

namespace triangles {
namespace {

using Values = std::array<int, 3>;

// A whole number from low to low + count - 1, each equally likely.
int Draw(int low, int count) {
  // Draw(10, 15) gives 10 to 24: the product stays below count while Rnd stays below 1, and its
  // whole part is added to low.
  return low + platform::Int(platform::Rnd() * static_cast<float>(count));
}

// The second angle of a side-angle-side-angle task: narrower after a wide first angle, so that
// the two always sum to less than 180.
int SecondAngle(int firstAngle) {
  // The first angle comes from Draw(20, 70), so it is 20 to 89. Above 60 the second is 20 to 44,
  // otherwise 20 to 64, so the largest sums are 89 + 44 = 133 and 60 + 64 = 124.
  return firstAngle > 60 ? Draw(20, 25) : Draw(20, 45);
}

std::optional<Values> FirstScreenValues(const std::string& code) {
  if (code == "1") {
    for (;;) {
      const int a = Draw(10, 15), b = Draw(10, 15), c = Draw(10, 10);
      // The strict inequalities reject degenerate and impossible triples: a = 24, b = 10, c = 10
      // fails 24 < 20, and all three are drawn again.
      if (a < b + c && b < a + c && c < a + b) return Values{a, b, c};
    }
  }
  if (code == "2") {
    // Two sides and an angle of 20 to 159 need no check and are drawn only once. The braced list
    // is evaluated left to right, so the order of the draws is fixed.
    const int angle = Draw(20, 140), b = Draw(10, 20);
    return Values{angle, b, Draw(10, 20)};
  }
  if (code == "3") {
    const int a = Draw(10, 20), angle = Draw(20, 140);
    return Values{a, angle, Draw(10, 20)};
  }
  if (code == "4") {
    const int a = Draw(10, 20), b = Draw(10, 20);
    return Values{a, b, Draw(20, 140)};
  }
  if (code == "5") {
    const int side = Draw(10, 20), beta = Draw(20, 70);
    return Values{side, beta, SecondAngle(beta)};
  }
  if (code == "6") {
    const int alpha = Draw(20, 70), side = Draw(10, 20);
    return Values{alpha, side, SecondAngle(alpha)};
  }
  if (code == "7") {
    const int alpha = Draw(20, 70), beta = SecondAngle(alpha);
    return Values{alpha, beta, Draw(10, 20)};
  }
  return std::nullopt;
}

// One group of second-screen codes: ranges (low, count) of the three values and the condition
// they must meet together.
struct Group {
  std::array<std::array<int, 2>, 3> ranges;
  // Takes doubles so that x / 2 keeps its half for odd values.
  std::function<bool(double x, double y, double z)> accepted;
};

const std::map<std::string, const Group*>& SecondScreenGroups() {
  static const Group kHeightOrMedianAndAngle{{{{10, 15}, {10, 10}, {20, 100}}},
                                             [](double, double, double) { return true; }};
  static const Group kMedianOnFirstSide{
      {{{10, 15}, {10, 15}, {10, 15}}},
      [](double x, double y, double z) { return z > x / 2 && z < y + x / 2 && y < z + x / 2; }};
  static const Group kMedianOnSecondSide{
      {{{10, 15}, {10, 15}, {10, 15}}},
      [](double x, double y, double z) { return z > y / 2 && z < x + y / 2 && x < z + y / 2; }};
  static const Group kMedianAndAngle{{{{10, 15}, {10, 10}, {20, 105}}},
                                     [](double x, double y, double) { return y > x / 2 + 4; }};
  static const Group kHeightBelowSecond{{{{10, 20}, {10, 20}, {10, 20}}},
                                        [](double, double y, double z) { return y > z; }};
  static const Group kHeightBelowFirst{{{{10, 20}, {10, 20}, {10, 20}}},
                                       [](double x, double, double z) { return x > z; }};
  // y is 10 to 24, so y = 10 needs a z of at least 15.
  static const Group kHeightAndMedian{{{{10, 20}, {10, 15}, {10, 15}}},
                                      [](double, double y, double z) { return z > y + 4; }};
  static const std::map<std::string, const Group*> groups = {
      {"01", &kHeightOrMedianAndAngle}, {"02", &kHeightOrMedianAndAngle},
      {"03", &kHeightOrMedianAndAngle}, {"04", &kHeightOrMedianAndAngle},
      {"05", &kHeightOrMedianAndAngle}, {"06", &kHeightOrMedianAndAngle},
      {"07", &kMedianOnFirstSide},      {"08", &kMedianOnFirstSide},
      {"10", &kMedianOnFirstSide},      {"09", &kMedianOnSecondSide},
      {"11", &kMedianOnSecondSide},     {"12", &kMedianOnSecondSide},
      {"13", &kMedianAndAngle},         {"14", &kMedianAndAngle},
      {"15", &kMedianAndAngle},         {"16", &kMedianAndAngle},
      {"17", &kMedianAndAngle},         {"18", &kMedianAndAngle},
      {"19", &kHeightBelowSecond},      {"21", &kHeightBelowSecond},
      {"23", &kHeightBelowSecond},      {"20", &kHeightBelowFirst},
      {"22", &kHeightBelowFirst},       {"24", &kHeightBelowFirst},
      {"25", &kHeightAndMedian},        {"26", &kHeightAndMedian},
      {"27", &kHeightAndMedian},
  };
  return groups;
}

std::optional<Values> SecondScreenValues(const std::string& code) {
  const auto found = SecondScreenGroups().find(code);
  if (found == SecondScreenGroups().end()) return std::nullopt;
  const Group& group = *found->second;
  for (;;) {
    Values v{};
    for (std::size_t i = 0; i < 3; ++i) v[i] = Draw(group.ranges[i][0], group.ranges[i][1]);
    if (group.accepted(v[0], v[1], v[2])) return v;
  }
}

}  // namespace

std::optional<std::array<int, 3>> DrawGivenValues(TriangleScreen screen, const std::string& code) {
  return screen == TriangleScreen::First ? FirstScreenValues(code) : SecondScreenValues(code);
}

}  // namespace triangles
