/*
 * Turns board geometry into the readouts shown while drawing. Angles are taken against a reference
 * direction that ReferenceDirection derives from a side's own angle, turned by pi when the side
 * runs from A to C so that C becomes the measuring end. RayAngle, TurnFromReference and
 * ParallelReadout all build on that direction. ParallelReadout also takes the point's distance
 * from the reference line.
 */
#include "triangles/readouts.h"

#include <cmath>
#include <numbers>

#include "kernel/angles.h"
#include "platform/numeric.h"

namespace triangles {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegreesPerRadian = 180.0 / kPi;

bool RunsFromAToC(const kernel::ConstructionObject& o) {
  return o.Name1 == "A" && o.Name2 == "C";
}

// The reference direction of a side or line: reversed for a side from A to C.
double ReferenceDirection(const kernel::ConstructionObject& o) {
  double rho = o.Angle;
  if (RunsFromAToC(o)) {
    rho += kPi;
    // Only values above 2 pi wrap: an angle of 3 pi / 2 becomes 5 pi / 2 and then pi / 2.
    if (rho > 2 * kPi) rho -= 2 * kPi;
  }
  return rho;
}

}  // namespace

std::string WholeNumber(double value) {
  return std::to_string(static_cast<long long>(std::round(value)));
}

std::string LengthReadout(double pixels) {
  // pixels / 80 * 100 is tenths of a centimetre at 8 pixels each: 100 pixels give 125 tenths, then
  // 12.5, then "13 cm".
  return WholeNumber(platform::Int(pixels / 80 * 100) / 10.0) + " cm";
}

std::optional<double> RayAngle(const kernel::ConstructionObject& side,
                               const kernel::BoardPoint& anchor, double dx, double dy) {
  const double rho = ReferenceDirection(side);
  const bool fromAToC = RunsFromAToC(side);
  const kernel::BoardPoint base =
      fromAToC ? kernel::BoardPoint{side.X2, side.Y2} : kernel::BoardPoint{side.X1, side.Y1};
  const kernel::BoardPoint far =
      fromAToC ? kernel::BoardPoint{side.X1, side.Y1} : kernel::BoardPoint{side.X2, side.Y2};
  const double theta = kernel::Direction(dx, dy);
  if (anchor == base) {
    double d = (theta - rho) * kDegreesPerRadian;
    return d < 0 ? d + 360 : d;
  }
  if (anchor == far) {
    double mirrored = kPi - theta;  // the same direction measured clockwise
    // A horizontal ray is set directly: pointing right it reads pi, pointing left it reads 0.
    if (dy == 0) mirrored = dx > 0 ? kPi : 0.0;
    if (mirrored < 0) mirrored += 2 * kPi;
    double d = (mirrored + rho) * kDegreesPerRadian;
    return d >= 360 ? d - 360 : d;
  }
  return std::nullopt;
}

kernel::BoardPoint ParallelAnchor(const kernel::ConstructionObject& reference) {
  return RunsFromAToC(reference) ? kernel::BoardPoint{reference.X2, reference.Y2}
                                 : kernel::BoardPoint{reference.X1, reference.Y1};
}

double TurnFromReference(const kernel::ConstructionObject& reference,
                         const kernel::BoardPoint& point) {
  const kernel::BoardPoint anchor = ParallelAnchor(reference);
  const double d =
      (kernel::Direction(point.X - anchor.X, point.Y - anchor.Y) - ReferenceDirection(reference)) *
      kDegreesPerRadian;
  return d < 0 ? d + 360 : d;
}

std::string ParallelReadout(const kernel::ConstructionObject& r, const kernel::BoardPoint& point) {
  const double d = TurnFromReference(r, point);
  const double a = r.Y2 - r.Y1;
  const double b = r.X1 - r.X2;
  // a x + b y + c = 0 is the line through both points. For (0, 0) to (80, 0) and point (0, 40),
  // the distance is 3200 / 80 = 40 pixels, which reads as 5 cm.
  const double c = double(r.X2 - r.X1) * r.Y1 - double(r.Y2 - r.Y1) * r.X1;
  const double norm = std::sqrt(a * a + b * b);
  // A reference without length has no direction; its distance reads as 0.
  const auto distance =
      norm == 0 ? 0.0f : static_cast<float>(std::abs(a * point.X + b * point.Y + c) / norm / 8);
  return (d > 180 ? "-" : "") + WholeNumber(distance) + " cm";
}

}  // namespace triangles
