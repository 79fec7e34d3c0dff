// The completion of the quadrilateral: the fourth vertex where the two loci meet, its name, the
// sides to it and, when the loci give two admissible places, the second place as well.
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/label_spot.h"
#include "kernel/lines.h"
#include "kernel/rays.h"
#include "kernel/vector2.h"
#include "platform/color.h"
#include "quadrilaterals/common/registration.h"
#include "quadrilaterals/general/quadrilateral_form.h"

namespace quadrilaterals {

namespace {

using kernel::BoardPoint;
using kernel::ConstructionObject;
using kernel::NoPoint;
namespace kind = kernel::ObjectKind;

constexpr double kPi = 3.14159265358979;
constexpr int kPenWidth = 2;
constexpr int kLabelRadius = 10;
constexpr int kCompletionLabelWidth = 15;
constexpr std::array<const char*, 8> kVertexNames = {"A", "B", "C", "D", "A'", "B'", "C'", "D'"};

int VertexIndex(char letter) {
  return letter - 'A';
}

// How a starting triangle is closed: the fourth vertex, the triangle's two sides that are sides
// of the quadrilateral, and the vertices joined to the fourth one, in the order of registration.
struct Closing {
  const char* Triangle;
  char Fourth;
  std::array<char, 4> ThickSides;  // two sides, as pairs of vertices
  std::array<char, 2> JoinedTo;
};

constexpr std::array<Closing, 4> kClosings = {{
    {"ABC", 'D', {'A', 'B', 'B', 'C'}, {'C', 'A'}},
    {"BCD", 'A', {'B', 'C', 'C', 'D'}, {'B', 'D'}},
    {"CDA", 'B', {'C', 'D', 'D', 'A'}, {'C', 'A'}},
    {"DAB", 'C', {'D', 'A', 'A', 'B'}, {'D', 'B'}},
}};

const Closing* ClosingOf(const std::string& triangle) {
  for (const Closing& c : kClosings) {
    if (triangle == c.Triangle) return &c;
  }
  return nullptr;
}

// A point found on the line of a ray stays only when it lies on the ray (within the pixel of
// rounding of the biased intersection).
void KeepOnRay(const ConstructionObject& ray, BoardPoint& a) {
  BoardPoint none = NoPoint;
  kernel::KeepPointsOnRay(kernel::FirstPoint(ray), kernel::SecondPoint(ray), a, none);
}

bool LineKinds(const std::string& k1, const std::string& k2) {
  static const std::set<std::pair<std::string, std::string>> kPairs = {
      {kind::Line, kind::Perpendicular},     {kind::Line, kind::Parallel},
      {kind::Segment, kind::Perpendicular},  {kind::Segment, kind::Parallel},
      {kind::Perpendicular, kind::Parallel}, {kind::Perpendicular, kind::Perpendicular},
      {kind::Parallel, kind::Parallel}};
  return kPairs.contains({k1, k2}) || kPairs.contains({k2, k1});
}

// How far, as a sine, the direction a line was drawn in may lie from the direction it was meant
// to have. A parallel is drawn in its reference's drawn direction exactly. A perpendicular is
// drawn across the board at its reference's angle turned a right angle, with its two ends rounded
// to whole pixels each on its own: a pixel off over its drawn length at most, and off by the
// single precision of the reference's angle (a few ten-millionths of a radian).
double DrawingRounding(const ConstructionObject& line, double length) {
  constexpr double kAngleRounding = 1e-6;
  if (line.Kind != kind::Perpendicular) return 0.0;
  return 1.0 / length + kAngleRounding;
}

// Whether two lines were drawn in one direction. Each stored second point, pushed out to the
// frame, may turn its line a little, so that two lines drawn parallel (one line drawn twice)
// could meet somewhere along them as stored, and two lines drawn at a small angle could run
// nearly parallel as stored: the directions as drawn decide, allowing only for what the drawing
// itself rounds.
bool DrawnParallel(const ConstructionObject& l1, const ConstructionObject& l2) {
  const kernel::Vector2 d1 = kernel::DrawnDirection(l1);
  const kernel::Vector2 d2 = kernel::DrawnDirection(l2);
  const double length1 = kernel::Length(d1);
  const double length2 = kernel::Length(d2);
  if (length1 == 0 || length2 == 0) return false;
  const double rounding = DrawingRounding(l1, length1) + DrawingRounding(l2, length2);
  return std::abs(kernel::Cross(d1, d2)) <= rounding * length1 * length2;
}

bool PerpendicularOrParallel(const std::string& k) {
  return k == kind::Perpendicular || k == kind::Parallel;
}

// Whether q lies on the side of the diagonal (entry 3) that does not hold the triangle's second
// vertex.
bool OnFarSide(const BoardPoint& q) {
  const ConstructionObject& diagonal = kernel::ObjectTable(3);
  double t = diagonal.Angle;
  if (t > 2.0 * kPi) t -= 2.0 * kPi;
  const double u = kernel::Direction(q.X - diagonal.X1, q.Y - diagonal.Y1);
  const double w = (u - t) * 180.0 / kPi + (u - t < 0 ? 360.0 : 0.0);
  return w < 180.0 || w > 360.0;
}

// A place on a vertex of the starting triangle is no fourth vertex: the other place, if any,
// takes its place.
void DropTriangleVertices(BoardPoint& a, BoardPoint& b) {
  const auto onAVertex = [](const BoardPoint& p) {
    if (!IsPoint(p)) return false;
    for (int i = 1; i <= 3; ++i) {
      const ConstructionObject& side = kernel::ObjectTable(i);
      if (kernel::SamePlace(p, kernel::FirstPoint(side)) ||
          kernel::SamePlace(p, kernel::SecondPoint(side))) {
        return true;
      }
    }
    return false;
  };
  if (onAVertex(b)) b = NoPoint;
  if (onAVertex(a)) {
    a = b;
    b = NoPoint;
  }
}

float LengthOf(BoardPoint p, BoardPoint q) {
  return static_cast<float>(std::hypot(q.X - p.X, q.Y - p.Y) / 80.0 * 100.0 / 10.0);
}

}  // namespace

void QuadrilateralForm::CompleteFigure() {
  std::array<bool, 8> found{};
  vertices_ = {};
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const ConstructionObject& o = kernel::ObjectTable(i);
    for (std::size_t v = 0; v < kVertexNames.size(); ++v) {
      if (!found[v] && o.Name1 == kVertexNames[v]) {
        vertices_[v] = kernel::FirstPoint(o);
        found[v] = true;
      }
      if (!found[v] && o.Name2 == kVertexNames[v]) {
        vertices_[v] = kernel::SecondPoint(o);
        found[v] = true;
      }
    }
  }
  platform::Surface& board = Pic.Image();
  board.Style = platform::DrawStyle::Solid;
  board.DrawWidth = kPenWidth;

