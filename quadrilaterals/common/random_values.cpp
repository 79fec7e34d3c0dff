/*
 * Thin wrappers that turn the platform's random source and the kernel's arc cosine into the
 * degree-based arithmetic of the given-value generators, passing the kernel's undefined sentinel
 * through untouched.
 */
#include "quadrilaterals/common/random_values.h"

#include <cmath>

#include "kernel/angles.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace quadrilaterals {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kUndefined = -9999.0;

}  // namespace

float RandomWhole(double scale, double offset) {
  return static_cast<float>(platform::Int(platform::Rnd() * scale + offset));
}

double ArcCosDegrees(double x) {
  const double a = kernel::ArcCos(x);
  // The sentinel is returned as it is, not scaled to degrees, so Defined still recognises it after
  // the conversion.
  if (a == kUndefined) return kUndefined;
  return a * 180.0 / kPi;
}

bool Defined(double angle) {
  return angle != kUndefined;
}

double CosDegrees(double degrees) {
  return std::cos(degrees / (180.0 / kPi));
}

double SinDegrees(double degrees) {
  return std::sin(degrees / (180.0 / kPi));
}

float CosineRule(double p, double q, double angleDegrees) {
  return static_cast<float>(std::sqrt(p * p + q * q - 2.0 * p * q * CosDegrees(angleDegrees)));
}

double FiveDecimals(double value) {
  return platform::RoundHalfEven(value * 100000.0) / 100000.0;
}

}  // namespace quadrilaterals
