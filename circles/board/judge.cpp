#include "circles/board/judge.h"

#include <cmath>
#include <cstdlib>

#include "kernel/intersections.h"
#include "platform/numeric.h"

namespace circles {

namespace {

using kernel::BoardPoint;
using script::Check;
using script::Rule;

BoardPoint Rounded(double x, double y) {
  return {platform::RoundHalfEven(x), platform::RoundHalfEven(y)};
}

Placed LineOf(const char* kind, const char* name, const FreeLine& line) {
  return {kind, name, Rounded(line.X1, line.Y1), Rounded(line.X2, line.Y2), ""};
}

BoardPoint MidpointOf(const BoardPoint& a, const BoardPoint& b) {
  return {platform::RoundHalfEven(a.X + (double(b.X) - a.X) / 2),
          platform::RoundHalfEven(a.Y + (double(b.Y) - a.Y) / 2)};
}

bool Hits(const BoardPoint& candidate, const BoardPoint& at, int t) {
  return kernel::IsPoint(candidate) && Within(candidate, at.X, at.Y, t);
}

// The tangent `beside`, drawn before, runs through p: the other tangent may not take it again.
bool Taken(const Figure& figure, const char* beside, const BoardPoint& p) {
  const kernel::ConstructionObject* o = figure.Named(beside);
  if (o == nullptr) return false;
  const double dx = o->X2 - o->X1, dy = o->Y2 - o->Y1;
  const double length = std::hypot(dx, dy);
  return length != 0 && std::abs(dy * (p.X - o->X1) - dx * (p.Y - o->Y1)) / length < 1.5;
}

// The intersections of the registered line with the object named `cut`: a circle, or a line.
Pair CutWith(const Figure& figure, const char* cut, const BoardPoint& p1, const BoardPoint& p2) {
  Pair at{kernel::NoPoint, kernel::NoPoint};
  const kernel::ConstructionObject* o = figure.Named(cut);
  if (o == nullptr) return at;
  if (o->Kind == kernel::ObjectKind::Circle) {
    kernel::IntersectLineCircleOnBoard(*figure.Board, kernel::FirstPoint(*o),
                                       static_cast<float>(o->X2 - o->X1), p1, p2, p1, p2, at[0],
                                       at[1]);
  } else {
    kernel::IntersectLines(kernel::FirstPoint(*o), kernel::SecondPoint(*o), p1, p2, at[0], at[1]);
  }
  return at;
}

class Judgement {
 public:
  Judgement(const Rule& rule, const Figure& figure, const StepContext& step, const Drawing& d)
      : rule_(rule), figure_(figure), step_(step), d_(d) {
    v_.StepAfter = step.Step;
    v_.Then = rule.After;
  }

  Verdict Give() {
    switch (rule_.Is) {
      case Check::Line:
      case Check::Tangent:
        Line();
        break;
      case Check::LineFromA:
        LineFromA();
        break;
      case Check::Circle:
        Circle();
        break;
      case Check::Axis:
        Axis();
        break;
      case Check::Midpoint:
        Midpoint();
        break;
      case Check::Centre:
        Centre();
        break;
      case Check::Pair:
        PairPick();
        break;
      case Check::One:
        OnePick();
        break;
      case Check::Misplaced:
        Misplaced();
        break;
      case Check::None:
        break;
    }
    return v_;
  }

 private:
  // A wrong object is charged unless the step's choice already was.
  void Charge(std::int16_t code, int points = 0) {
    if (code == 0) return;
    if (step_.WrongChoice && !rule_.ChargedAfterWrongChoice) return;
    v_.Charges.push_back({code, points});
  }
  void Advance() { v_.StepAfter = step_.Step + rule_.Steps; }
  // Where a charged choice ends the step its own way; true when it did.
  bool EndedByWrongChoice() {
    if (!step_.WrongChoice || !rule_.OtherAfterWrongChoice) return false;
    v_.Then = rule_.AfterWrongChoice;
    return true;
  }

