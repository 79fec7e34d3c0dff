// The general quadrilateral's eight generator classes.
#include "quadrilaterals/general/given_values.h"

#include "quadrilaterals/common/figure_trial.h"
#include "quadrilaterals/common/random_values.h"
#include "quadrilaterals/common/task_codes.h"

namespace quadrilaterals {

namespace {

constexpr int kP = 0, kQ = 1, kR = 2;

bool Triangle(float p, float q, float r) {
  return p < q + r && q < p + r && r < p + q;
}

// Classes 1 to 4: two sides and the angle between them, then the fourth vertex.
std::optional<GivenValues> SidesAndAngle(int variant) {
  GivenValues g{};
  g[0] = RandomWhole(15, 5);
  g[1] = RandomWhole(15, 5);
  g[2] = RandomWhole(136, 22);
  const float d = CosineRule(g[0], g[1], g[2]);
  if (variant == 0) {
    g[3] = RandomWhole(15, 5);
    g[4] = RandomWhole(15, 5);
    if (d < g[3] + g[4] && d + g[3] > g[4] && d + g[4] > g[3]) return g;
    return std::nullopt;
  }
  if (variant == 1 || variant == 2) {
    g[3] = RandomWhole(15, 10);
    const float near = variant == 1 ? g[0] : g[1];
    const float far = variant == 1 ? g[1] : g[0];
    const double phi = ArcCosDegrees((near * near + d * d - far * far) / (2.0 * near * d));
    g[4] = RandomWhole(variant == 1 ? 25 : 20, phi + 10);
    if (Defined(phi)) return g;
    return std::nullopt;
  }
  const double phi1 = ArcCosDegrees((g[0] * g[0] + d * d - g[1] * g[1]) / (2.0 * g[0] * d));
  const double phi2 = ArcCosDegrees((g[1] * g[1] + d * d - g[0] * g[0]) / (2.0 * g[1] * d));
  g[3] = RandomWhole(30, phi1 + 10);
  g[4] = RandomWhole(30, phi2 + 10);
  if (Defined(phi1) && Defined(phi2) && g[2] + g[3] + g[4] < 358) return g;
  return std::nullopt;
}

// Classes 5 to 8: three sides (the third a diagonal), then the fourth vertex.
std::optional<GivenValues> ThreeSides(int variant) {
  GivenValues g{};
  g[0] = RandomWhole(15, 5);
  g[1] = RandomWhole(15, 5);
  g[2] = RandomWhole(15, 5);
  if (variant == 0) {
    g[3] = RandomWhole(15, 5);
    g[4] = RandomWhole(15, 5);
    if (Triangle(g[0], g[1], g[2]) && g[2] < g[3] + g[4] && g[2] + g[3] > g[4] &&
        g[2] + g[4] > g[3]) {
      return g;
    }
    return std::nullopt;
  }
  if (variant == 1 || variant == 2) {
    g[3] = RandomWhole(15, 10);
    const float near = variant == 1 ? g[0] : g[1];
    const float far = variant == 1 ? g[1] : g[0];
    const double phi = ArcCosDegrees((near * near + g[2] * g[2] - far * far) / (2.0 * near * g[2]));
    g[4] = RandomWhole(variant == 1 ? 25 : 20, phi + 10);
    if (Triangle(g[0], g[1], g[2]) && Defined(phi)) return g;
    return std::nullopt;
  }
  const double phi1 =
      ArcCosDegrees((g[0] * g[0] + g[2] * g[2] - g[1] * g[1]) / (2.0 * g[0] * g[2]));
  const double phi2 =
      ArcCosDegrees((g[1] * g[1] + g[2] * g[2] - g[0] * g[0]) / (2.0 * g[1] * g[2]));
  g[3] = RandomWhole(35, phi1 + 10);
  g[4] = RandomWhole(35, phi2 + 10);
  if (Triangle(g[0], g[1], g[2]) && Defined(phi1) && Defined(phi2) && g[3] + g[4] < 250) return g;
  return std::nullopt;
}

// How the fourth vertex of the starting triangle PQR is found: value 4 and value 5 are a side to R
// and a side to P (class 1), a side to R and the angle at P (2), a side to P and the angle at R
// (3), or the angles at P and R (4).
FigureTrial Trial(int variant, bool threeSides, const GivenValues& g) {
  const TrialTriangle triangle{threeSides, g[0], g[1], g[2]};
  switch (variant) {
    case 0:
      return TryFigure(triangle, CircleLocus(kR, g[3]), CircleLocus(kP, g[4]));
    case 1:
      return TryFigure(triangle, CircleLocus(kR, g[3]), RayLocus(kP, kQ, kR, g[4]));
    case 2:
      return TryFigure(triangle, CircleLocus(kP, g[3]), RayLocus(kR, kQ, kP, g[4]));
    default:
      return TryFigure(triangle, RayLocus(kP, kQ, kR, g[3]), RayLocus(kR, kQ, kP, g[4]));
  }
}

}  // namespace

FigureTrial GeneralTrial(const std::string& code, const GivenValues& g) {
  const auto parsed = ParseTaskCode(code);
  if (!parsed) return {};
  return Trial(parsed->Variant(), parsed->SecondHalf(), g);
}

std::optional<GivenValues> DrawGeneralValues(const std::string& code) {
  const auto parsed = ParseTaskCode(code);
  if (!parsed) return std::nullopt;
  return parsed->SecondHalf() ? ThreeSides(parsed->Variant()) : SidesAndAngle(parsed->Variant());
}

std::optional<GivenValues> GeneralGivenValues(const std::string& code) {
  if (!ParseTaskCode(code)) return std::nullopt;
  return DrawUntilStanding(
      [&] { return DrawGeneralValues(code); },
      [&](const GivenValues& g) { return GeneralTrial(code, g).Plan.has_value(); });
}

}  // namespace quadrilaterals
