/*
 * Works triangle examples along varied roads, each of whose flags changes how the side is placed,
 * the order of the loci, the drag gestures or the panning. Work takes the starting side from the
 * Pupil in marks_ and plans the two loci from the task table. It then searches for a side
 * placement that fits, and finally marks the givens and draws through marks_ and form_. Exact
 * geometry is computed in doubles from the side stored in the object table, read through
 * DrawnSide. Each drawn locus is kept in drawn_ on the unpanned board, so that the program's
 * vertices can be compared with where the loci meet. trace_ gathers one line per gesture, and
 * random choices all come from random_.
 */
#include "tests/triangles/road_pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "kernel/construction_tables.h"
#include "triangles/readouts.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;
using test_support::DirectionOf;
using test_support::Meetings;
using test_support::Normalized;
using test_support::Rounded;
using test_support::Unit;
using test_support::Unpanned;

constexpr double kPi = std::numbers::pi;
constexpr int kPanLimit = 140;  // the arrows stop 140 pixels from the unpanned board
// Offsets from -140 to 140 in steps of 20 give 15 values per axis, 225 candidate pans in all.
constexpr int kPanStep = 20;

// The ends of a side as the list names them.
std::pair<std::string, std::string> Ends(const std::string& side) {
  if (side == "c") return {"A", "B"};
  if (side == "b") return {"A", "C"};
  return {"B", "C"};
}

bool IsAngle(const std::string& name) {
  return name == "alfa" || name == "beta" || name == "gama";
}

std::string VertexOfAngle(const std::string& angle) {
  return angle == "alfa" ? "A" : (angle == "beta" ? "B" : "C");
}

}  // namespace

const std::vector<Road>& Roads() {
  // Built once on first use; the last road combines every flag except Mirrored and VertexOffBoard.
  static const std::vector<Road> roads = [] {
    std::vector<Road> r(11);
    r[0].Name = "as the task lists it";
    r[1].Name = "side drawn the other way round";
    r[1].Mirrored = true;
    r[2].Name = "loci in the other order";
    r[2].LociSwapped = true;
    r[3].Name = "circles dragged to the left";
    r[3].CirclesLeft = true;
    r[4].Name = "parallel released without a move";
    r[4].ParallelStill = true;
    r[5].Name = "rays released near their vertex";
    r[5].ShortRays = true;
    r[6].Name = "side slanted anywhere";
    r[6].Slanted = true;
    r[7].Name = "side with an end beyond the frame";
    r[7].NearFrame = true;
    r[8].Name = "pan before each locus";
    r[8].Slanted = r[8].PanBetween = true;
    r[9].Name = "panned so that the third vertex lies off the board";
    r[9].Slanted = r[9].VertexOffBoard = true;
    r[10].Name = "all of these at once";
    r[10].Slanted = r[10].NearFrame = r[10].LociSwapped = r[10].CirclesLeft = true;
    r[10].ParallelStill = r[10].ShortRays = r[10].PanBetween = true;
    return r;
  }();
  return roads;
}

double RoadPupil::Uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

bool RoadPupil::OnBoard(Spot p, double margin) const {
  // margin shrinks the accepted rectangle by that many pixels; a negative margin widens it.
  return p.X >= margin && p.X <= form_.Pic.Width - 1 - margin && p.Y >= margin &&
         p.Y <= form_.Pic.Height - 1 - margin;
}

