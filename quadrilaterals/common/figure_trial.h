#pragma once
// Whether a generated figure can be constructed on the board: the starting triangle placed as the
// screens place it, and the two loci of the fourth vertex drawn as the pupil draws them (a ray
// anywhere within the half degree that its readout rounds away), meet clearly, ahead on every ray,
// and on the board. The generators draw again until this holds.
namespace quadrilaterals {

// The starting triangle PQR: |PQ| = A, |QR| = B in centimetres, and C the angle at Q in degrees
// (two sides and the angle between them) or |PR| in centimetres (three sides).
struct TrialTriangle {
  bool ThreeSides = false;
  double A = 0, B = 0, C = 0;
};

// A locus of the fourth vertex; vertices are 0 (P), 1 (Q) and 2 (R).
struct Locus {
  enum class Shape { Circle, Ray, Parallel };
  Shape Kind = Shape::Circle;
  int At = 0;        // the circle's centre, the ray's vertex, the vertex the parallel runs through
  int From = 0;      // ray: the side At-From it makes its angle with; parallel: the side From-To
  int To = 0;        // ray: the angle opens towards vertex To
  double Value = 0;  // circle: radius in centimetres; ray: angle in degrees
};

Locus CircleLocus(int centre, double radius);
Locus RayLocus(int vertex, int from, int towards, double degrees);
Locus ParallelLocus(int through, int from, int to);

bool FigureStands(const TrialTriangle& triangle, const Locus& first, const Locus& second);

}  // namespace quadrilaterals