  // A perpendicular or parallel through its point, or a tangent through its touching point.
  void Line() {
    FreeLine line = d_.Line;
    const bool wrongTool =
        *rule_.Tool != '\0' &&
        step_.Task->Steps[static_cast<std::size_t>(step_.Step - 1)].Item3 != rule_.Tool;
    bool placed = false;
    if (rule_.Is == Check::Tangent) {
      std::vector<BoardPoint> free;
      for (const char* name : {rule_.Through, rule_.OrThrough}) {
        const BoardPoint p = figure_.Point(name);
        if (kernel::IsPoint(p) && !Taken(figure_, rule_.Beside, p)) free.push_back(p);
      }
      placed = SnapToPoints(line, free, rule_.Above, rule_.Below);
    } else if (rule_.By == script::Snap::Window) {
      placed = SnapToPoints(line, {figure_.Point(rule_.Through)}, rule_.Above, rule_.Below);
    } else {
      const BoardPoint target = figure_.Point(rule_.Through);
      placed = SnapToTarget(line, target, rule_.Tolerance);
      if (rule_.PassTest) placed = PassesThrough(line, target);
    }
    if (!placed && (!wrongTool || rule_.PlaceChargedWithWrongTool)) Charge(rule_.Wrong);
    const Placed drawn = LineOf(d_.Kind, rule_.Name, line);
    v_.Registered.push_back(drawn);
    Advance();
    if (wrongTool) {
      v_.Charges.push_back({rule_.WrongTool, 0});
      v_.Then = rule_.AfterWrongTool;
      return;
    }
    if (EndedByWrongChoice()) return;
    if (*rule_.Cut != '\0') {
      v_.Candidates = CutWith(figure_, rule_.Cut, drawn.P1, drawn.P2);
      if (!kernel::IsPoint((*v_.Candidates)[0]) && figure_.Named(rule_.Cut)) Charge(rule_.NoCut);
    }
  }

  // A line from A to the point of the chosen row (either way), its ends on named points near
  // them. A tangent may not take the touching point that the other tangent has taken.
  void LineFromA() {
    const BoardPoint end = figure_.Snapped(d_.At, 5);
    const Placed drawn{d_.Kind, "", d_.Anchor, end, ""};
    v_.Registered.push_back(drawn);
    const BoardPoint a = figure_.Point("A");
    const BoardPoint t = figure_.Point(step_.LineTo);
    const bool right = kernel::IsPoint(t) && !Taken(figure_, rule_.Beside, t) &&
                       ((d_.Anchor == a && end == t) || (d_.Anchor == t && end == a));
    if (!right) v_.Charges.push_back({rule_.Wrong, 0});
    Advance();
    if (*rule_.Cut != '\0') {
      v_.Candidates = CutWith(figure_, rule_.Cut, drawn.P1, drawn.P2);
      if (!kernel::IsPoint((*v_.Candidates)[0])) v_.Charges.push_back({rule_.NoCut, 0});
    }
  }

  // A circle of the radius the rule asks for, the radius being the release's horizontal
  // distance from the centre; registered at the expected radius when it is right.
  void Circle() {
    const int drawn = std::abs(d_.Anchor.X - d_.At.X);
    double expected = 0;
    bool right = false;
    if (rule_.Judged == script::Radius::HalfOfSA) {
      const BoardPoint s = figure_.Point("S"), a = figure_.Point("A");
      expected = std::hypot(double(a.X) - s.X, double(a.Y) - s.Y) / 2;
      right = drawn - rule_.Tolerance < expected && expected < drawn + rule_.Tolerance;
    } else {
      const BoardPoint a = figure_.Point("A");
      const BoardPoint centre =
          rule_.Judged == script::Radius::ThroughA ? d_.Anchor : figure_.Point(step_.Centre);
      const float d =
          static_cast<float>(std::hypot(double(centre.X) - a.X, double(centre.Y) - a.Y));
      const float t = static_cast<float>(rule_.Tolerance);
      expected = d;
      right = float(drawn) - t < d && d < float(drawn) + t;
    }
    if (!right) Charge(rule_.Wrong);
    const BoardPoint handle{right ? platform::RoundHalfEven(d_.Anchor.X + expected) : d_.At.X,
                            d_.Anchor.Y};
    v_.Registered.push_back({d_.Kind, rule_.Name, d_.Anchor, handle, ""});
    Advance();
    if (EndedByWrongChoice()) return;
    if (*rule_.Cut != '\0') {
      Pair at{kernel::NoPoint, kernel::NoPoint};
      if (const kernel::ConstructionObject* k = figure_.Named(rule_.Cut)) {
        kernel::IntersectCircles(
            *figure_.Board, kernel::FirstPoint(*k), static_cast<float>(std::abs(k->X2 - k->X1)),
            d_.Anchor, static_cast<float>(std::abs(handle.X - d_.Anchor.X)), at[0], at[1]);
      }
      v_.Candidates = at;
      if (!kernel::IsPoint(at[0])) Charge(rule_.NoCut);
    }
  }

