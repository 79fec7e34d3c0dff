#pragma once
// The starting triangle of the general quadrilateral and trapezoid constructions, built from the
// three typed values the way the pupil would build it with ruler and compass.
#include <string>

#include "platform/surface.h"
#include "quadrilaterals/common/registration.h"

namespace quadrilaterals {

// The triangle V1 V2 V3 named by `triangle` ("ABC", "BCD", "CDA" or "DAB") and its theorem:
//   "sss": a = |V1V2|, b = |V2V3|, c = |V1V3|;   "sus": a = |V1V2|, b = |V2V3|, c = angle at V2.
struct StartTriangle {
  std::string Theorem;
  std::string Triangle;
  double A = 0, B = 0, C = 0;
};

// Draws the first side from (150, 210) to the right at 8 pixels a unit and registers the two
// loci of the third vertex (circles k and l, or the ray V2X and circle l). Where they meet (the
// upper point of two), the board and its copy are cleared and the triangle is registered again
// as its three sides V1V2, V2T and V1T, T being thirdName. True when the triangle stands. False
// when the loci do not meet or c lies outside 0 to 180: the notice is printed on the board and
// the first side and both loci stay registered.
bool BuildStartTriangle(platform::Surface& board, platform::Surface& hidden,
                        const StartTriangle& values, const std::string& thirdName,
                        NamePlacement placement);

// The k-th letter (0 to 2) of a triangle's name; empty when the name is shorter.
std::string VertexOf(const std::string& triangle, std::size_t k);

// The notice of values that give no triangle.
inline constexpr const char* kNoTriangleNotice = "Z vepsaných hodnot nelze sestrojit trojúhelník!";

}  // namespace quadrilaterals
