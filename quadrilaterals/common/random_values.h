#pragma once
// The arithmetic of the given-value generators, in degrees.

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