  // The axis of AB laid through the press and moved onto the midpoint of AB when it passes
  // near it, registered with the midpoint C; it stands for two steps.
  void Axis() {
    const kernel::ConstructionObject& ab = step_.Reference;
    const BoardPoint anchor{ab.X2 == ab.X1 ? ab.X1 : d_.At.X, d_.At.Y};
    const FreeLine through = PerpendicularThrough(ab, anchor.X, anchor.Y, figure_.Board->Width(),
                                                  figure_.Board->Height());
    FreeLine axis{double(Pixel(through.X1)), double(Pixel(through.Y1)), double(Pixel(through.X2)),
                  double(Pixel(through.Y2))};
    const BoardPoint a = figure_.Point("A"), b = figure_.Point("B");
    const BoardPoint m{platform::RoundHalfEven((b.X - a.X) / 2.0 + a.X),
                       platform::RoundHalfEven((b.Y - a.Y) / 2.0 + a.Y)};
    const bool onMidpoint = SnapToTarget(axis, m, rule_.Tolerance);
    if (!onMidpoint) v_.Charges.push_back({rule_.Wrong, 0});
    const Placed line{d_.Kind,
                      rule_.Name,
                      {Pixel(axis.X1), Pixel(axis.Y1)},
                      {Pixel(axis.X2), Pixel(axis.Y2)},
                      ""};
    v_.Registered.push_back(line);
    v_.Registered.push_back(
        {kernel::ObjectKind::Point, "C", onMidpoint ? m : d_.At, {}, onMidpoint ? "AB" : ""});
    Advance();
    if (*rule_.Cut != '\0') {
      v_.Candidates = CutWith(figure_, rule_.Cut, line.P1, line.P2);
      if (!kernel::IsPoint((*v_.Candidates)[0])) v_.Charges.push_back({rule_.NoCut, 0});
    }
  }

  void Point(const std::string& name, const BoardPoint& at, const std::string& onLine) {
    v_.Registered.push_back({kernel::ObjectKind::Point, name, at, {}, onLine});
  }

  // The midpoint the button armed: placed on it when the press is within the tolerance.
  void Midpoint() {
    const BoardPoint expected = step_.Midpoints[0];
    const bool right = Hits(expected, d_.At, rule_.Tolerance);
    Point(rule_.Name, right ? expected : d_.At, right ? rule_.OnLine : "");
    if (!right) Charge(rule_.Wrong);
    Advance();
    EndedByWrongChoice();
  }

  // Code 09: the centre S1 of the first solution circle, then S2 of the second. Either midpoint
  // serves the first centre, as either intersection serves the first point of a pair; the second
  // centre is the midpoint that the first one left.
  void Centre() {
    const kernel::TaskRecord& task = *step_.Task;
    for (int k = 0; k < 2; ++k) {
      const int j = k == 0 ? rule_.TaskStep : rule_.SecondTaskStep;
      const kernel::TaskStep& ts = task.Steps[static_cast<std::size_t>(j)];
      if (ts.Item1 != (k == 0 ? "S1" : "S2") || ts.Done) continue;
      const BoardPoint other = figure_.Point(k == 0 ? "S2" : "S1");
      const BoardPoint* hit = nullptr;
      for (const BoardPoint& m : step_.Midpoints) {
        if (m == other || !Hits(m, d_.At, rule_.Tolerance)) continue;
        if (hit == nullptr || Nearer(m, *hit)) hit = &m;
      }
      Point(ts.Item1, hit ? *hit : d_.At, "");
      v_.Done.push_back(j);
      if (!hit) Charge(rule_.Wrong);
      Advance();
      return;
    }
  }

