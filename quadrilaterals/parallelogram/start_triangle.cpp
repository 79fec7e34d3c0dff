// The starting triangle from the typed values: the first side on the base line, two loci of the
// third vertex, their meeting point, then the triangle drawn anew as three named sides.
#include <cmath>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/intersections.h"
#include "kernel/segments.h"
#include "platform/numeric.h"
#include "quadrilaterals/common/registration.h"
#include "quadrilaterals/common/start_triangle.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "shell/screen_scaling.h"

namespace parallelogram {
namespace {

using kernel::BoardPoint;
using kernel::ObjectTable;

constexpr double kPi = 3.14159265358979;
constexpr BoardPoint kFirstVertex{150, 210};
constexpr double kRayLength = 500;

// A length in units on the board: 8 pixels a unit.
int Pixels(double units) {
  return platform::RoundHalfEven(units * 80 / 100 * 10);
}

float Units(BoardPoint from, BoardPoint to) {
  return static_cast<float>(std::hypot(to.X - from.X, to.Y - from.Y) / 8);
}

bool IsNoPoint(BoardPoint p) {
  return p.X == kernel::NoPoint.X || p.Y == kernel::NoPoint.Y;
}

void RegisterCircle(const std::string& name, BoardPoint centre, double radiusUnits) {
  NewObjectEntry(name);
  quadrilaterals::RegisterCircle(kernel::ObjectKind::Circle, kernel::ObjectCount, centre.X,
                                 centre.Y, centre.X + Pixels(radiusUnits));
}

}  // namespace

void RovnoForm::BuildStartTriangle(const std::string& thirdVertex) {
  platform::Surface& board = Pic.Image();
  const double w1 = platform::Val(txtVstup->Text());
  const double w2 = platform::Val(txtVstup2->Text());
  const double w3 = platform::Val(txtVstup3->Text());
  const std::string l1 = Letter(CurrentChoice, 0);
  const std::string l2 = Letter(CurrentChoice, 1);
  const bool sus = ChosenTheorem == "sus";
  const bool centreTriangle = Letter(CurrentChoice, 2) == "S";

  // SUS on a centre triangle gives the two half diagonals and the angle at S: the first side
  // comes from the law of cosines, in whole units.
  double side = w1;
  if (sus && centreTriangle) {
    side = platform::RoundHalfEven(
        std::sqrt(w1 * w1 + w2 * w2 - 2 * w1 * w2 * std::cos(w3 / (180 / kPi))));
  }
  const BoardPoint p1 = kFirstVertex;
  const BoardPoint p2{p1.X + Pixels(side), p1.Y};
  const int firstSide = kernel::ObjectCount + 1;
  NewObjectEntry(l1, l2);
  quadrilaterals::RegisterSegment(board, kernel::ObjectKind::Segment, firstSide, p1.X, p1.Y, p2.X,
                                  p2.Y, static_cast<float>(side), l1, l2);

  BoardPoint third = kernel::NoPoint;
  BoardPoint other = kernel::NoPoint;
  if (sus && !centreTriangle) {
    // The ray from the second vertex at the angle w3 to the first side, always upwards.
    const double dx = kRayLength * std::cos((180 - w3) / (180 / kPi));
    const int rayIndex = kernel::ObjectCount + 1;
    NewObjectEntry(l2, "X");
    quadrilaterals::RegisterRay(
        board, kernel::ObjectKind::Ray, rayIndex, p2.X, p2.Y, platform::RoundHalfEven(p2.X + dx),
        platform::RoundHalfEven(p1.Y - std::sqrt(kRayLength * kRayLength - dx * dx)));
    RegisterCircle("l", p2, w2);
    const kernel::ConstructionObject& circle = ObjectTable(kernel::ObjectCount);
    kernel::PolarPoint({circle.X1, circle.Y1}, circle.Radius, ObjectTable(rayIndex).Angle, third,
                       other);
  } else {
    RegisterCircle("k", p1, sus ? w1 : w3);
    RegisterCircle("l", p2, w2);
    const kernel::ConstructionObject& k = ObjectTable(kernel::ObjectCount - 1);
    const kernel::ConstructionObject& l = ObjectTable(kernel::ObjectCount);
    // Circles about one centre have no meeting point.
    if (p1 != p2) kernel::IntersectCircles(board, p1, k.Radius, p2, l.Radius, third, other);
  }

  if (IsNoPoint(third) || w3 < 0 || w3 > 180) {
    board.ForeColor = platform::kBlack;
    board.CurrentX = platform::RoundHalfEven(15 * shell::ScaleFactor());
    board.CurrentY = board.Height() / 2;
    board.Print(quadrilaterals::kNoTriangleNotice);
    AdvanceStep();
    Dialogue().StartTriangleFailed = true;
    return;
  }
  Dialogue().StartTriangleFailed = false;
  if (!IsNoPoint(other) && other.Y < third.Y) third = other;

  kernel::ObjectCount = 0;
  kernel::PointCount = 0;
  Pic.Cls();
  struct Side {
    std::string name1, name2;
    BoardPoint from, to;
    std::string label1, label2;
  };
  const Side sides[] = {{l1, l2, p1, p2, l1, l2},
                        {l2, thirdVertex, p2, third, "", thirdVertex},
                        {l1, thirdVertex, p1, third, "", ""}};
  for (const Side& s : sides) {
    NewObjectEntry(s.name1, s.name2);
    kernel::DrawSegment(board, kernel::ObjectKind::Segment, kernel::ObjectCount, s.from.X, s.from.Y,
                        s.to.X, s.to.Y, Units(s.from, s.to), s.label1, s.label2, false, true, true);
  }
}

}  // namespace parallelogram
