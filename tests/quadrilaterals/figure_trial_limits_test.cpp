// The figure trial at its limits: the largest pan the arrows reach, the press margin at the
// board's edge, the half degree a ray's readout rounds away, and the order of the task's loci.
// The starting triangle PQR stands with P at (150, 210) and PQ running right, 8 pixels a
// centimetre; the board is 384 x 335.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "quadrilaterals/common/figure_trial.h"

namespace quadrilaterals {
void PrintTo(const PanOffset& pan, std::ostream* out) {
  *out << "(" << pan.X << ", " << pan.Y << ")";
}
}  // namespace quadrilaterals

namespace quadrilaterals_test {
namespace {

using quadrilaterals::CircleLocus;
using quadrilaterals::FigureTrial;
using quadrilaterals::FinishingPlan;
using quadrilaterals::Locus;
using quadrilaterals::PanOffset;
using quadrilaterals::ParallelLocus;
using quadrilaterals::RayLocus;
using quadrilaterals::TrialTriangle;

constexpr int kP = 0, kQ = 1, kR = 2;

struct Case {
  std::string Name;
  TrialTriangle Triangle;  // two sides and the angle between them unless ThreeSides
  Locus First, Second;
  bool LociMeet;
  std::optional<FinishingPlan> Plan;
};

// Two circles around P and Q that meet wherever Q lies: the circle around Q, drawn last, needs
// Q pressed at least 25 pixels inside the board, x < 359. With |PQ| = a centimetres Q stands at
// x = 150 + 8a.
Case CirclesAroundPAndQ(const std::string& name, double a, std::optional<FinishingPlan> plan) {
  return {name, {false, a, 10, 90}, CircleLocus(kP, a * 0.6), CircleLocus(kQ, a * 0.6), true, plan};
}

// Circles around P and R, R straight above Q at y = 210 - 8b: the circle around R, drawn last,
// needs R pressed more than 25 pixels below the board's top, y > 25.
Case CirclesAroundPAndR(const std::string& name, double b, std::optional<FinishingPlan> plan) {
  return {name, {false, 10, b, 90}, CircleLocus(kP, 20), CircleLocus(kR, 20), true, plan};
}

// The parallel to PQ through R, 80 pixels above P, and a circle around P of the radius given:
// they meet at x = 150 +- sqrt(r² - 80²) on R's row, and the completion finds the meeting only
// on the board, 3 pixels inside its edge (x < 381).
Case ParallelAndCircle(const std::string& name, double radiusCm, bool parallelLast,
                       std::optional<FinishingPlan> plan) {
  const Locus parallel = ParallelLocus(kR, kP, kQ);
  const Locus circle = CircleLocus(kP, radiusCm);
  return {name,
          {false, 10, 10, 90},
          parallelLast ? circle : parallel,
          parallelLast ? parallel : circle,
          true,
          plan};
}

// Rays at P and Q towards R whose angles to PQ sum to nearly 180 degrees.
Case NearlyParallelRays(const std::string& name, double atP, double atQ, bool meet) {
  return {name, {false, 10, 10, 90}, RayLocus(kP, kQ, kR, atP), RayLocus(kQ, kP, kR, atQ),
          meet, std::nullopt};
}

FinishingPlan PlanOf(int last, PanOffset other, PanOffset lastPan) {
  return {last, other, lastPan};
}

TEST(FigureTrialLimits, FinishesAFigureUpToEachLimitAndNoFurther) {
  const Case cases[] = {
      // The press margin: Q at x = 358 is pressed where it stands, at x = 359 after a pan.
      CirclesAroundPAndQ("Q a pixel inside the press margin", 26, PlanOf(1, {0, 0}, {0, 0})),
      CirclesAroundPAndQ("Q on the press margin", 26.125, PlanOf(1, {0, 0}, {-20, 0})),
      // The same at the top: R at y = 26 or on the margin at y = 25, the circle around R last.
      CirclesAroundPAndR("R a pixel inside the top margin", 23, PlanOf(1, {0, 0}, {0, 0})),
      CirclesAroundPAndR("R on the top margin", 23.125, PlanOf(1, {0, 0}, {0, 20})),
      // The largest pan: Q at x = 550 needs all 200 pixels of it; at x = 566 even they leave Q
      // beyond the margin, and the figure cannot be finished.
      CirclesAroundPAndQ("Q needs the largest pan", 50, PlanOf(1, {0, 0}, {-200, 0})),
      CirclesAroundPAndQ("Q beyond the largest pan", 52, std::nullopt),
      // The meeting of a parallel and a circle at x = 570.5 needs the whole pan; at x = 582.7 it
      // stays off the board.
      ParallelAndCircle("the meeting needs the largest pan", 53.5, true,
                        PlanOf(1, {0, 0}, {-200, 0})),
      ParallelAndCircle("the meeting beyond the largest pan", 55, true, std::nullopt),
      // The order of the task's loci: the second is drawn last when it can be; when only the
      // first can (P, the circle's centre, leaves the board at the pan the meeting needs), the
      // first.
      ParallelAndCircle("both orders finish", 20, true, PlanOf(1, {0, 0}, {0, 0})),
      ParallelAndCircle("only the first locus drawn last finishes", 53.5, false,
                        PlanOf(0, {0, 0}, {-200, 0})),
      // The readout rounds to whole degrees: rays whose angles sum to 179 degrees may be drawn
      // parallel, 178 degrees always meet (too far away to be finished).
      NearlyParallelRays("rays at 90 and 89 degrees", 90, 89, false),
      NearlyParallelRays("rays at 90 and 88 degrees", 90, 88, true),
  };
  for (const Case& c : cases) {
    const FigureTrial trial = quadrilaterals::TryFigure(c.Triangle, c.First, c.Second);
    EXPECT_EQ(trial.LociMeet, c.LociMeet) << c.Name;
    ASSERT_EQ(trial.Plan.has_value(), c.Plan.has_value()) << c.Name;
    if (!c.Plan) continue;
    EXPECT_EQ(trial.Plan->Last, c.Plan->Last) << c.Name;
    EXPECT_EQ(trial.Plan->OtherPan, c.Plan->OtherPan) << c.Name;
    EXPECT_EQ(trial.Plan->LastPan, c.Plan->LastPan) << c.Name;
  }
}

}  // namespace
}  // namespace quadrilaterals_test
