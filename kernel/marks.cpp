/*
 * Gives the half-vectors of the short mark strokes, chosen by direction class. On the four axis
 * classes the halves are fixed at 5 pixels. On the diagonal classes one component is 4 and the
 * other is 4t or 4 / t, so a stroke follows the tangent t. With screen y growing downward, a
 * direction of tangent t runs along (1, −t): AlongHalf is parallel to it and CrossHalf is
 * perpendicular, since (4t, 4)·(1, −t) = 0. For example, t = 0.5 gives along (4, −2) and across
 * (2, 4).
 */
#include "kernel/marks.h"

namespace kernel {

Vector2 CrossHalf(DirectionClass direction, double t) {
  switch (direction) {
    case DirectionClass::East:
    case DirectionClass::West:
      return {0, 5};
    case DirectionClass::North:
    case DirectionClass::South:
      return {5, 0};
    case DirectionClass::ENE:
    case DirectionClass::ESE:
    case DirectionClass::WNW:
    case DirectionClass::WSW:
      return {4 * t, 4};
    case DirectionClass::NNE:
    case DirectionClass::NNW:
    case DirectionClass::SSW:
    case DirectionClass::SSE:
      return {4, 4 / t};
  }
  // Reached only by a value outside the twelve enumerators, giving a zero stroke.
  return {};
}

Vector2 AlongHalf(DirectionClass direction, double t) {
  switch (direction) {
    case DirectionClass::East:
    case DirectionClass::West:
      return {5, 0};
    case DirectionClass::North:
    case DirectionClass::South:
      return {0, 5};
    case DirectionClass::ENE:
    case DirectionClass::ESE:
    case DirectionClass::WNW:
    case DirectionClass::WSW:
      return {4, -4 * t};
    case DirectionClass::NNE:
    case DirectionClass::NNW:
    case DirectionClass::SSW:
    case DirectionClass::SSE:
      return {4 / t, -4};
  }
  return {};
}

// Points back against the direction of travel: east gets (−5, 0), and ENE gets the negated
// AlongHalf, (−4, 4t).
Vector2 EndExtension(DirectionClass direction, double t) {
  switch (direction) {
    case DirectionClass::East:
      return {-5, 0};
    case DirectionClass::West:
      return {5, 0};
    case DirectionClass::North:
      return {0, 5};
    case DirectionClass::South:
      return {0, -5};
    case DirectionClass::ENE:
    case DirectionClass::ESE:
      return {-4, 4 * t};
    case DirectionClass::WNW:
    case DirectionClass::WSW:
      return {4, -4 * t};
    case DirectionClass::NNE:
    case DirectionClass::NNW:
      return {-4 / t, 4};
    case DirectionClass::SSW:
    case DirectionClass::SSE:
      return {4 / t, -4};
  }
  return {};
}

}  // namespace kernel
