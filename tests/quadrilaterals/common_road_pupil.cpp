/*
 * Works a quadrilateral example along one of several roads, varying the order of the loci, drag
 * directions, ray lengths, how a parallel is pressed, and pans, with random press points drawn
 * from random_. Marking, building, choosing lists, dragging and panning go through steps_.
 * ExactLocus computes each locus from the task step and the current construction; the Draw methods
 * press along it, record what was drawn in drawn_ in unpanned coordinates and append a line to
 * trace_. Work and WorkWrong return false when a road cannot be followed, and Places,
 * WhereLociMeet and VertexWhereLociMeet afterwards compare drawn_ with the form's intersection
 * points.
 */
#include "tests/quadrilaterals/common_road_pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "kernel/construction_tables.h"
#include "kernel/intersections.h"

namespace quadrilaterals_test {

namespace {

using kernel::BoardPoint;
using test_support::DrawnLocus;
using test_support::Meetings;
using test_support::Rounded;
using test_support::Spot;
using test_support::Unit;
using test_support::Unpanned;

constexpr double kPi = std::numbers::pi;
// With kPanStep the candidate pans form a grid of 21 by 21 offsets from -200 to 200.
constexpr int kPanReach = 200;  // the arrows stop 200 pixels from the unpanned board
constexpr int kPanStep = 20;
constexpr double kPointerReach = 300;  // how far from the vertex the pupil turns the pointer

const kernel::TaskStep& StepOf(const quadrilaterals::QuadrilateralForm& form, int j) {
  return kernel::TaskTable(form.CurrentTask).Steps[static_cast<std::size_t>(j)];
}

// The drawn object whose two names are the two letters, in either order.
const kernel::ConstructionObject* Named(char p, char q) {
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Name1.size() == 1 && o.Name2.size() == 1 &&
        ((o.Name1[0] == p && o.Name2[0] == q) || (o.Name1[0] == q && o.Name2[0] == p))) {
      return &o;
    }
  }
  return nullptr;
}

}  // namespace

const std::vector<QuadRoad>& QuadRoads() {
  // Built once on first call; road 0 sets no flag, road 7 sets every flag except VertexOffBoard.
  static const std::vector<QuadRoad> roads = [] {
    std::vector<QuadRoad> r(8);
    r[0].Name = "as the task lists it";
    r[1].Name = "loci in the other order";
    r[1].LociSwapped = true;
    r[2].Name = "circles dragged to the left";
    r[2].CirclesLeft = true;
    r[3].Name = "rays released near their vertex";
    r[3].ShortRays = true;
    r[4].Name = "parallel released without a move";
    r[4].ParallelStill = true;
    r[5].Name = "pan before each locus";
    r[5].PanBetween = true;
    r[6].Name = "panned so that the fourth vertex lies off the board";
    r[6].VertexOffBoard = true;
    r[7].Name = "all of these at once";
    r[7].LociSwapped = r[7].CirclesLeft = r[7].ShortRays = r[7].ParallelStill = true;
    r[7].PanBetween = true;
    return r;
  }();
  return roads;
}

bool RoadPupil::OnBoard(Spot p, double margin) const {
  // Inclusive bounds shrunk by margin; a negative margin widens them, so margin -1 accepts x from
  // -1 to Width.
  return p.X >= margin && p.X <= form_.Pic.Width - 1 - margin && p.Y >= margin &&
         p.Y <= form_.Pic.Height - 1 - margin;
}

