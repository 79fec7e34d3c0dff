#pragma once
// The two triangle screens share one implementation; this tells them apart where they differ.
#include <array>

namespace triangles {

// First: Troj1Form (types 1 to 3, sides and angles). Second: Troj2Form (types 4 to 8, also
// heights, medians and side midpoints).
enum class TriangleScreen { First, Second };

// Points of a named-point record that the board snaps to (the second screen adds midpoints).
constexpr int SnapPoints(TriangleScreen screen) {
  return screen == TriangleScreen::First ? 2 : 3;
}

// The given elements that the pupil can mark on the sample figure.
enum GivenElement { kSideA, kSideB, kSideC, kAlpha, kBeta, kGamma, kVa, kVb, kVc, kTa, kTb, kTc };
inline constexpr int kGivenElementCount = 12;
using GivenMarks = std::array<bool, kGivenElementCount>;

}  // namespace triangles
