#include "workspace/scoring.h"

#include <algorithm>

#include "platform/numeric.h"

namespace workspace {

namespace {

const char* PointsWord(int points) {
  if (points == 1) return " bod";
  if (points >= 2 && points <= 4) return " body";
  return " bodů";
}

}  // namespace

ExampleScore ScoreExample(bool finished, int penaltyPoints) {
  if (!finished) return {0, kExercisePoints};
  const int bad = std::clamp(penaltyPoints, 0, kExercisePoints);
  return {kExercisePoints - bad, bad};
}

std::string UnfinishedText(int penaltyPoints) {
  if (penaltyPoints >= kExercisePoints) return "";
  const int left = kExercisePoints - penaltyPoints;
  return "    -" + platform::Str(left) + PointsWord(left);
}

}  // namespace workspace
