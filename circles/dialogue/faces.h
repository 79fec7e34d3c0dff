#pragma once
// The tool pictures ("Bitmap\Games\whatNN_0.bmp" / "..._1.bmp") that the tool buttons show.
#include <array>

#include "platform/picture_box.h"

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

// The pictures of cmd(1) to cmd(4) that the tool bar shows again and again.
using ToolFaces = std::array<int, 4>;
inline constexpr ToolFaces kUsual = {kRay, kPerpendicular, kParallel, kCircle};
inline constexpr ToolFaces kWithMidpoint = {kRay, kMidpoint, kParallel, kCircle};
inline constexpr ToolFaces kWithLine = {kRay, kPerpendicular, kParallel, kLine};
inline constexpr ToolFaces kWithAxis = {kAxis, kMidpoint, kParallel, kCircle};
inline constexpr ToolFaces kLineFirst = {kLine, kPerpendicular, kParallel, kCircle};

// The tool picture a button shows: its number (0 for none of them) and whether it is the look of
// an available button.
struct Shown {
  int Number = 0;
  bool Available = false;
  bool operator==(const Shown&) const = default;
};
Shown ShownOn(const platform::PictureBox& button);

}  // namespace circles::face
