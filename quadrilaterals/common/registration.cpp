// The quadrilateral screens' registration of segments, rays, circles and points.
#include "quadrilaterals/common/registration.h"

#include <cmath>
#include <cstdlib>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/label_spot.h"
#include "platform/color.h"
#include "platform/numeric.h"

namespace quadrilaterals {

namespace {

using kernel::BoardPoint;
using kernel::ConstructionObject;

// The three margins bound ClipRayEnd: 15 pixels from the left and right edges, 10 from the top and
// 20 from the bottom.
constexpr int kSideMargin = 15;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 20;
// Label width and search radius are handed to FindLabelSpot only when a name is placed at a free
// spot.
constexpr int kLabelWidth = 15;
constexpr int kLabelSearchRadius = 10;
constexpr int kTickHalf = 5;
constexpr int kSlantTick = 4;

ConstructionObject* Entry(int index) {
  // Index 0 and negative indices are refused here; Contains decides the upper bound of the table.
  if (index < 1 || !kernel::ObjectTable.Contains(index)) return nullptr;
  return &kernel::ObjectTable(index);
}

// The next point record; null when the table is full. Fields the caller does not write keep what
// the slot held.
kernel::PointRecord* NextPointRecord() {
  // The slot is taken with a pre-increment, so records fill slots 1 to kLastIndex and slot 0 is
  // never written.
  if (kernel::PointCount >= kernel::PointTable.kLastIndex) return nullptr;
  return &kernel::PointTable(++kernel::PointCount);
}

// figurePoints: 2 for a segment's ends, 1 for a ray, whose second point is no point of the figure.
void AppendTwoPoints(const ConstructionObject& o, int figurePoints) {
  if (kernel::PointRecord* r = NextPointRecord()) {
    r->FigurePoints = figurePoints;
    r->X1 = o.X1;
    r->Y1 = o.Y1;
    r->Name1 = o.Name1;
    r->X2 = o.X2;
    r->Y2 = o.Y2;
    r->Name2 = o.Name2;
  }
}

void AppendOnePoint(const ConstructionObject& o) {
  if (kernel::PointRecord* r = NextPointRecord()) {
    r->FigurePoints = 1;
    r->X1 = o.X1;
    r->Y1 = o.Y1;
    r->Name1 = o.Name1;
  }
}

void PrintAt(platform::Surface& board, BoardPoint at, const std::string& text) {
  // An empty name leaves the board's CurrentX and CurrentY as they were.
  if (text.empty()) return;
  board.CurrentX = at.X;
  board.CurrentY = at.Y;
  board.Print(text);
}

void PrintName(platform::Surface& board, BoardPoint at, const std::string& text,
               NamePlacement placement) {
  if (placement == NamePlacement::FreeSpot) {
    kernel::FindLabelSpot(board, at, kLabelWidth, kLabelSearchRadius);
  }
  PrintAt(board, at, text);
}

// Pulls the second point of a ray back into the board's margins; a ray running parallel to the
// edge it lies beyond cannot be pulled and stays as it is.
void ClipRayEnd(const platform::Surface& board, int x1, int y1, int& x2, int& y2) {
  const int w = board.Width();
  const int h = board.Height();
  // Each clamp skips a ray parallel to its edge, which avoids dividing by zero. The clamps run in
  // order, so a later one may move a point an earlier one set. Example: from (100, 100) through
  // (0, 50), the slope is 0.5, so y2 = 100 + 0.5 * (15 - 100) = 57.5, which rounds half-even to
  // 58, and x2 = 15.
  if (x2 < kSideMargin && x2 != x1) {
    y2 =
        platform::RoundHalfEven(y1 + static_cast<double>(y2 - y1) / (x2 - x1) * (kSideMargin - x1));
    x2 = kSideMargin;
  }
  if (x2 > w - kSideMargin && x2 != x1) {
    y2 = platform::RoundHalfEven(y1 +
                                 static_cast<double>(y2 - y1) / (x2 - x1) * (w - kSideMargin - x1));
    x2 = w - kSideMargin;
  }
  if (y2 < kTopMargin && y2 != y1) {
    // Unlike the x clamps, these multiply the integer differences before the floating division.
    x2 = platform::RoundHalfEven(x1 +
                                 static_cast<double>((x2 - x1) * (kTopMargin - y1)) / (y2 - y1));
    y2 = kTopMargin;
  }
  if (y2 > h - kBottomMargin && y2 != y1) {
    const int b = h - kBottomMargin;
    x2 = platform::RoundHalfEven(x1 + static_cast<double>((x2 - x1) * (b - y1)) / (y2 - y1));
    y2 = b;
  }
}

}  // namespace

void RegisterSegment(platform::Surface& board, const std::string& kind, int index, int x1, int y1,
                     int x2, int y2, float value, const std::string& name1,
                     const std::string& name2, NamePlacement placement) {
  ConstructionObject* o = Entry(index);
  if (!o) return;
  o->X1 = x1;
  o->Y1 = y1;
  o->X2 = x2;
  o->Y2 = y2;
  o->Value = value;
  // The midpoint is rounded half to even; for example, x1 = 10 and x2 = 15 give 12.5, stored as
  // 12.
  o->X3 = platform::RoundHalfEven((x2 - x1) / 2.0 + x1);
  o->Y3 = platform::RoundHalfEven((y2 - y1) / 2.0 + y1);
  // The entry's old Angle is the fallback that DirectionAngle receives, which is how a segment
  // with coincident ends keeps its previous direction.
  o->Angle = kernel::DirectionAngle(x2 - x1, y2 - y1, o->Angle);
  o->Kind = kind;
  board.Line(x1, y1, x2, y2, platform::kBlack);
  // Both end names use one offset, chosen by the direction of the whole segment.
  const BoardPoint offset = NameOffset(NamePlacementRow(o->Angle));
  PrintName(board, {x1 + offset.X, y1 + offset.Y}, name1, placement);
  PrintName(board, {x2 + offset.X, y2 + offset.Y}, name2, placement);
  // The record takes the entry's Name1 and Name2, which the caller wrote, not the printed name1
  // and name2.
  AppendTwoPoints(*o, 2);
}

void RegisterRay(const platform::Surface& board, const std::string& kind, int index, int x1, int y1,
                 int x2, int y2) {
  ConstructionObject* o = Entry(index);
  if (!o) return;
  // The direction comes from the points as passed, before ClipRayEnd rounds the second point, so
  // clipping cannot shift the stored angle.
  const float angle = kernel::DirectionAngle(x2 - x1, y2 - y1, o->Angle);
  ClipRayEnd(board, x1, y1, x2, y2);
  o->X1 = x1;
  o->Y1 = y1;
  o->X2 = x2;
  o->Y2 = y2;
  o->Angle = angle;
  o->Kind = kind;
  AppendTwoPoints(*o, 1);
}

void RegisterCircle(const std::string& kind, int index, int xc, int yc, int x2) {
  ConstructionObject* o = Entry(index);
  if (!o) return;
  o->X1 = xc;
  o->Y1 = yc;
  o->X2 = x2;
  // Only the horizontal distance counts, and Y2 is not written, so the caller must pass x2 on the
  // centre's row.
  o->Radius = static_cast<float>(std::abs(xc - x2));
  o->Kind = kind;
  AppendOnePoint(*o);
}

void RegisterPoint(platform::Surface& board, const std::string& kind, const std::string& name,
                   int index, int x, int y, const std::string& text, const std::string& lineName) {
  ConstructionObject* o = Entry(index);
  if (!o) return;
  o->X1 = x;
  o->Y1 = y;
  o->Name1 = name;
  o->Kind = kind;

  const std::string c1 = lineName.substr(0, 1);
  const std::string c2 = lineName.size() > 1 ? lineName.substr(1, 1) : "";
  BoardPoint p1{0, 0};
  BoardPoint p2{0, 0};
  bool found1 = false;
  bool found2 = false;
  // The first match wins, scanning records in table order and Name1 before Name2. A point that is
  // not found stays at (0, 0).
  for (int i = 1; i <= kernel::PointCount; ++i) {
    const kernel::PointRecord& r = kernel::PointTable(i);
    for (const auto& [pointName, point] :
         {std::pair{r.Name1, BoardPoint{r.X1, r.Y1}}, std::pair{r.Name2, BoardPoint{r.X2, r.Y2}}}) {
      if (!found1 && pointName == c1) {
        p1 = point;
        found1 = true;
      }
      if (!found2 && pointName == c2) {
        p2 = point;
        found2 = true;
      }
    }
  }
  // DirectionAngle gets 0 as its fallback when the two line points coincide.
  const float a = kernel::DirectionAngle(p2.X - p1.X, p2.Y - p1.Y, 0.0f);
  const int row = NamePlacementRow(a);
  const double t = std::tan(static_cast<double>(a));
  board.DrawWidth = 1;
  // The tick is perpendicular to the line: its direction (t, 1) against the line's screen
  // direction (cos a, -sin a) gives t cos a - sin a = 0. Rows 2, 6, 8 and 12 have |tan| at most 1,
  // so x is scaled by t. The steep rows in default divide by t instead. Because of this split, the
  // horizontal rows 1 and 7 never reach a division by zero.
  switch (row) {
    case 1:
    case 7:
      board.Line(x, y - kTickHalf, x, y + kTickHalf, platform::kBlack);
      break;
    case 4:
    case 10:
      board.Line(x - kTickHalf, y, x + kTickHalf, y, platform::kBlack);
      break;
    case 2:
    case 6:
    case 8:
    case 12:
      board.Line(platform::RoundHalfEven(x - kSlantTick * t), y - kSlantTick,
                 platform::RoundHalfEven(x + kSlantTick * t), y + kSlantTick, platform::kBlack);
      break;
    default:
      board.Line(x - kSlantTick, platform::RoundHalfEven(y - kSlantTick / t), x + kSlantTick,
                 platform::RoundHalfEven(y + kSlantTick / t), platform::kBlack);
      break;
  }
  // The text sits at the offset of the same table row as the tick.
  const BoardPoint offset = NameOffset(row);
  PrintAt(board, {x + offset.X, y + offset.Y}, text);
  AppendOnePoint(*o);
}

}  // namespace quadrilaterals
