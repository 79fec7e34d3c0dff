// The trapezoid's eight generator shapes; value 4 is the height between the bases.
#include "quadrilaterals/trapezoid/given_values.h"

#include "quadrilaterals/common/figure_trial.h"
#include "quadrilaterals/common/random_values.h"
#include "quadrilaterals/common/task_codes.h"

namespace quadrilaterals {

namespace {

constexpr int kP = 0, kQ = 1, kR = 2;

bool Triangle(float p, float q, float r) {
  return p < q + r && q < p + r && r < p + q;
}

// Shapes A to D: two sides and the angle between them; s is the side whose sine gives the height.
std::optional<GivenValues> SidesAndAngle(int variant, bool heightFromSecond) {
  GivenValues g{};
  g[0] = RandomWhole(15, 5);
  g[1] = RandomWhole(15, 5);
  g[2] = RandomWhole(136, 22);
  const float s = heightFromSecond ? g[1] : g[0];
  g[3] = static_cast<float>(FiveDecimals(s * SinDegrees(g[2])));
  switch (variant) {
    case 0:
      g[4] = RandomWhole(10, g[3] + 5);
      return g;
    case 1: {
      const float d = CosineRule(g[0], g[1], g[2]);
      g[4] = RandomWhole(10, g[3] + 5);
      if (g[3] < g[4] && g[4] < d) return g;
      return std::nullopt;
    }
    case 2: {
      const float d = CosineRule(g[0], g[1], g[2]);
      const double phi = ArcCosDegrees((g[0] * g[0] + d * d - g[1] * g[1]) / (2.0 * g[0] * d));
      g[4] = RandomWhole(100, phi + 10);
      if (Defined(phi) && 140 < g[4] && g[4] < 180) return g;
      return std::nullopt;
    }
    default:
      g[4] = RandomWhole(20, 5);
      if (g[4] > (heightFromSecond ? g[0] : g[1])) return g;
      return std::nullopt;
  }
}

// Shapes E to H: three sides, the third a diagonal.
std::optional<GivenValues> ThreeSides(int variant, bool heightFromSecond) {
  GivenValues g{};
  g[0] = RandomWhole(15, 5);
  g[1] = RandomWhole(15, 5);
  g[2] = RandomWhole(15, 5);
  const double psi = ArcCosDegrees((g[0] * g[0] + g[1] * g[1] - g[2] * g[2]) / (2.0 * g[0] * g[1]));
  const float s = heightFromSecond ? g[1] : g[0];
  g[3] = static_cast<float>(FiveDecimals(s * SinDegrees(psi)));
  const bool triangle = Triangle(g[0], g[1], g[2]) && Defined(psi);
  switch (variant) {
    case 0:
      g[4] = RandomWhole(15, 5);
      if (triangle) return g;
      return std::nullopt;
    case 1:
      g[4] = RandomWhole(20, 5);
      if (triangle && g[3] < g[4] && g[4] < g[2]) return g;
      return std::nullopt;
    case 2: {
      const double phi =
          ArcCosDegrees((g[0] * g[0] + g[2] * g[2] - g[1] * g[1]) / (2.0 * g[0] * g[2]));
      g[4] = RandomWhole(100, phi + 10);
      if (triangle && Defined(phi) && g[4] < 140) return g;
      return std::nullopt;
    }
    default:
      g[4] = RandomWhole(20, 5);
      if (triangle && g[4] > (heightFromSecond ? g[0] : g[1])) return g;
      return std::nullopt;
  }
}

// The fourth vertex of the starting triangle PQR lies on the parallel to a base through the
// triangle's vertex off that base (to PQ through R when the height comes from value 2, to QR
// through P otherwise) and on the locus of value 5: a circle around R (shapes A, E), around P
// (B, F) or around Q (D, H), or the ray at P (C, G).
FigureTrial Trial(int variant, bool heightFromSecond, bool threeSides, const GivenValues& g) {
  const Locus parallel = heightFromSecond ? ParallelLocus(kR, kP, kQ) : ParallelLocus(kP, kQ, kR);
  static constexpr int kCentres[] = {kR, kP, -1, kQ};
  const Locus second =
      variant == 2 ? RayLocus(kP, kQ, kR, g[4]) : CircleLocus(kCentres[variant], g[4]);
  return TryFigure({threeSides, g[0], g[1], g[2]}, parallel, second);
}

// Codes 4 apart differ in the side whose sine gives the height: value 2 in turns 0 and 2.
bool HeightFromSecond(const TaskCode& code) {
  return code.Turn() % 2 == 0;
}

}  // namespace

std::optional<GivenValues> DrawTrapezoidValues(const std::string& code) {
  const auto parsed = ParseTaskCode(code);
  if (!parsed) return std::nullopt;
  const bool fromSecond = HeightFromSecond(*parsed);
  return parsed->SecondHalf() ? ThreeSides(parsed->Variant(), fromSecond)
                              : SidesAndAngle(parsed->Variant(), fromSecond);
}

FigureTrial TrapezoidTrial(const std::string& code, const GivenValues& g) {
  const auto parsed = ParseTaskCode(code);
  if (!parsed) return {};
  return Trial(parsed->Variant(), HeightFromSecond(*parsed), parsed->SecondHalf(), g);
}

std::optional<GivenValues> TrapezoidGivenValues(const std::string& code) {
  if (!ParseTaskCode(code)) return std::nullopt;
  return DrawUntilStanding(
      [&] { return DrawTrapezoidValues(code); },
      [&](const GivenValues& g) { return TrapezoidTrial(code, g).Plan.has_value(); });
}

}  // namespace quadrilaterals
