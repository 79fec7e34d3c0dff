#pragma once
// A pupil who works a general quadrilateral or trapezoid example exactly along one of the roads a
// pupil may choose: the loci in either order; circles dragged to either side; rays released near
// or far from their vertex; the trapezoid's parallel pressed either side of its vertex, released
// where it was pressed or moved there; the board panned before each locus, or panned so that the
// fourth vertex lies off it. Afterwards it tells whether the fourth vertex lies where the drawn
// loci meet.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/drawn_loci.h"

namespace quadrilaterals_test {

struct QuadRoad {
  const char* Name = "";
  bool LociSwapped = false;     // the task's second locus drawn first
  bool CirclesLeft = false;     // circles dragged to the left of their centre
  bool ShortRays = false;       // rays released a few pixels from their vertex
  bool ParallelStill = false;   // the parallel released where it was pressed
  bool PanBetween = false;      // the board panned before each locus, anywhere it may be
  bool VertexOffBoard = false;  // the board panned so that the fourth vertex lies off it
};

const std::vector<QuadRoad>& QuadRoads();

class RoadPupil {
 public:
  RoadPupil(quadrilaterals::QuadrilateralForm& form, const QuadRoad& road, std::mt19937& random)
      : form_(form), road_(road), random_(random), steps_(form) {}

  // Works the example; false when the road cannot be taken with this figure (no pan keeps the
  // pressed vertices on the board and puts the fourth vertex off it).
  bool Work();
  // The triangle built, the task's other locus drawn exactly and the wrong one, pressed at a
  // vertex of the triangle; false when the list does not offer the row.
  bool WorkWrong(const test_support::WrongLocus& wrong);
  // The places of the fourth vertex, on the unpanned board.
  std::vector<test_support::Spot> Places() const;
  // Whether a point of the unpanned board lies where the loci this pupil drew meet.
  bool WhereLociMeet(test_support::Spot p) const;

  // Each place of the fourth vertex lies where the drawn loci meet, on no vertex of the triangle.
  bool VertexWhereLociMeet() const;
  std::string Trace() const;

 private:
  // The task's locus j as it is to be drawn: the point it is pressed at and its exact shape.
  test_support::DrawnLocus ExactLocus(int j) const;
  std::optional<kernel::BoardPoint> PanFor(const std::vector<test_support::Spot>& on,
                                           std::optional<test_support::Spot> off) const;
  void DrawLocus(int j);
  void DrawRay(int j);
  void DrawCircle(int j);
  void DrawParallel(int j);
  bool DrawWrong(const test_support::WrongLocus& wrong);
  bool OnBoard(test_support::Spot p, double margin = 1) const;

  quadrilaterals::QuadrilateralForm& form_;
  QuadRoad road_;
  std::mt19937& random_;
  Pupil steps_;  // marks the givens, builds the triangle and chooses the loci
  std::vector<test_support::DrawnLocus> drawn_;
  std::string trace_;
};

}  // namespace quadrilaterals_test
