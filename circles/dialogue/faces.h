#pragma once
// The tool pictures ("Bitmap\Games\whatNN_0.bmp" / "..._1.bmp") that the tool buttons show.
namespace circles::face {

inline constexpr int kLine = 2;
inline constexpr int kRay = 3;
inline constexpr int kPerpendicular = 4;
inline constexpr int kParallel = 5;
inline constexpr int kCircle = 6;
inline constexpr int kMidpoint = 7;
inline constexpr int kAxis = 8;
inline constexpr int kIntersection = 9;
inline constexpr int kStepBack = 12;

}  // namespace circles::face