  // p lies nearer to the press than q.
  bool Nearer(const BoardPoint& p, const BoardPoint& q) const {
    auto d = [this](const BoardPoint& r) {
      return std::hypot(double(r.X) - d_.At.X, double(r.Y) - d_.At.Y);
    };
    return d(p) < d(q);
  }

  // One of the two intersections, each a press: the candidate hit, else the press itself.
  void PairPick() {
    const kernel::TaskRecord& task = *step_.Task;
    const Pair& c = step_.Candidates;
    const std::array<int, 2> steps = {rule_.TaskStep, rule_.SecondTaskStep};
    for (std::size_t k = 0; k < 2; ++k) {
      if (task.Steps[static_cast<std::size_t>(steps[k])].Done) continue;
      if (rule_.CandidatesNeeded && !kernel::IsPoint(c[k])) continue;
      const BoardPoint* hit = nullptr;
      for (const BoardPoint& candidate : c) {
        if (Hits(candidate, d_.At, 8) && (hit == nullptr || Nearer(candidate, *hit))) {
          hit = &candidate;
        }
      }
      Point(step_.PickName, hit ? *hit : d_.At, hit ? rule_.OnLine : "");
      v_.Done.push_back(steps[k]);
      if (!hit) v_.Charges.push_back({rule_.Wrong, rule_.Points});
      // The second point of a pair picked where the first one is.
      if (k == 1 && hit && !figure_.Objects.empty() &&
          kernel::FirstPoint(figure_.Objects.back()) == *hit) {
        v_.Charges.push_back({217, 0});
      }
      Advance();
      if (k == 1 && rule_.HalvesFromA) LeaveMidpoints(hit ? *hit : d_.At);
      return;
    }
  }

  // Code 09: the centres of the solution circles halve AB1 and AB2.
  void LeaveMidpoints(const BoardPoint& second) {
    const BoardPoint a = figure_.Point("A");
    v_.Midpoints = Pair{MidpointOf(a, figure_.Point("B1")), MidpointOf(a, second)};
  }

  // The one intersection of the step, right only as the step's own point picked once.
  void OnePick() {
    const kernel::TaskStep& ts = step_.Task->Steps[static_cast<std::size_t>(rule_.TaskStep)];
    const BoardPoint c = step_.Candidates[0];
    bool done = ts.Done;
    if (kernel::IsPoint(c)) {
      const bool right = Hits(c, d_.At, 8) && ts.Item1 == rule_.Name && !ts.Done;
      Point(rule_.Name, right ? c : d_.At, right ? rule_.OnLine : "");
      v_.Done.push_back(rule_.TaskStep);
      if (!right) v_.Charges.push_back({rule_.Wrong, 0});
      done = true;
    }
    if (done) Advance();
  }

  // A tool the step does not expect: registered as drawn, charged when the rule says so.
  void Misplaced() {
    if (std::string(d_.Kind) == kernel::ObjectKind::Circle) {
      v_.Registered.push_back({d_.Kind, rule_.Name, d_.Anchor, {d_.At.X, d_.Anchor.Y}, ""});
    } else {
      v_.Registered.push_back(LineOf(d_.Kind, rule_.Name, d_.Line));
    }
    Charge(rule_.Wrong);
    Advance();
  }

  const Rule& rule_;
  const Figure& figure_;
  const StepContext& step_;
  const Drawing& d_;
  Verdict v_;
};

}  // namespace

Verdict Judge(const Rule& rule, const Figure& figure, const StepContext& step,
              const Drawing& drawing) {
  return Judgement(rule, figure, step, drawing).Give();
}

}  // namespace circles