void RoadPupil::PlanLoci() {
  const kernel::TaskRecord& task = kernel::TaskTable(form_.CurrentTask);
  const bool first = form_.Screen() == triangles::TriangleScreen::First;
  const std::string givens[] = {task.Item3, task.Item4, task.Item5};
  int angles = 0;
  int sides = 0;
  loci_.clear();
  // Steps 1 and 2 of the task are the two loci.
  for (std::size_t j = 1; j <= 2; ++j) {
    const std::string& tool = task.Steps[j].Item3;
    std::string element;
    if (tool == kernel::ObjectKind::Ray) {
      element = task.Item5;
      if (first) {
        int seen = 0;
        for (const std::string& g : givens) {
          // Takes the angles-th angle among the givens; with no such angle the element stays
          // Item5. For example, givens alfa, c, beta give the first ray alfa and the second beta.
          if (IsAngle(g) && seen++ == angles) element = g;
        }
        ++angles;
      }
    } else if (tool == kernel::ObjectKind::Circle) {
      element = task.Steps[j].Item4;
      if (first) {
        int seen = 0;
        for (const std::string& g : givens) {
          // Circles skip the starting side, counting only the other given sides.
          if (!IsAngle(g) && g != side_ && seen++ == sides) element = g;
        }
        ++sides;
      }
    } else {
      // The parallel carries the height to the starting side: side b gives "vb".
      element = "v" + side_;
    }
    loci_.push_back({tool, element});
  }
  // Only the drawing order changes; each locus keeps the element it was planned with.
  if (road_.LociSwapped) std::swap(loci_[0], loci_[1]);
}

Spot RoadPupil::NamedPoint(const Side& side, const std::string& name) const {
  const auto [firstName, secondName] = Ends(side_);
  if (name == firstName) return side.First;
  if (name == secondName) return side.Second;
  // Any other name, including a midpoint name such as "Sa", gives the midpoint.
  return 0.5 * (side.First + side.Second);  // the midpoint of the side ("Sa" of side a)
}

DrawnLocus RoadPupil::ExactLocus(const Side& side, const LocusPlan& plan) const {
  // The base is the end from which the letters run counter-clockwise (A for c, B for a, C for b),
  // and rho is the direction from it to the other end.
  const bool fromAToC = side_ == "b";
  const Spot base = fromAToC ? side.Second : side.First;
  const double rho = DirectionOf(fromAToC ? side.First - side.Second : side.Second - side.First);
  if (plan.Tool == kernel::ObjectKind::Ray) {
    const std::string vertex = VertexOfAngle(plan.Element);
    const Spot v = NamedPoint(side, vertex);
    const double theta = Value(plan.Element) * kPi / 180;
    const bool atBase = Length(v - base) < 1e-9;
    // At the base the ray turns theta from the side; at the other end it turns pi - theta from the
    // same direction, so both rays open to the same side of the line.
    return {DrawnLocus::Shape::Ray, v, Unit(atBase ? rho + theta : rho + kPi - theta)};
  }
  if (plan.Tool == kernel::ObjectKind::Circle) {
    const auto [p, q] = Ends(side_);
    const std::string& e = plan.Element;
    const std::string centre =
        e[0] == 't' ? "S" + e.substr(1)
                    : (std::string(1, static_cast<char>(std::tolower(p[0]))) == e ? q : p);
    // Circle radii are 8 pixels per unit.
    return {DrawnLocus::Shape::Circle, NamedPoint(side, centre), {}, 8.0 * Value(e)};
  }
  // The parallel lies 8·value pixels from the base along the normal rho + pi/2 and runs along rho.
  return {DrawnLocus::Shape::Line, base + 8.0 * Value(plan.Element) * Unit(rho + kPi / 2),
          Unit(rho)};
}

std::optional<Spot> RoadPupil::ExactVertex(const Side& side) const {
  const std::vector<Spot> meetings =
      Meetings(ExactLocus(side, loci_[0]), ExactLocus(side, loci_[1]));
  if (meetings.empty()) return std::nullopt;
  const bool fromAToC = side_ == "b";
  const Spot base = fromAToC ? side.Second : side.First;
  const Spot along = fromAToC ? side.First - side.Second : side.Second - side.First;
  for (const Spot& m : meetings) {
    // When two circles meet twice, the meeting on the counter-clockwise side of the base direction
    // is taken; otherwise the first meeting is used.
    if (Cross(along, m - base) < 0) return m;  // counter-clockwise on the screen
  }
  return meetings.front();
}