DrawnLocus RoadPupil::ExactLocus(int j) const {
  const kernel::TaskStep& step = StepOf(form_, j);
  const double value = steps_.LocusValue(j);
  if (step.Item3 == kernel::ObjectKind::Circle) {
    // The radius is 8 pixels per unit of the given value: 5 gives 40.
    return {DrawnLocus::Shape::Circle,
            kernel::ToVector(steps_.PointOf(step.Item4.substr(1, 1))),
            {},
            8 * value};
  }
  if (step.Item3 == kernel::ObjectKind::Ray) {
    // "AXAB": from A, the angle measured from the side AB towards the figure.
    const char vertex = step.Item4[0];
    const char other = step.Item4[3];
    const Spot v = kernel::ToVector(steps_.PointOf(std::string(1, vertex)));
    const kernel::ConstructionObject* side = Named(vertex, other);
    const double s = side ? side->Angle : 0;
    // The angle is added to the side's direction when the side starts at the vertex; otherwise the
    // side points towards the vertex and the ray's direction is s + pi - theta. Without a side the
    // angle counts from 0.
    const bool atFirst = side && side->Name1[0] == vertex;
    const double theta = value * kPi / 180;
    return {DrawnLocus::Shape::Ray, v, Unit(atFirst ? s + theta : s + kPi - theta)};
  }
  // The parallel to a base through the triangle's vertex off that base.
  const std::string side = step.Item4 == "va" ? "AB" : "CD";
  std::string through;
  for (const char v : form_.Example.ChosenTriangle) {
    if (side.find(v) == std::string::npos) through = std::string(1, v);
  }
  const Spot from = kernel::ToVector(steps_.PointOf(side.substr(0, 1)));
  const Spot to = kernel::ToVector(steps_.PointOf(side.substr(1, 1)));
  // The line runs through the vertex off the base, along the base from its first letter to its
  // second.
  return {DrawnLocus::Shape::Line, kernel::ToVector(steps_.PointOf(through)), to - from};
}

std::optional<BoardPoint> RoadPupil::PanFor(const std::vector<Spot>& on,
                                            std::optional<Spot> off) const {
  const BoardPoint from = kernel::ViewOffset;
  std::vector<BoardPoint> fitting;
  for (int x = -kPanReach; x <= kPanReach; x += kPanStep) {
    for (int y = -kPanReach; y <= kPanReach; y += kPanStep) {
      // Spots are in current board coordinates, so each candidate is applied as its difference
      // from the current ViewOffset.
      const Spot shift{static_cast<double>(x - from.X), static_cast<double>(y - from.Y)};
      const bool onBoard =
          std::all_of(on.begin(), on.end(), [&](Spot p) { return OnBoard(p + shift); });
      // Every on-spot must fit the board exactly, and the off-spot must lie outside even the board
      // widened by one pixel.
      if (onBoard && (!off || !OnBoard(*off + shift, -1))) fitting.push_back({x, y});
    }
  }
  if (fitting.empty()) return std::nullopt;
  // A uniform choice among all fitting pans, so the road varies from run to run with random_.
  return fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random_)];
}