  if (ConstructionFinished) {
    DrawFinishedFigure();
  } else {
    if (!FindFourthVertex()) return;
    KeepFarSide();
    const Closing* closing = ClosingOf(Example.ChosenTriangle);
    if (!closing) return;
    const auto vertex = [&](char letter) {
      return vertices_[static_cast<std::size_t>(VertexIndex(letter))];
    };
    for (std::size_t s = 0; s < 4; s += 2) {
      const BoardPoint p = vertex(closing->ThickSides[s]);
      const BoardPoint q = vertex(closing->ThickSides[s + 1]);
      board.Line(p.X, p.Y, q.X, q.Y, platform::kBlack);
    }
    const auto join = [&](const std::string& name, BoardPoint target) {
      for (char letter : closing->JoinedTo) {
        if (kernel::ObjectCount >= kernel::ObjectTable.kLastIndex) return;
        const BoardPoint p = vertex(letter);
        const int n = ++kernel::ObjectCount;
        kernel::ObjectTable(n).Name1 = std::string(1, letter);
        kernel::ObjectTable(n).Name2 = name;
        RegisterSegment(board, kind::Segment, n, p.X, p.Y, target.X, target.Y, LengthOf(p, target),
                        "", "", rules_.SegmentNames);
      }
    };
    Example.FourthVertexName = std::string(1, closing->Fourth);
    join(Example.FourthVertexName, Example.IntersectionA);
    Example.AlternativeVertexName.clear();
    if (IsPoint(Example.IntersectionB)) {
      Example.AlternativeVertexName = Example.FourthVertexName + "'";
      join(Example.AlternativeVertexName, Example.IntersectionB);
    } else {
      Example.IntersectionB = NoPoint;
    }
    PrintVertexLabel(Example.IntersectionA, Example.FourthVertexName, kCompletionLabelWidth);
    if (IsPoint(Example.IntersectionB)) {
      PrintVertexLabel(Example.IntersectionB, Example.AlternativeVertexName, kCompletionLabelWidth);
    }
  }
  ConstructionFinished = true;
  Pic.Enabled = false;
}