std::optional<Spot> RoadPupil::PressPoint(const Side& side, const LocusPlan& plan) const {
  const DrawnLocus exact = ExactLocus(side, plan);
  // Rays are pressed at their vertex and circles at their centre.
  if (plan.Tool != kernel::ObjectKind::Parallel) return exact.From;
  // The stretch of the parallel that lies on the board, at its middle.
  double low = 1e9;
  double high = -1e9;
  // Samples the line every 2 pixels over ±900 and keeps the stretch at least 3 pixels inside the
  // board; there is none when the line misses the board.
  for (double t = -900; t <= 900; t += 2) {
    if (OnBoard(exact.From + t * exact.Along, 3)) {
      low = std::min(low, t);
      high = std::max(high, t);
    }
  }
  if (low > high) return std::nullopt;
  return exact.From + ((low + high) / 2) * exact.Along;
}

bool RoadPupil::Fits(const Side& side) const {
  if (!OnBoard(side.First, 0) || !OnBoard(side.Second, 0)) return false;
  const auto vertex = ExactVertex(side);
  // Figures whose third vertex lies beyond 600 pixels on either axis are rejected.
  if (!vertex || std::abs(vertex->X) > 600 || std::abs(vertex->Y) > 600) return false;
  std::vector<Spot> pressed;
  for (const LocusPlan& plan : loci_) {
    const auto press = PressPoint(side, plan);
    if (!press) return false;
    pressed.push_back(*press);
  }
  if (!road_.VertexOffBoard) return true;
  // The vertex must start on the board, and some pan must keep every press point on it while
  // moving the vertex off.
  return OnBoard(*vertex) && PanFor(pressed, vertex, {0, 0}).has_value();
}

bool RoadPupil::PlaceSide() {
  const double length = 8.0 * Value(side_);
  const bool fromAToC = side_ == "b";
  const bool random = road_.Slanted || road_.NearFrame;
  const double w = form_.Pic.Width;
  const double h = form_.Pic.Height;
  // Up to 400 random attempts are made; level roads return on the first pass.
  for (int attempt = 0; attempt < 400; ++attempt) {
    Side side;
    if (!random) {
      // Level, the third vertex above it (below when drawn the other way round).
      const double direction = (fromAToC ? kPi : 0) + (road_.Mirrored ? kPi : 0);
      const Spot middle{192, road_.Mirrored ? 40.0 : 300.0};
      side.First = middle - (length / 2) * Unit(direction);
      side.Second = middle + (length / 2) * Unit(direction);
      // Ends are rounded to whole pixels here, so the exact geometry uses the same points that the
      // drag will press.
      side.First = kernel::ToVector(Rounded(side.First));
      side.Second = kernel::ToVector(Rounded(side.Second));
      planned_ = side;
      return true;
    }
    const Spot along = Unit(Uniform(0, 2 * kPi));
    Spot end{Uniform(0, w - 1), Uniform(0, h - 1)};
    // One coordinate is pushed into a strip: 16 pixels at the left or right, 11 at the top, or 21
    // at the bottom.
    if (road_.NearFrame) {
      // Between the board's edge and the frame, or on the frame line itself.
      switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
        case 0:
          end.X = Uniform(0, 15.99);
          break;
        case 1:
          end.X = w - 1 - Uniform(0, 15.99);
          break;
        case 2:
          end.Y = Uniform(0, 10.99);
          break;
        default:
          end.Y = h - 1 - Uniform(0, 20.99);
          break;
      }
    }
    // A random choice of which end is pinned, so that the other end lies at end ± length.
    const bool endIsFirst = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    side.First = kernel::ToVector(Rounded(endIsFirst ? end : end - length * along));
    side.Second = kernel::ToVector(Rounded(endIsFirst ? end + length * along : end));
    if (Fits(side)) {
      planned_ = side;
      return true;
    }
  }
  return false;
}

RoadPupil::Side RoadPupil::DrawnSide() const {
  const kernel::ConstructionObject& side = kernel::ObjectTable(1);
  return {kernel::ToVector(kernel::FirstPoint(side)), kernel::ToVector(kernel::SecondPoint(side))};
}

