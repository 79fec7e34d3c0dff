#pragma once
// Whether a pupil can finish a generated figure, and how: the starting triangle stands where the
// screens place it on the unpanned board; each locus of the fourth vertex is drawn from its vertex
// pressed on the board, after a pan with the arrows if need be (a ray anywhere within the half
// degree that its readout rounds away); the two loci meet clearly, ahead on every ray; and at the
// pan of the last locus the screen's completion finds the meeting: two lines within the reach of
// the kernel's line intersection, a parallel and a circle on the board, anything else anywhere.
// The generators draw again until a figure can be finished.
#include <optional>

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

// A pan offset the arrows can reach from an unpanned board: multiples of 20 up to 200 either way.
struct PanOffset {
  int X = 0, Y = 0;
  bool operator==(const PanOffset&) const = default;
};

// How a pupil finishes the figure: the locus drawn last (0 the first, 1 the second), the pan at
// which the other one is drawn, and the pan at which the last one is drawn, as near the unpanned
// board as will do.
struct FinishingPlan {
  int Last = 1;
  PanOffset OtherPan;
  PanOffset LastPan;
};

struct FigureTrial {
  // The loci meet clearly and ahead on every ray, however the rays are drawn within their
  // readout: without that the figure has no fourth vertex to find, on any board.
  bool LociMeet = false;
  // How to finish it; none when no pan lets a pupil finish it.
  std::optional<FinishingPlan> Plan;
};

FigureTrial TryFigure(const TrialTriangle& triangle, const Locus& first, const Locus& second);

}  // namespace quadrilaterals