void QuadrilateralForm::PrintVertexLabel(BoardPoint at, const std::string& name, int width) {
  platform::Surface& board = Pic.Image();
  BoardPoint spot{at.X + 10, at.Y - 10};
  kernel::FindLabelSpot(board, spot, width, kLabelRadius);
  board.CurrentX = spot.X;
  board.CurrentY = spot.Y;
  board.Print(name);
}

// After a pan: the outline drawn thick again and the vertex names printed again.
void QuadrilateralForm::DrawFinishedFigure() {
  platform::Surface& board = Pic.Image();
  const auto line = [&](int p, int q) {
    const BoardPoint a = vertices_[static_cast<std::size_t>(p)];
    const BoardPoint b = vertices_[static_cast<std::size_t>(q)];
    board.Line(a.X, a.Y, b.X, b.Y, platform::kBlack);
  };
  for (int v = 0; v < 4; ++v) line(v, (v + 1) % 4);
  const int n = kernel::ObjectCount;
  const int width = rules_.RedrawLabelWidth;
  const auto labelAtEndOf = [&](int entry, const std::string& name) {
    const ConstructionObject& o = kernel::ObjectTable(entry);
    PrintVertexLabel({o.X2, o.Y2}, name, width);
  };
  if (Example.AlternativeVertexName.empty()) {
    labelAtEndOf(n - 1, Example.FourthVertexName);
    return;
  }
  labelAtEndOf(n - 3, Example.FourthVertexName);
  // The second place is joined to the two neighbours of its vertex.
  const int prime = 4 + VertexIndex(Example.AlternativeVertexName[0]);
  const int vertex = prime - 4;
  line(prime, (vertex + 3) % 4);
  line(prime, (vertex + 1) % 4);
  labelAtEndOf(n - 1, Example.AlternativeVertexName);
}