void RoadPupil::DrawSide() {
  // Row 1 draws side c, 2 side b, and 3 side a, as in Pupil.
  marks_.Choose(1, side_ == "c" ? 1 : (side_ == "b" ? 2 : 3));
  marks_.Type(std::to_string(Value(side_)));
  marks_.Drag(Rounded(planned_.First), Rounded(planned_.Second));
  std::ostringstream out;
  out << "side " << side_ << " from " << planned_.First.X << "," << planned_.First.Y << " to "
      << planned_.Second.X << "," << planned_.Second.Y << "\n";
  trace_ += out.str();
}

std::optional<BoardPoint> RoadPupil::PanFor(const std::vector<Spot>& on, std::optional<Spot> off,
                                            BoardPoint from) const {
  std::vector<BoardPoint> offsets;
  for (int x = -kPanLimit; x <= kPanLimit; x += kPanStep) {
    for (int y = -kPanLimit; y <= kPanLimit; y += kPanStep) {
      // The current offset is left out, so any pan found actually moves the board.
      if (BoardPoint{x, y} != from) offsets.push_back({x, y});
    }
  }
  std::vector<BoardPoint> fitting;
  for (const BoardPoint o : offsets) {
    // shift is the move from the current offset to o, applied to points seen at the current
    // offset.
    const Spot shift{static_cast<double>(o.X - from.X), static_cast<double>(o.Y - from.Y)};
    const bool onBoard =
        std::all_of(on.begin(), on.end(), [&](Spot p) { return OnBoard(p + shift); });
    // With -1 the off point must lie beyond a rectangle grown by one pixel, which puts it clearly
    // off the board.
    if (onBoard && (!off || !OnBoard(*off + shift, -1))) fitting.push_back(o);
  }
  if (fitting.empty()) return std::nullopt;
  // The same offset for the same figure: the choice follows the figure, not the generator.
  const auto seed = static_cast<std::size_t>(std::abs(on.front().X * 7 + on.front().Y * 13));
  return fitting[seed % fitting.size()];
}

void RoadPupil::PanTo(BoardPoint offset) {
  // Arrow 1 moves the construction right, 2 left, 3 down, 4 up.
  for (int clicks = 0; clicks < 40 && kernel::ViewOffset.X != offset.X; ++clicks) {
    form_.picSipka.On.Click(kernel::ViewOffset.X < offset.X ? 1 : 2);
  }
  for (int clicks = 0; clicks < 40 && kernel::ViewOffset.Y != offset.Y; ++clicks) {
    form_.picSipka.On.Click(kernel::ViewOffset.Y < offset.Y ? 3 : 4);
  }
  EXPECT_EQ(kernel::ViewOffset, offset) << "the arrows stopped short";
  std::ostringstream out;
  out << "panned to " << offset.X << "," << offset.Y << "\n";
  trace_ += out.str();
}

void RoadPupil::DrawLocus(const LocusPlan& plan) {
  if (road_.PanBetween) {
    // With PanBetween, the board is panned before each locus so that its press point stays on the
    // board.
    if (const auto press = PressPoint(DrawnSide(), plan)) {
      if (const auto offset = PanFor({*press}, std::nullopt, kernel::ViewOffset)) PanTo(*offset);
    }
  }
  if (plan.Tool == kernel::ObjectKind::Ray) {
    DrawRay(plan);
  } else if (plan.Tool == kernel::ObjectKind::Circle) {
    DrawCircle(plan);
  } else {
    DrawParallel(plan);
  }
}

