#pragma once
// A pupil who works a triangle example exactly along one of the roads a pupil may choose: the
// side anywhere on the board, drawn from either end; the loci in either order; circles dragged to
// either side; the parallel released where it was pressed or moved there; rays released near or
// far from their vertex; the board panned between steps, or panned so that the third vertex lies
// off it. Afterwards it tells whether the figure's vertex is where the drawn loci meet.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "tests/support/drawn_loci.h"
#include "tests/triangles/pupil.h"
#include "triangles/triangle_form.h"

namespace triangles_test {

using test_support::DrawnLocus;
using test_support::Spot;

struct Road {
  const char* Name = "";
  bool Mirrored = false;        // the side drawn the other way round: the third vertex below it
  bool Slanted = false;         // the side at any slant, anywhere on the board
  bool NearFrame = false;       // an end of the side between the board's edge and the frame
  bool LociSwapped = false;     // the task's second locus drawn first
  bool CirclesLeft = false;     // circles dragged to the left of their centre
  bool ParallelStill = false;   // the parallel released where it was pressed
  bool ShortRays = false;       // rays released a few pixels from their vertex
  bool PanBetween = false;      // the board panned before each locus
  bool VertexOffBoard = false;  // the board panned so that the third vertex lies off it
};

// The roads every sweep takes.
const std::vector<Road>& Roads();

class RoadPupil {
 public:
  RoadPupil(triangles::TriangleForm& form, const Road& road, std::mt19937& random)
      : form_(form), road_(road), random_(random), marks_(form) {}

  // Works the example; false when the road found no place for the figure (nothing drawn then).
  bool Work();

  // The side drawn level, the task's other locus exactly, and the wrong one, pressed at "A", "B",
  // "C" or the side's midpoint "S"; false when the list does not offer the row.
  bool WorkWrong(const test_support::WrongLocus& wrong);
  // The vertices the finished figure shows, on the unpanned board.
  std::vector<Spot> Vertices() const;
  // Whether a point of the unpanned board lies where the loci this pupil drew meet.
  bool WhereLociMeet(Spot p) const;
  // Every vertex of the finished figure lies where the drawn loci meet.
  bool VerticesWhereLociMeet() const;
  // Where the side, the loci and the vertices went, for a failure message.
  std::string Trace() const;

 private:
  struct LocusPlan {
    std::string Tool;     // kind of object
    std::string Element;  // the given element it uses
  };
  // The side's two ends, as planned or as drawn.
  struct Side {
    Spot First, Second;
  };
  void PlanLoci();
  bool PlaceSide();
  bool Fits(const Side& side) const;
  void DrawSide();
  Side DrawnSide() const;
  // The third vertex that the exact loci give for a side.
  std::optional<Spot> ExactVertex(const Side& side) const;
  DrawnLocus ExactLocus(const Side& side, const LocusPlan& plan) const;
  // The point a locus is pressed at (a point of the parallel on the board).
  std::optional<Spot> PressPoint(const Side& side, const LocusPlan& plan) const;
  // A pan offset that keeps the points on the board and puts `off`, if any, off it.
  std::optional<kernel::BoardPoint> PanFor(const std::vector<Spot>& on, std::optional<Spot> off,
                                           kernel::BoardPoint from) const;
  void PanTo(kernel::BoardPoint offset);
  void DrawLocus(const LocusPlan& plan);
  void DrawRay(const LocusPlan& plan);
  void DragRay(const LocusPlan& plan, kernel::BoardPoint from, kernel::BoardPoint to);
  void DrawCircle(const LocusPlan& plan);
  void DrawParallel(const LocusPlan& plan);
  bool DrawWrong(const test_support::WrongLocus& wrong, const LocusPlan& replaced);
  Spot NamedPoint(const Side& side, const std::string& name) const;
  bool OnBoard(Spot p, double margin = 1) const;
  double Uniform(double low, double high);
  int Value(const std::string& element) const { return marks_.ValueOf(element); }

  triangles::TriangleForm& form_;
  Road road_;
  std::mt19937& random_;
  Pupil marks_;  // marks the givens and works the list and the input
  std::string side_;
  Side planned_;
  std::vector<LocusPlan> loci_;
  std::vector<DrawnLocus> drawn_;
  std::string trace_;
};

}  // namespace triangles_test
