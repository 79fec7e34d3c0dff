// Completing the triangle: the third vertex where the two loci meet, and the triangle drawn
// over the construction.
#include <cmath>
#include <numbers>

#include "kernel/kernel.h"
#include "platform/text_ink.h"
#include "triangles/readouts.h"
#include "triangles/triangle_form.h"

namespace triangles {
namespace {

using kernel::BoardPoint;
using kernel::ConstructionObject;
using kernel::NoPoint;
namespace Kind = kernel::ObjectKind;

bool IsLineLike(const ConstructionObject& o) {
  return o.Kind == Kind::Line || o.Kind == Kind::Ray || o.Kind == Kind::Perpendicular ||
         o.Kind == Kind::Parallel;
}

// The candidates that lie on a ray; the first of them ends up in a.
void KeepOnRay(const ConstructionObject& ray, BoardPoint& a, BoardPoint& b) {
  kernel::KeepPointsOnRay(kernel::FirstPoint(ray), kernel::SecondPoint(ray), a, b);
}

// Keeps the solution for which A, B, C run counter-clockwise on the screen: with the side AB
// drawn from left to right, C above it.
void KeepCounterClockwise(const ConstructionObject& side, BoardPoint& a, BoardPoint& b) {
  // A candidate on the reference point itself has no direction; it counts as direction 0.
  const double t = TurnFromReference(side, a);
  if (t > 180 && t < 360) {
    a = b;
    b = NoPoint;
  }
}

// Whether the text's ink printed at spot, with two pixels to spare around it, covers only white.
bool BlankAround(const platform::Surface& board, BoardPoint spot, const platform::InkBox& ink) {
  constexpr int kSpare = 2;
  for (int y = spot.Y + ink.Top - kSpare; y <= spot.Y + ink.Bottom + kSpare; ++y) {
    for (int x = spot.X + ink.Left - kSpare; x <= spot.X + ink.Right + kSpare; ++x) {
      if (board.Point(x, y) != platform::kWhite) return false;
    }
  }
  return true;
}

// Where the name of a third vertex is printed: outside its triangle, at the first blank place on
// rings around the vertex, the nearest ring first, each tried from straight away from the
// triangle's middle turning to either side; straight away on the nearest ring when nothing is
// blank.
BoardPoint VertexNameSpot(const platform::Surface& board, BoardPoint v, BoardPoint p, BoardPoint q,
                          const platform::InkBox& ink) {
  const double awayX = 2.0 * v.X - p.X - q.X;  // from the middle of the triangle
  const double awayY = 2.0 * v.Y - p.Y - q.Y;
  const double away = awayX == 0 && awayY == 0 ? -std::numbers::pi / 2 : std::atan2(awayY, awayX);
  auto spotAt = [&](double distance, double angle) {
    const double inkX = (ink.Left + ink.Right) / 2.0;
    const double inkY = (ink.Top + ink.Bottom) / 2.0;
    return BoardPoint{static_cast<int>(std::lround(v.X + distance * std::cos(angle) - inkX)),
                      static_cast<int>(std::lround(v.Y + distance * std::sin(angle) - inkY))};
  };
  constexpr int kTurns = 12;  // of 15 degrees, to the far side
  for (const int distance : {9, 12, 15, 18, 21}) {
    for (int turn = 0; turn <= kTurns; ++turn) {
      for (const int side : {1, -1}) {
        const BoardPoint spot = spotAt(distance, away + side * turn * std::numbers::pi / kTurns);
        if (BlankAround(board, spot, ink)) return spot;
      }
    }
  }
  return spotAt(12, away);
}

}  // namespace

bool TriangleForm::FindThirdVertex(BoardPoint& a, BoardPoint& b) const {
  const int n = kernel::ObjectCount;
  const ConstructionObject& side = kernel::ObjectTable(n - 2);
  const ConstructionObject& p = kernel::ObjectTable(n - 1);
  const ConstructionObject& l = kernel::ObjectTable(n);
  const bool second = screen_ == TriangleScreen::Second;
  a = NoPoint;
  b = NoPoint;
  const platform::Surface& board = Pic.Image();
  auto lineAndCircle =
      [&](const char* kind) -> std::pair<const ConstructionObject*, const ConstructionObject*> {
    if (p.Kind == kind && l.Kind == Kind::Circle) return {&p, &l};
    if (l.Kind == kind && p.Kind == Kind::Circle) return {&l, &p};
    return {nullptr, nullptr};
  };
  if (IsLineLike(p) && IsLineLike(l)) {
    kernel::IntersectLinesOfFigure(kernel::FirstPoint(p), kernel::SecondPoint(p),
                                   kernel::FirstPoint(l), kernel::SecondPoint(l), a, b);
    if (p.Kind == Kind::Ray) KeepOnRay(p, a, b);
    if (l.Kind == Kind::Ray) KeepOnRay(l, a, b);
  } else if (const auto [ray, circle] = lineAndCircle(Kind::Ray); ray) {
    if (second && kernel::FirstPoint(*circle) == kernel::FirstPoint(*ray)) {
      kernel::PolarPoint(kernel::FirstPoint(*circle), circle->Radius, ray->Angle, a, b);
    } else {
      kernel::IntersectLineCircle(kernel::FirstPoint(*circle), circle->Radius,
                                  kernel::FirstPoint(*ray), kernel::SecondPoint(*ray),
                                  kernel::FirstPoint(side), kernel::SecondPoint(side), a, b);
      KeepOnRay(*ray, a, b);
    }
  } else if (const auto [parallel, pc] = lineAndCircle(Kind::Parallel);
             parallel && kernel::FirstPoint(*pc) != kernel::FirstPoint(*parallel)) {
    kernel::IntersectLineCircleOnBoard(
        board, kernel::FirstPoint(*pc), pc->Radius, kernel::FirstPoint(*parallel),
        kernel::SecondPoint(*parallel), kernel::FirstPoint(side), kernel::SecondPoint(side), a, b);
  } else if (const auto [perpendicular, kc] = lineAndCircle(Kind::Perpendicular);
             perpendicular && kernel::FirstPoint(*kc) != kernel::FirstPoint(*perpendicular)) {
    kernel::IntersectLineCircleOnBoard(board, kernel::FirstPoint(*kc), kc->Radius,
                                       kernel::FirstPoint(*perpendicular),
                                       kernel::SecondPoint(*perpendicular),
                                       kernel::FirstPoint(side), kernel::SecondPoint(side), a, b);
    KeepCounterClockwise(kernel::ObjectTable(1), a, b);
  } else if (p.Kind == Kind::Circle && l.Kind == Kind::Circle &&
             !(second && kernel::FirstPoint(p) == kernel::FirstPoint(l))) {
    kernel::IntersectCircles(board, kernel::FirstPoint(p), p.Radius, kernel::FirstPoint(l),
                             l.Radius, a, b);
    if (a != NoPoint) KeepCounterClockwise(kernel::ObjectTable(1), a, b);
  }
  if (a == NoPoint) return false;
  if (!second || b == a) b = NoPoint;
  return true;
}

void TriangleForm::CompleteFigure(bool registerVertex) {
  const bool wasFinished = ConstructionFinished;
  if (!wasFinished) {
    const ConstructionObject& side = kernel::ObjectTable(kernel::ObjectCount - 2);
    const std::string ends = side.Name1 + side.Name2;
    if (ends == "AB") Pic.Tag = "C";
    if (ends == "AC") Pic.Tag = "B";
    if (ends == "BC") Pic.Tag = "A";
    BoardPoint a, b;
    if (!FindThirdVertex(a, b)) return;
    for (const auto& [vertex, name] : {std::pair{a, Pic.Tag}, std::pair{b, Pic.Tag + "'"}}) {
      if (vertex == NoPoint) continue;
      ++kernel::ObjectCount;
      // Without a label: the name is printed with the triangle, once its sides are there.
      kernel::DrawPoint(Pic.Image(), Kind::Point, name, kernel::ObjectCount, vertex.X, vertex.Y, "",
                        "", true);
    }
    if (registerVertex) {
      kernel::PointRecord record;
      record.FigurePoints = 1;
      record.X1 = a.X;
      record.Y1 = a.Y;
      record.Name1 = Pic.Tag;
      kernel::AppendPointRecord(record);
    }
    ConstructionFinished = true;
  }
  DrawTriangle();
  Pic.Enabled = false;
}

void TriangleForm::DrawTriangle() const {
  platform::Surface& board = const_cast<platform::PictureBox&>(Pic).Image();
  board.DrawWidth = 2;
  const int n = kernel::ObjectCount;
  const bool twoSolutions = screen_ == TriangleScreen::Second &&
                            kernel::ObjectTable(n).Name1.size() > 1 &&
                            kernel::ObjectTable(n).Name1[1] == '\'';
  const ConstructionObject& side =
      kernel::ObjectTable(screen_ == TriangleScreen::First ? n - 3 : 1);
  std::vector<const ConstructionObject*> vertices = {&kernel::ObjectTable(n)};
  if (twoSolutions) vertices.insert(vertices.begin(), &kernel::ObjectTable(n - 1));
  board.Line(side.X1, side.Y1, side.X2, side.Y2, platform::kBlack);
  for (const ConstructionObject* vertex : vertices) {
    const BoardPoint v = kernel::FirstPoint(*vertex);
    board.Line(side.X2, side.Y2, v.X, v.Y, platform::kBlack);
    board.Line(v.X, v.Y, side.X1, side.Y1, platform::kBlack);
  }
  for (const ConstructionObject* vertex : vertices) {
    const BoardPoint spot = VertexNameSpot(
        board, kernel::FirstPoint(*vertex), kernel::FirstPoint(side), kernel::SecondPoint(side),
        platform::TextInk(board.TextFont, vertex->Name1, board.SmoothText));
    board.CurrentX = spot.X;
    board.CurrentY = spot.Y;
    board.Print(vertex->Name1);
  }
}

}  // namespace triangles