void RoadPupil::DrawRay(const LocusPlan& plan) {
  const std::string vertex = VertexOfAngle(plan.Element);
  marks_.Choose(1, vertex[0] - 'A' + 1);
  marks_.Type(std::to_string(Value(plan.Element)));
  const double reach = road_.ShortRays ? Uniform(8, 30) : Uniform(60, 260);
  const std::string wanted = std::to_string(Value(plan.Element));
  // Where the window leaves the ray no room to show its angle, the pupil pans the board first.
  for (int pan = 0;; ++pan) {
    const DrawnLocus exact = ExactLocus(DrawnSide(), plan);
    const BoardPoint from = Rounded(exact.From);
    const auto end =
        test_support::RayRelease(form_.Pic, exact.From, exact.Along, reach, [&](BoardPoint p) {
          const auto shown =
              triangles::RayAngle(kernel::ObjectTable(1), from, p.X - from.X, p.Y - from.Y);
          // A release is accepted only where the shown angle's whole-number readout equals the
          // typed value.
          return shown && triangles::WholeNumber(*shown) == wanted;
        });
    if (end || pan == 6) {
      DragRay(plan, from, end.value_or(from));
      return;
    }
    form_.picSipka.On.Click(test_support::ArrowGivingRoom(exact.Along));
    form_.picSipka.On.Click(test_support::ArrowGivingRoom(exact.Along));
  }
}

void RoadPupil::DragRay(const LocusPlan& plan, BoardPoint from, BoardPoint to) {
  marks_.Drag(from, to);
  // The origin is stored unpanned and the direction as the raw drag vector.
  drawn_.push_back({DrawnLocus::Shape::Ray, Unpanned(kernel::ToVector(from)),
                    kernel::ToVector(to) - kernel::ToVector(from)});
  std::ostringstream out;
  out << "ray " << plan.Element << " from " << from.X << "," << from.Y << " to " << to.X << ","
      << to.Y << "\n";
  trace_ += out.str();
}

void RoadPupil::DrawCircle(const LocusPlan& plan) {
  const DrawnLocus exact = ExactLocus(DrawnSide(), plan);
  const auto [p, q] = Ends(side_);
  const Spot centre = exact.From;
  int row = 0;
  // Rows 1–3 are A, B and C, and rows 4–6 are Sa, Sb and Sc. A median matches its midpoint; any
  // other element matches the end of the starting side at the exact centre.
  for (int r = 1; r <= 6; ++r) {
    const std::string name = r <= 3 ? std::string(1, static_cast<char>('A' + r - 1))
                                    : "S" + std::string(1, static_cast<char>('a' + r - 4));
    const bool midpoint = name[0] == 'S';
    const bool isCentre = midpoint ? plan.Element[0] == 't' && name[1] == plan.Element[1]
                                   : plan.Element[0] != 't' &&
                                         Length(NamedPoint(DrawnSide(), name) - centre) < 1e-9 &&
                                         (name == p || name == q);
    if (isCentre) row = r;
  }
  // In a void function ASSERT_NE returns on failure, so no drag is made.
  ASSERT_NE(row, 0) << "no row for the circle " << plan.Element;
  marks_.Choose(4, row);
  marks_.Type(std::to_string(Value(plan.Element)));
  // The named point the press snaps to: the side's stored end or midpoint.
  const kernel::ConstructionObject& side = kernel::ObjectTable(1);
  // Midpoint rows press the stored third point of the side, not the computed midpoint.
  const BoardPoint from = row <= 3 ? Rounded(centre) : BoardPoint{side.X3, side.Y3};
  const int r = 8 * Value(plan.Element);
  // The release lies up to 25 pixels above or below the centre's row.
  const int dy = std::uniform_int_distribution<int>(-25, 25)(random_);
  BoardPoint to{from.X + (road_.CirclesLeft ? -r : r), from.Y + dy};
  // Where the window ends the pupil drags the other way.
  if (!test_support::WithinWindow(form_.Pic, to)) to.X = from.X + (road_.CirclesLeft ? r : -r);
  marks_.Drag(from, to);
  drawn_.push_back(
      {DrawnLocus::Shape::Circle, Unpanned(kernel::ToVector(from)), {}, static_cast<double>(r)});
  std::ostringstream out;
  out << "circle " << plan.Element << " about " << from.X << "," << from.Y << " to " << to.X << ","
      << to.Y << "\n";
  trace_ += out.str();
}

