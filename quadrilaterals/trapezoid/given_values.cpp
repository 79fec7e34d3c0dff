// The trapezoid's eight generator shapes; value 4 is the height between the bases.
#include "quadrilaterals/trapezoid/given_values.h"
#include "quadrilaterals/common/random_values.h"
#include "quadrilaterals/common/task_codes.h"

namespace quadrilaterals {

namespace {

bool Triangle(float p, float q, float r) {
  return p < q + r && q < p + r && r < p + q;
}

// Shapes A to D: two sides and the angle between them; s is the side whose sine gives the height.
GivenValues SidesAndAngle(int variant, bool heightFromSecond) {
  while (true) {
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
        break;
      }
      case 2: {
        const float d = CosineRule(g[0], g[1], g[2]);
        const double phi = ArcCosDegrees((g[0] * g[0] + d * d - g[1] * g[1]) / (2.0 * g[0] * d));
        g[4] = RandomWhole(100, phi + 10);
        if (Defined(phi) && 140 < g[4] && g[4] < 180) return g;
        break;
      }
      default:
        g[4] = RandomWhole(20, 5);
        // The circle of this length must reach the parallel, which lies the height away.
        if (g[4] > (heightFromSecond ? g[0] : g[1]) && g[4] > g[3]) return g;
        break;
    }
  }
}

// Shapes E to H: three sides, the third a diagonal.
GivenValues ThreeSides(int variant, bool heightFromSecond) {
  while (true) {
    GivenValues g{};
    g[0] = RandomWhole(15, 5);
    g[1] = RandomWhole(15, 5);
    g[2] = RandomWhole(15, 5);
    const double psi =
        ArcCosDegrees((g[0] * g[0] + g[1] * g[1] - g[2] * g[2]) / (2.0 * g[0] * g[1]));
    const float s = heightFromSecond ? g[1] : g[0];
    g[3] = static_cast<float>(FiveDecimals(s * SinDegrees(psi)));
    const bool triangle = Triangle(g[0], g[1], g[2]) && Defined(psi);
    switch (variant) {
      case 0:
        g[4] = RandomWhole(15, 5);
        // The circle of this length must reach the parallel, which lies the height away.
        if (triangle && g[4] > g[3]) return g;
        break;
      case 1:
        g[4] = RandomWhole(20, 5);
        if (triangle && g[3] < g[4] && g[4] < g[2]) return g;
        break;
      case 2: {
        const double phi =
            ArcCosDegrees((g[0] * g[0] + g[2] * g[2] - g[1] * g[1]) / (2.0 * g[0] * g[2]));
        g[4] = RandomWhole(100, phi + 10);
        if (triangle && Defined(phi) && g[4] < 140) return g;
        break;
      }
      default:
        g[4] = RandomWhole(20, 5);
        if (triangle && g[4] > (heightFromSecond ? g[0] : g[1]) && g[4] > g[3]) return g;
        break;
    }
  }
}

}  // namespace

std::optional<GivenValues> TrapezoidGivenValues(const std::string& code) {
  const auto parsed = ParseTaskCode(code);
  if (!parsed) return std::nullopt;
  const bool heightFromSecond = parsed->Turn() % 2 == 0;
  return parsed->SecondHalf() ? ThreeSides(parsed->Variant(), heightFromSecond)
                              : SidesAndAngle(parsed->Variant(), heightFromSecond);
}

}  // namespace quadrilaterals
