#pragma once
// What a wrong step costs: the points of every error code that an exercise screen charges, and
// the text that tells them after the message in the wrong-steps list.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct PenaltyRow {
  std::int16_t Code = 0;
  std::int16_t Points = 0;
};

// Every code that the exercise screens charge, with its points, in the order of the codes. Each
// of them needs its message in Errors.dat.
const std::vector<PenaltyRow>& PenaltyTable();

// The points of a wrong step of `code`; 0 for a code that no screen charges.
std::int16_t PointsOf(std::int16_t code);

// The word after a number of points: " bod", " body" (2 to 4), " bodů".
const char* PointsWord(int points);

// How the points follow the message: "  -3 body" as a rule, " - 3 body" on the general
// quadrilateral's perpendicular and parallel, and "  - 3 body" (the number in its classic form,
// a blank for its sign) in the parallelogram's count of wrong steps.
enum class PointsForm { Usual, Spaced, Classic };
std::string PointsText(int points, PointsForm form = PointsForm::Usual);

}  // namespace shell