void RoadPupil::DrawRay(int j) {
  // Where the window leaves the ray too little room, the pupil pans the board first.
  for (int pan = 0; pan < 6; ++pan) {
    const DrawnLocus planned = ExactLocus(j);
    if (test_support::WithinWindow(form_.Pic, Rounded(planned.From + 40 * planned.Along))) break;
    form_.picSipka.On.Click(test_support::ArrowGivingRoom(planned.Along));
    form_.picSipka.On.Click(test_support::ArrowGivingRoom(planned.Along));
  }
  const DrawnLocus exact = ExactLocus(j);
  const BoardPoint from = Rounded(exact.From);
  const std::string wanted = std::to_string(steps_.LocusValue(j)) + "°";
  form_.txtVstup->SetText(std::to_string(steps_.LocusValue(j)));
  form_.BoardMouseDown({platform::kLeftButton, 0, from.X, from.Y});
  // The pointer turned about the vertex: the middle of the directions whose readout shows the
  // value.
  const auto shows = [&](double degrees, double reach) {
    const BoardPoint p = Rounded(exact.From + reach * Unit(degrees * kPi / 180));
    form_.BoardMouseMove({platform::kLeftButton, 0, p.X, p.Y});
    return form_.Text.Caption() == wanted;
  };
  // found stays -1 when no direction shows the value; low, high and middle then stay -1 too.
  double found = -1;
  for (int degree = 0; degree < 360 && found < 0; ++degree) {
    if (shows(degree, kPointerReach)) found = degree;
  }
  // Some readouts are narrower than a degree of the pointer's turn.
  for (int tenth = 0; tenth < 3600 && found < 0; ++tenth) {
    if (shows(tenth / 10.0, kPointerReach)) found = tenth / 10.0;
  }
  double low = found;
  double high = found;
  while (found >= 0 && low > found - 2 && shows(low - 0.01, kPointerReach)) low -= 0.01;
  while (found >= 0 && high < found + 2 && shows(high + 0.01, kPointerReach)) high += 0.01;
  const double middle = (low + high) / 2;
  // Short rays release 8 to 30 pixels from the vertex, others 60 to 300.
  std::uniform_real_distribution<double> reachOf(road_.ShortRays ? 8 : 60,
                                                 road_.ShortRays ? 30 : kPointerReach);
  const double reach = reachOf(random_);
  const BoardPoint to =
      test_support::RayRelease(form_.Pic, exact.From, Unit(middle * kPi / 180), reach,
                               [&](BoardPoint p) {
                                 form_.BoardMouseMove({platform::kLeftButton, 0, p.X, p.Y});
                                 return form_.Text.Caption() == wanted;
                               })
          .value_or(Rounded(exact.From + reach * Unit(middle * kPi / 180)));
  form_.BoardMouseMove({platform::kLeftButton, 0, to.X, to.Y});
  // The ray starts where the press snapped to.
  const Spot origin = kernel::ToVector(form_.Stage.BoardAnchor);
  form_.BoardMouseUp({platform::kLeftButton, 0, to.X, to.Y});
  // The drawn ray is recorded from the snapped anchor towards the release point, not as the exact
  // locus, so the checks test what was actually drawn.
  drawn_.push_back({DrawnLocus::Shape::Ray, Unpanned(origin), kernel::ToVector(to) - origin});
  std::ostringstream out;
  out << "ray " << StepOf(form_, j).Item4 << " from " << from.X << "," << from.Y << " to " << to.X
      << "," << to.Y << " (" << middle << " degrees on the screen)\n";
  trace_ += out.str();
}

void RoadPupil::DrawCircle(int j) {
  const DrawnLocus exact = ExactLocus(j);
  const BoardPoint centre = Rounded(exact.From);
  const int r = static_cast<int>(exact.Radius);
  form_.txtVstup->SetText(std::to_string(steps_.LocusValue(j)));
  // The release lies up to 25 pixels above or below the level of the centre; the recorded circle
  // keeps the truncated radius r.
  const int dy = std::uniform_int_distribution<int>(-25, 25)(random_);
  BoardPoint to{centre.X + (road_.CirclesLeft ? -r : r), centre.Y + dy};
  // Where the window ends the pupil drags the other way.
  if (!test_support::WithinWindow(form_.Pic, to)) to.X = centre.X + (road_.CirclesLeft ? r : -r);
  steps_.Drag(centre, to);
  drawn_.push_back(
      {DrawnLocus::Shape::Circle, Unpanned(kernel::ToVector(centre)), {}, static_cast<double>(r)});
  std::ostringstream out;
  out << "circle " << StepOf(form_, j).Item4 << " about " << centre.X << "," << centre.Y << " to "
      << to.X << "," << to.Y << "\n";
  trace_ += out.str();
}

void RoadPupil::DrawParallel(int j) {
  const DrawnLocus exact = ExactLocus(j);
  const Spot along = test_support::Normalized(exact.Along);
  // Pressed on the parallel where the board shows it, either side of its vertex.
  BoardPoint at = Rounded(exact.From);
  // Up to 500 random points within 600 pixels either side of the vertex along the parallel; the
  // first at least 2 pixels inside the edge is pressed, otherwise the vertex itself.
  for (int attempt = 0; attempt < 500; ++attempt) {
    const Spot p = exact.From + std::uniform_real_distribution<double>(-600, 600)(random_) * along;
    if (OnBoard(p, 2)) {
      at = Rounded(p);
      break;
    }
  }
  if (road_.ParallelStill) {
    form_.BoardMouseDown({platform::kLeftButton, 0, at.X, at.Y});
    form_.BoardMouseUp({platform::kLeftButton, 0, at.X, at.Y});
  } else {
    // The press starts anywhere inside the one-pixel border and the drag ends on the parallel.
    const BoardPoint from{std::uniform_int_distribution<int>(1, form_.Pic.Width - 2)(random_),
                          std::uniform_int_distribution<int>(1, form_.Pic.Height - 2)(random_)};
    form_.BoardMouseDown({platform::kLeftButton, 0, from.X, from.Y});
    form_.BoardMouseMove({platform::kLeftButton, 0, at.X, at.Y});
    form_.BoardMouseUp({platform::kLeftButton, 0, at.X, at.Y});
  }
  // The exact parallel is recorded, unlike a ray, whose drawn direction is kept.
  drawn_.push_back({DrawnLocus::Shape::Line, Unpanned(exact.From), exact.Along});
  std::ostringstream out;
  out << "parallel " << StepOf(form_, j).Item4 << " through " << at.X << "," << at.Y << "\n";
  trace_ += out.str();
}

