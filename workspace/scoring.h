#pragma once
// How a checked example counts in the series totals.
#include <string>

namespace workspace {

// Every example is worth this many points.
inline constexpr int kExercisePoints = 10;

struct ExampleScore {
  int Good = 0;
  int Bad = 0;
};

// A finished example keeps 10 minus its penalty points (never below 0) and the rest count as
// bad; an unfinished one is 10 bad points. Good + Bad is always 10.
ExampleScore ScoreExample(bool finished, int penaltyPoints);

// The penalty text of code 300 (unfinished construction): "    -" Str(10 - penalty) and the
// Czech word for that many points; empty when no points are left.
std::string UnfinishedText(int penaltyPoints);

}  // namespace workspace
