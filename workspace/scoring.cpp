/*
 * Turns a checked example's penalty points into good and bad points out of kExercisePoints, and
 * builds the penalty text for an unfinished construction.
 */
#include "workspace/scoring.h"

#include <algorithm>

#include "platform/numeric.h"
#include "shell/penalty_points.h"

namespace workspace {

ExampleScore ScoreExample(bool finished, int penaltyPoints) {
  if (!finished) return {0, kExercisePoints};
  // A penalty of 13 clamps to 10, giving {0, 10}, and a penalty of 4 gives {6, 4}.
  const int bad = std::clamp(penaltyPoints, 0, kExercisePoints);
  return {kExercisePoints - bad, bad};
}

std::string UnfinishedText(int penaltyPoints) {
  if (penaltyPoints >= kExercisePoints) return "";
  const int left = kExercisePoints - penaltyPoints;
  return "    -" + platform::Str(left) + shell::PointsWord(left);
}

}  // namespace workspace