void RoadPupil::DrawLocus(int j) {
  const DrawnLocus exact = ExactLocus(j);
  const bool parallel = exact.Kind == DrawnLocus::Shape::Line;
  // A vertex is pressed on the board; a parallel anywhere the board shows it.
  if (road_.PanBetween || (!parallel && !OnBoard(exact.From))) {
    if (const auto pan = PanFor({parallel ? Spot{192, 160} : exact.From}, std::nullopt)) {
      steps_.PanTo({pan->X, pan->Y});
      std::ostringstream out;
      out << "panned to " << pan->X << "," << pan->Y << "\n";
      trace_ += out.str();
    }
  }
  steps_.ChooseLocus(j);
  const std::string& kind = StepOf(form_, j).Item3;
  if (kind == kernel::ObjectKind::Ray) {
    DrawRay(j);
  } else if (kind == kernel::ObjectKind::Circle) {
    DrawCircle(j);
  } else {
    DrawParallel(j);
  }
}

bool RoadPupil::Work() {
  steps_.MarkGivens();
  steps_.BuildTriangle();
  if (road_.VertexOffBoard) {
    // The pan must keep every vertex to be pressed on the board and leave the first meeting off
    // it; it is then dropped if any meeting lands on the widened board. Loci that never meet, or
    // no fitting pan, end the road with false.
    const std::vector<Spot> meetings = Meetings(ExactLocus(0), ExactLocus(1));
    std::vector<Spot> pressed;
    for (int j = 0; j < 2; ++j) {
      if (ExactLocus(j).Kind != DrawnLocus::Shape::Line) pressed.push_back(ExactLocus(j).From);
    }
    if (meetings.empty()) return false;
    std::optional<BoardPoint> pan = PanFor(pressed, meetings.front());
    for (const Spot& m : meetings) {
      if (pan && OnBoard(m + Spot{static_cast<double>(pan->X), static_cast<double>(pan->Y)}, -1)) {
        pan.reset();
      }
    }
    if (!pan) return false;
    steps_.PanTo({pan->X, pan->Y});
  }
  // LociSwapped draws step 1 before step 0.
  const int first = road_.LociSwapped ? 1 : 0;
  DrawLocus(first);
  DrawLocus(1 - first);
  return true;
}

bool RoadPupil::WorkWrong(const test_support::WrongLocus& wrong) {
  steps_.MarkGivens();
  steps_.BuildTriangle();
  // The wrong step is replaced by DrawWrong; a refusal returns false at once, leaving any later
  // step undrawn.
  for (const int j : {0, 1}) {
    if (j != wrong.Step) {
      DrawLocus(j);
    } else if (!DrawWrong(wrong)) {
      return false;
    }
  }
  return true;
}

