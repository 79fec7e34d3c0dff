#pragma once
// The arithmetic of the given-value generators, in degrees.
#include <array>
#include <optional>

namespace quadrilaterals {

// Int(Rnd * scale + offset): a whole number from offset up to below offset + scale.
float RandomWhole(double scale, double offset);
// The arc cosine in degrees; none (a negative sentinel, see Defined) when |x| > 1.
double ArcCosDegrees(double x);
bool Defined(double angle);
double CosDegrees(double degrees);
double SinDegrees(double degrees);
// The third side by the cosine rule, held in single precision.
float CosineRule(double p, double q, double angleDegrees);
// Rounded to five decimals, halves to even.
double FiveDecimals(double value);

}  // namespace quadrilaterals

namespace quadrilaterals {

// Draws (each draw may fail its own condition: none) until `stands` accepts one. A configuration
// that never stands (a task line whose loci cannot determine the vertex) ends after a bounded
// number of draws with the last draw that met its own condition, rather than never.
template <class Draw, class Stands>
std::array<float, 5> DrawUntilStanding(Draw draw, Stands stands) {
  constexpr int kMaxDraws = 20000;
  std::optional<std::array<float, 5>> last;
  for (int i = 0; i < kMaxDraws || !last; ++i) {
    const std::optional<std::array<float, 5>> g = draw();
    if (!g) continue;
    if (stands(*g)) return *g;
    last = g;
  }
  return *last;
}

}  // namespace quadrilaterals