// Where the two loci (the last two entries) meet; false when they do not meet where they count.
bool QuadrilateralForm::FindFourthVertex() {
  Example.IntersectionA = NoPoint;
  Example.IntersectionB = NoPoint;
  const int n = kernel::ObjectCount;
  if (n < 3) return false;
  const ConstructionObject& l1 = kernel::ObjectTable(n - 1);
  const ConstructionObject& l2 = kernel::ObjectTable(n);
  const ConstructionObject& e = kernel::ObjectTable(n - 2);
  const std::string& k1 = l1.Kind;
  const std::string& k2 = l2.Kind;
  const platform::Surface& board = Pic.Image();
  BoardPoint& a = Example.IntersectionA;
  BoardPoint& b = Example.IntersectionB;
  const bool ray1 = k1 == kind::Ray;
  const bool ray2 = k2 == kind::Ray;
  const bool circle1 = k1 == kind::Circle;
  const bool circle2 = k2 == kind::Circle;
  // On the trapezoid only a perpendicular meets a circle here; a parallel has its own rows below.
  const bool crossesCircle1 =
      rules_.ParallelMeetsCircleOnBoard ? k1 == kind::Perpendicular : PerpendicularOrParallel(k1);
  const bool crossesCircle2 =
      rules_.ParallelMeetsCircleOnBoard ? k2 == kind::Perpendicular : PerpendicularOrParallel(k2);

  if (ray1 && ray2) {
    kernel::IntersectLinesOfFigure(kernel::FirstPoint(l1), kernel::SecondPoint(l1),
                                   kernel::FirstPoint(l2), kernel::SecondPoint(l2), a, b);
    KeepOnRay(l1, a);
    KeepOnRay(l2, a);
  } else if (LineKinds(k1, k2)) {
    if (DrawnParallel(l1, l2)) return false;
    kernel::IntersectLinesOfFigure(kernel::FirstPoint(l1), kernel::SecondPoint(l1),
                                   kernel::FirstPoint(l2), kernel::SecondPoint(l2), a, b);
  } else if (ray1 && PerpendicularOrParallel(k2)) {
    kernel::IntersectLinesOfFigure(kernel::FirstPoint(l1), kernel::SecondPoint(l1),
                                   kernel::FirstPoint(l2), kernel::SecondPoint(l2), a, b);
    KeepOnRay(l1, a);
  } else if (PerpendicularOrParallel(k1) && ray2) {
    kernel::IntersectLinesOfFigure(kernel::FirstPoint(l1), kernel::SecondPoint(l1),
                                   kernel::FirstPoint(l2), kernel::SecondPoint(l2), a, b);
    KeepOnRay(l2, a);
  } else if (crossesCircle1 && circle2) {
    kernel::IntersectLineCircleOnBoard(board, kernel::FirstPoint(l2), l2.Radius,
                                       kernel::FirstPoint(l1), kernel::SecondPoint(l1),
                                       kernel::FirstPoint(e), kernel::SecondPoint(e), a, b);
  } else if (circle1 && crossesCircle2) {
    kernel::IntersectLineCircleOnBoard(board, kernel::FirstPoint(l1), l1.Radius,
                                       kernel::FirstPoint(l2), kernel::SecondPoint(l2),
                                       kernel::FirstPoint(e), kernel::SecondPoint(e), a, b);
  } else if (ray1 && circle2 && kernel::FirstPoint(l2) == kernel::FirstPoint(l1)) {
    kernel::PolarPoint(kernel::FirstPoint(l2), l2.Radius, l1.Angle, a, b);
  } else if (circle1 && ray2 && kernel::FirstPoint(l1) == kernel::FirstPoint(l2)) {
    kernel::PolarPoint(kernel::FirstPoint(l1), l1.Radius, l2.Angle, a, b);
  } else if (ray1 && circle2) {
    kernel::IntersectLineCircle(kernel::FirstPoint(l2), l2.Radius, kernel::FirstPoint(l1),
                                kernel::SecondPoint(l1), kernel::FirstPoint(e),
                                kernel::SecondPoint(e), a, b);
    kernel::KeepPointsOnRay(kernel::FirstPoint(l1), kernel::SecondPoint(l1), a, b);
  } else if (circle1 && ray2) {
    kernel::IntersectLineCircle(kernel::FirstPoint(l1), l1.Radius, kernel::FirstPoint(l2),
                                kernel::SecondPoint(l2), kernel::FirstPoint(e),
                                kernel::SecondPoint(e), a, b);
    kernel::KeepPointsOnRay(kernel::FirstPoint(l2), kernel::SecondPoint(l2), a, b);
  } else if (circle1 && circle2) {
    if (kernel::FirstPoint(l1) == kernel::FirstPoint(l2)) return false;
    kernel::IntersectCircles(board, kernel::FirstPoint(l1), l1.Radius, kernel::FirstPoint(l2),
                             l2.Radius, a, b);
  } else if (rules_.ParallelMeetsCircleOnBoard && k1 == kind::Parallel && circle2) {
    // Also when the parallel starts at the centre, as it does when drawn through the vertex
    // that the circle is centred at.
    kernel::IntersectLineCircleOnBoard(board, kernel::FirstPoint(l2), l2.Radius,
                                       kernel::FirstPoint(l1), kernel::SecondPoint(l1),
                                       kernel::FirstPoint(e), kernel::SecondPoint(e), a, b);
  } else if (rules_.ParallelMeetsCircleOnBoard && circle1 && k2 == kind::Parallel) {
    kernel::IntersectLineCircleOnBoard(board, kernel::FirstPoint(l1), l1.Radius,
                                       kernel::FirstPoint(l2), kernel::SecondPoint(l2),
                                       kernel::FirstPoint(e), kernel::SecondPoint(e), a, b);
  }
  DropTriangleVertices(a, b);
  // Touching loci give their one point twice: one place, not a second one over it.
  if (b == a) b = NoPoint;
  return IsPoint(a);
}

// Of two places, the one beyond the diagonal is the vertex; two places on one side both stay.
void QuadrilateralForm::KeepFarSide() {
  const bool aFar = OnFarSide(Example.IntersectionA);
  const bool bFar = IsPoint(Example.IntersectionB) && OnFarSide(Example.IntersectionB);
  if (aFar && !bFar) {
    Example.IntersectionB = NoPoint;
  } else if (!aFar && bFar) {
    Example.IntersectionA = Example.IntersectionB;
    Example.IntersectionB = NoPoint;
  }
}

}  // namespace quadrilaterals