bool RoadPupil::DrawWrong(const test_support::WrongLocus& wrong) {
  const BoardPoint at = steps_.PointOf(wrong.At);
  // False without pressing when the point is off the board, or after the tool press when the list
  // or its row is hidden or disabled.
  if (!OnBoard(kernel::ToVector(at))) return false;
  form_.ToolButtonDown(wrong.Button, {platform::kLeftButton, 0, 10, 10});
  if (!form_.Combo.Visible() || !form_.ComboLabel[wrong.Row].Visible() ||
      !form_.ComboLabel[wrong.Row].Enabled) {
    return false;
  }
  form_.ListRowChosen(wrong.Row);
  const int value = steps_.LocusValue(wrong.Step);
  form_.txtVstup->SetText(std::to_string(value));
  // Towards where the exact loci meet, for a ray; the value as radius for a circle.
  const std::vector<Spot> meetings = Meetings(ExactLocus(0), ExactLocus(1));
  // A ray aims at the first meeting of the exact loci, or at (192,100) when they do not meet; a
  // circle's end is 8 pixels per unit to the right; other buttons release where they pressed.
  const Spot towards = meetings.empty() ? Spot{192, 100} : meetings.front();
  BoardPoint to = at;
  if (wrong.Button == 4) to = {at.X + 8 * value, at.Y};
  form_.BoardMouseDown({platform::kLeftButton, 0, at.X, at.Y});
  if (wrong.Button == 1) {
    const std::string wanted = std::to_string(value) + "°";
    const Spot along = towards - kernel::ToVector(at);
    to = test_support::RayRelease(form_.Pic, kernel::ToVector(at), along, 150, [&](BoardPoint p) {
           form_.BoardMouseMove({platform::kLeftButton, 0, p.X, p.Y});
           return form_.Text.Caption() == wanted;
         }).value_or(Rounded(kernel::ToVector(at) + (150 / std::max(1.0, Length(along))) * along));
  }
  form_.BoardMouseMove({platform::kLeftButton, 0, to.X, to.Y});
  form_.BoardMouseUp({platform::kLeftButton, 0, to.X, to.Y});
  std::ostringstream out;
  out << "wrong: button " << wrong.Button << " row " << wrong.Row << " at " << wrong.At << " ("
      << at.X << "," << at.Y << ") to " << to.X << "," << to.Y << "\n";
  trace_ += out.str();
  return true;
}

std::vector<Spot> RoadPupil::Places() const {
  std::vector<Spot> places;
  for (const BoardPoint place : {form_.Example.IntersectionA, form_.Example.IntersectionB}) {
    // Intersection points are converted to unpanned coordinates, NoPoint ones skipped.
    if (place != kernel::NoPoint) places.push_back(Unpanned(kernel::ToVector(place)));
  }
  return places;
}

bool RoadPupil::WhereLociMeet(Spot p) const {
  // False until both loci are drawn.
  return drawn_.size() == 2 && test_support::NearAMeeting(drawn_[0], drawn_[1], p);
}

bool RoadPupil::VertexWhereLociMeet() const {
  // Each vertex found must lie near a meeting of the drawn loci and on no end of objects 1 to 3;
  // the result also needs IntersectionA to exist.
  if (drawn_.size() != 2 || !form_.ConstructionFinished) return false;
  for (const BoardPoint place : {form_.Example.IntersectionA, form_.Example.IntersectionB}) {
    if (place == kernel::NoPoint) continue;
    const Spot v = Unpanned(kernel::ToVector(place));
    if (!test_support::NearAMeeting(drawn_[0], drawn_[1], v)) return false;
    for (int i = 1; i <= 3; ++i) {
      const kernel::ConstructionObject& side = kernel::ObjectTable(i);
      if (kernel::SamePlace(place, kernel::FirstPoint(side)) ||
          kernel::SamePlace(place, kernel::SecondPoint(side))) {
        return false;
      }
    }
  }
  return form_.Example.IntersectionA != kernel::NoPoint;
}

std::string RoadPupil::Trace() const {
  std::ostringstream out;
  out << trace_;
  for (const BoardPoint place : {form_.Example.IntersectionA, form_.Example.IntersectionB}) {
    if (place != kernel::NoPoint) {
      // Vertices are printed in current panned coordinates, meetings in unpanned ones.
      out << "vertex " << place.X << "," << place.Y << " on the board panned to "
          << kernel::ViewOffset.X << "," << kernel::ViewOffset.Y << "\n";
    }
  }
  if (drawn_.size() == 2) {
    for (const Spot& m : Meetings(drawn_[0], drawn_[1])) {
      out << "loci meet at " << m.X << "," << m.Y << " of the unpanned board\n";
    }
  }
  return out.str();
}

}  // namespace quadrilaterals_test