void RoadPupil::DrawParallel(const LocusPlan& plan) {
  marks_.Choose(3, 1);
  marks_.Type(std::to_string(Value(plan.Element)));
  const Side side = DrawnSide();
  const DrawnLocus exact = ExactLocus(side, plan);
  // Released at a point of the parallel on the board, either side of its middle.
  BoardPoint to = Rounded(exact.From);
  // Up to 500 tries to land on the board at least 2 pixels inside its edge; otherwise the release
  // stays at the exact From.
  for (int attempt = 0; attempt < 500; ++attempt) {
    const Spot p = exact.From + Uniform(-800, 800) * exact.Along;
    if (OnBoard(p, 2)) {
      to = Rounded(p);
      break;
    }
  }
  // A release without a move presses and releases at the same point through the handlers directly.
  if (road_.ParallelStill) {
    form_.BoardMouseDown({platform::kLeftButton, 0, to.X, to.Y});
    form_.BoardMouseUp({platform::kLeftButton, 0, to.X, to.Y});
  } else {
    // Otherwise the drag starts from a random board pixel one pixel clear of the border.
    const BoardPoint from{std::uniform_int_distribution<int>(1, form_.Pic.Width - 2)(random_),
                          std::uniform_int_distribution<int>(1, form_.Pic.Height - 2)(random_)};
    marks_.Drag(from, to);
  }
  drawn_.push_back(
      {DrawnLocus::Shape::Line, Unpanned(kernel::ToVector(to)), side.Second - side.First});
  std::ostringstream out;
  out << "parallel " << plan.Element << " through " << to.X << "," << to.Y << "\n";
  trace_ += out.str();
}

bool RoadPupil::Work() {
  side_ = marks_.SideLetter();
  PlanLoci();
  // Work returns false only when no placement fits, and nothing has been drawn by then.
  if (!PlaceSide()) return false;
  marks_.MarkGivens();
  DrawSide();
  // With VertexOffBoard, the board is panned once after the side is drawn, using the press points
  // and the exact vertex.
  if (road_.VertexOffBoard) {
    const Side side = DrawnSide();
    std::vector<Spot> pressed;
    for (const LocusPlan& plan : loci_) {
      if (const auto press = PressPoint(side, plan)) pressed.push_back(*press);
    }
    if (const auto offset = PanFor(pressed, ExactVertex(side), kernel::ViewOffset)) {
      PanTo(*offset);
    }
  }
  for (const LocusPlan& plan : loci_) DrawLocus(plan);
  return true;
}

bool RoadPupil::WorkWrong(const test_support::WrongLocus& wrong) {
  side_ = marks_.SideLetter();
  PlanLoci();
  PlaceSide();
  marks_.MarkGivens();
  DrawSide();
  for (std::size_t j = 0; j < loci_.size(); ++j) {
    // The step at index wrong.Step is replaced by the wrong gesture; all others are drawn as
    // planned.
    if (static_cast<int>(j) != wrong.Step) {
      DrawLocus(loci_[j]);
    } else if (!DrawWrong(wrong, loci_[j])) {
      return false;
    }
  }
  return true;
}

