/*
 * Finds which numbered tool picture a button shows, and in which look, by comparing the button's
 * surface pointer with each picture that workspace::ToolPicture returns.
 */
#include "circles/dialogue/faces.h"

#include "workspace/media.h"

namespace circles::face {

Shown ShownOn(const platform::PictureBox& button) {
  constexpr int kNumbers[] = {1,       kLine,     kRay,  kPerpendicular, kParallel,
                              kCircle, kMidpoint, kAxis, kIntersection,  kStepBack};
  const platform::Surface* shown = button.Picture();
  // A button without a picture gives the empty Shown, number 0.
  if (shown == nullptr) return {};
  for (int number : kNumbers) {
    for (bool available : {false, true}) {
      if (workspace::ToolPicture(number, available).get() == shown) return {number, available};
    }
  }
  return {};
}

}  // namespace circles::face