bool RoadPupil::DrawWrong(const test_support::WrongLocus& wrong, const LocusPlan& replaced) {
  const Side side = DrawnSide();
  const int value = Value(replaced.Element);
  const kernel::ConstructionObject& drawnSide = kernel::ObjectTable(1);
  // "S" presses the stored third point of the side; any other name goes through NamedPoint.
  const BoardPoint at = wrong.At == "S" ? BoardPoint{drawnSide.X3, drawnSide.Y3}
                                        : Rounded(NamedPoint(side, wrong.At));
  // Towards the third vertex of the exact figure, for a ray and for where a line is let go.
  const Spot towards = ExactVertex(side).value_or(Spot{192, 100});
  form_.ToolButtonDown(wrong.Button, {platform::kLeftButton, 0, 5, 5});
  // When the wrong tool's list or row is not shown or not enabled, nothing is drawn and false is
  // returned.
  if (!form_.Combo.Visible() || !form_.ComboLabel[wrong.Row].Visible() ||
      !form_.ComboLabel[wrong.Row].Enabled) {
    return false;
  }
  form_.ListRowChosen(wrong.Row);
  marks_.Type(std::to_string(value));
  BoardPoint to = at;
  if (wrong.Button == 1) {
    const std::string wanted = std::to_string(value);
    const Spot along = towards - kernel::ToVector(at);
    // A release counts when no angle is shown or the shown angle equals the typed value; otherwise
    // the release lies 150 pixels along the direction.
    to = test_support::RayRelease(form_.Pic, kernel::ToVector(at), along, 150, [&](BoardPoint p) {
           const auto shown = triangles::RayAngle(drawnSide, at, p.X - at.X, p.Y - at.Y);
           return !shown || triangles::WholeNumber(*shown) == wanted;
         }).value_or(Rounded(kernel::ToVector(at) + (150 / std::max(1.0, Length(along))) * along));
  } else if (wrong.Button == 4) {
    // Circles are dragged to the right by the radius.
    to = {at.X + 8 * value, at.Y};
  } else if (wrong.Button == 3) {
    // At the distance of the value from the side, towards the third vertex.
    const Spot along = Normalized(side.Second - side.First);
    const Spot normal{-along.Y, along.X};
    // The sign of the dot product turns the normal towards the third vertex.
    const double toward = kernel::Dot(towards - side.First, normal) < 0 ? -1.0 : 1.0;
    const Spot across = (8.0 * value * toward) * normal;
    to = Rounded(kernel::ToVector(at) + across);
  }
  marks_.Drag(at, to);
  std::ostringstream out;
  out << "wrong: button " << wrong.Button << " row " << wrong.Row << " at " << wrong.At << " ("
      << at.X << "," << at.Y << ") to " << to.X << "," << to.Y << "\n";
  trace_ += out.str();
  return true;
}

std::vector<Spot> RoadPupil::Vertices() const {
  std::vector<Spot> vertices;
  // Objects from index 4 onwards that are points count as vertices, compared on the unpanned
  // board.
  for (int i = 4; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Kind == kernel::ObjectKind::Point)
      vertices.push_back(Unpanned(kernel::ToVector(kernel::FirstPoint(o))));
  }
  return vertices;
}

bool RoadPupil::WhereLociMeet(Spot p) const {
  // Both loci must have been drawn.
  return drawn_.size() == 2 && test_support::NearAMeeting(drawn_[0], drawn_[1], p);
}

bool RoadPupil::VerticesWhereLociMeet() const {
  // Returns false when no point object exists, as well as when any vertex lies away from the
  // meetings.
  if (drawn_.size() != 2 || !form_.ConstructionFinished) return false;
  // Loci and vertices compared on the unpanned board.
  bool any = false;
  for (int i = 4; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Kind != kernel::ObjectKind::Point) continue;
    any = true;
    const Spot v = Unpanned(kernel::ToVector(kernel::FirstPoint(o)));
    if (!test_support::NearAMeeting(drawn_[0], drawn_[1], v)) return false;
  }
  return any;
}

std::string RoadPupil::Trace() const {
  std::ostringstream out;
  out << trace_;
  for (int i = 4; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Kind == kernel::ObjectKind::Point) {
      // Raw stored coordinates, together with the current pan offset for reading them.
      out << "vertex " << o.X1 << "," << o.Y1 << " on the board panned to " << kernel::ViewOffset.X
          << "," << kernel::ViewOffset.Y << "\n";
    }
  }
  if (drawn_.size() == 2) {
    for (const Spot& m : Meetings(drawn_[0], drawn_[1])) {
      out << "loci meet at " << m.X << "," << m.Y << " of the unpanned board\n";
    }
  }
  return out.str();
}

}  // namespace triangles_test
