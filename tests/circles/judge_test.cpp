// The board's judge on small figures laid by hand: each case is a figure, a drawing and the
// verdict the script's rule for the step gives it, without a screen. The edges of the tolerances,
// and the wrong ways a pupil can draw a step's own object.
#include "circles/board/judge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "circles/script/script.h"
#include "kernel/construction_records.h"

namespace circles_test {
namespace {

using circles::Charged;
using circles::Drawing;
using circles::FreeLine;
using circles::Verdict;
using kernel::BoardPoint;
namespace kind = kernel::ObjectKind;

// A figure of named objects, each with the named points the board snaps to.
class Sketch {
 public:
  Sketch& Point(const std::string& name, int x, int y) {
    return Add(kind::Point, name, "", {x, y}, {0, 0}, {x, y, 0, 0, 0, 0, name, "", ""});
  }
  Sketch& Line(const std::string& name, int x1, int y1, int x2, int y2) {
    return Add(kind::Line, name, "", {x1, y1}, {x2, y2}, {x1, y1, x2, y2, 0, 0, name, name, ""});
  }
  Sketch& Circle(const std::string& name, int x, int y, int r) {
    return Add(kind::Circle, name, "", {x, y}, {x + r, y}, {x, y, 0, 0, 0, 0, name, "", ""});
  }
  Sketch& Segment(const std::string& first, const std::string& second, int x1, int y1, int x2,
                  int y2) {
    return Add(kind::Segment, first, second, {x1, y1}, {x2, y2},
               {x1, y1, x2, y2, 0, 0, first, second, ""});
  }
  circles::Figure Figure() const {
    circles::Figure figure = figure_;
    figure.Board = &board_;
    return figure;
  }

 private:
  Sketch& Add(const char* kindOf, const std::string& name1, const std::string& name2, BoardPoint p1,
              BoardPoint p2, const kernel::PointRecord& record) {
    kernel::ConstructionObject o;
    o.Kind = kindOf;
    o.Name1 = name1;
    o.Name2 = name2;
    o.X1 = p1.X;
    o.Y1 = p1.Y;
    o.X2 = p2.X;
    o.Y2 = p2.Y;
    figure_.Objects.push_back(o);
    figure_.Points.push_back(record);
    return *this;
  }
  circles::Figure figure_;
  platform::Surface board_{384, 335};
};

// The shipped task line of the code: the names and tools its steps expect.
kernel::TaskRecord TaskOf(int code) {
  kernel::TaskRecord task;
  auto steps = [&task](std::initializer_list<std::pair<const char*, const char*>> items) {
    std::size_t j = 0;
    for (auto [name, tool] : items) task.Steps[j++] = {name, "", tool, "", false};
  };
  if (code == 1)
    steps({{"b", "kolmice"},
           {"A1", "prusecik"},
           {"A2", "prusecik"},
           {"t1", "rovnobezka"},
           {"t2", "rovnobezka"}});
  if (code == 2)
    steps({{"b", "rovnobezka"},
           {"A1", "prusecik"},
           {"A2", "prusecik"},
           {"t1", "kolmice"},
           {"t2", "kolmice"}});
  if (code == 4) steps({{"b", "kolmice"}, {"B", "prusecik"}, {"C", "stred"}, {"k", "kruznice"}});
  if (code == 8) steps({{"c", "kolmice"}, {"B", "prusecik"}, {"k", "kruznice"}});
  return task;
}

const circles::script::Rule& RuleOf(int code, int step, const std::string& tool) {
  const circles::script::Step* row = circles::script::StepOf(code, step);
  EXPECT_NE(row, nullptr);
  const circles::script::Board& board = row->Expects;
  if (tool == kind::Perpendicular) return board.Perpendicular;
  if (tool == kind::Parallel) return board.Parallel;
  if (tool == kind::Circle) return board.Circle;
  if (tool == kind::Line) return board.Line;
  if (tool == "stred") return board.Midpoint;
  return board.Intersection;
}

Verdict JudgeAt(int code, int step, const char* tool, const Sketch& sketch, const Drawing& drawing,
                circles::StepContext context = {}) {
  static kernel::TaskRecord task;
  task = TaskOf(code);
  context.Task = &task;
  context.Step = step;
  Drawing d = drawing;
  d.Kind = tool;
  return circles::Judge(RuleOf(code, step, tool), sketch.Figure(), context, d);
}

std::vector<int> Codes(const Verdict& v) {
  std::vector<int> codes;
  for (const Charged& c : v.Charges) codes.push_back(c.Code);
  return codes;
}

// A level line at y, across the board.
FreeLine Level(double y) {
  return {0, y, 384, y};
}

// ---- The radius of a circle ----

struct RadiusCase {
  int Code, Step;
  int Drawn;                // the radius the pupil drags
  std::vector<int> Logged;  // the codes charged
  int Registered;           // the radius the circle is registered with
};

void PrintTo(const RadiusCase& c, std::ostream* os) {
  *os << "code " << c.Code << ", step " << c.Step << ", radius " << c.Drawn;
}

class CircleRadius : public ::testing::TestWithParam<RadiusCase> {};

// The centre at (200, 160), 60 px below A; in code 03 the centre B halves the segment SA of
// 100 px.
TEST_P(CircleRadius, IsRightWithinItsToleranceAndSnapsToTheExpectedRadius) {
  const RadiusCase& c = GetParam();
  Sketch sketch;
  circles::StepContext context;
  if (c.Code == 3) {
    sketch.Segment("S", "A", 150, 160, 250, 160).Circle("k", 150, 160, 40).Point("B", 200, 160);
  } else {
    sketch.Point("A", 200, 100).Point(c.Code == 9 ? "S1" : "C", 200, 160);
    context.Centre = "S1";
  }
  const Verdict v = JudgeAt(c.Code, c.Step, kind::Circle, sketch,
                            {.Anchor = {200, 160}, .At = {200 + c.Drawn, 160}}, context);
  EXPECT_EQ(Codes(v), c.Logged);
  ASSERT_EQ(v.Registered.size(), 1u);
  EXPECT_EQ(v.Registered[0].P1, (BoardPoint{200, 160}));
  EXPECT_EQ(std::abs(v.Registered[0].P2.X - 200), c.Registered);
}

INSTANTIATE_TEST_SUITE_P(Edges, CircleRadius,
                         ::testing::Values(
                             // The circle over SA: within 4 of half |SA|.
                             RadiusCase{3, 2, 53, {}, 50}, RadiusCase{3, 2, 54, {206}, 54},
                             RadiusCase{3, 2, 47, {}, 50}, RadiusCase{3, 2, 46, {206}, 46},
                             // The circle k through A: within 2, in code 08 within 4.
                             RadiusCase{4, 4, 61, {}, 60}, RadiusCase{4, 4, 62, {210}, 62},
                             RadiusCase{4, 4, 59, {}, 60}, RadiusCase{4, 4, 58, {210}, 58},
                             RadiusCase{6, 5, 62, {216}, 62}, RadiusCase{7, 4, 58, {210}, 58},
                             RadiusCase{8, 3, 63, {}, 60}, RadiusCase{8, 3, 64, {212}, 64},
                             RadiusCase{8, 3, 57, {}, 60}, RadiusCase{8, 3, 56, {212}, 56},
                             // The circles l1 and l2 through A: within 4.
                             RadiusCase{9, 6, 63, {}, 60}, RadiusCase{9, 6, 64, {212}, 64},
                             RadiusCase{9, 6, 56, {212}, 56}));

// ---- Lines through their points ----

struct LineCase {
  const char* What;
  int Code, Step;
  const char* Tool;
  FreeLine Released;
  std::vector<int> Logged;
  double RegisteredY;  // a level line's height, where it is registered
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << "code " << c.Code << ", step " << c.Step << ": " << c.What;
}

class LineThroughItsPoint : public ::testing::TestWithParam<LineCase> {};

// The line b through S (S at (200, 200) in the circle k, the line a level above); the tangents
// t1 and t2 through the touching points A1 (200, 100) and A2 (200, 300) of k about S; t1 already
// drawn through A1 at step 5.
TEST_P(LineThroughItsPoint, IsMovedOntoItOrCharged) {
  const LineCase& c = GetParam();
  Sketch sketch;
  sketch.Point("S", 200, 200).Circle("k", 200, 200, 100).Line("a", 0, 40, 384, 40);
  if (c.Step >= 4) sketch.Point("A1", 200, 100).Point("A2", 200, 300);
  if (c.Step == 5) sketch.Line("t1", 0, 100, 384, 100);
  const Verdict v = JudgeAt(c.Code, c.Step, c.Tool, sketch, {.Line = c.Released});
  EXPECT_EQ(Codes(v), c.Logged);
  ASSERT_EQ(v.Registered.size(), 1u);
  EXPECT_EQ(v.Registered[0].P1.Y, c.RegisteredY);
  EXPECT_EQ(v.Registered[0].P2.Y, c.RegisteredY);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LineThroughItsPoint,
    ::testing::Values(
        // The parallel b: moved onto S within 7 pixels either side.
        LineCase{"7 below S", 2, 1, kind::Parallel, Level(207), {}, 200},
        LineCase{"8 below S", 2, 1, kind::Parallel, Level(208), {215}, 208},
        LineCase{"7 above S", 2, 1, kind::Parallel, Level(193), {}, 200},
        LineCase{"8 above S", 2, 1, kind::Parallel, Level(192), {215}, 192},
        // ... and through no other named point: the line a is not its point.
        LineCase{"along a", 2, 1, kind::Parallel, Level(42), {215, 204}, 42},
        // The last tangent: 2 above its point, up to 7 below.
        LineCase{"t2 2 above A2", 1, 5, kind::Parallel, Level(298), {}, 300},
        LineCase{"t2 3 above A2", 1, 5, kind::Parallel, Level(297), {215}, 297},
        LineCase{"t2 7 below A2", 1, 5, kind::Parallel, Level(307), {}, 300},
        LineCase{"t2 8 below A2", 1, 5, kind::Parallel, Level(308), {215}, 308},
        // A tangent touches the circle at a touching point that the other has not taken.
        LineCase{"t1 through A2", 1, 4, kind::Parallel, Level(300), {}, 300},
        LineCase{"t1 through S", 1, 4, kind::Parallel, Level(200), {215}, 200},
        LineCase{"t2 through A1, which t1 took", 1, 5, kind::Parallel, Level(100), {215}, 100},
        LineCase{"t2 through S", 1, 5, kind::Parallel, Level(200), {215}, 200},
        LineCase{"t1 through S", 2, 4, kind::Perpendicular, Level(200), {211}, 200},
        LineCase{"t2 through A1, which t1 took", 2, 5, kind::Perpendicular, Level(100), {211}, 100},
        LineCase{"t2 through A2", 2, 5, kind::Perpendicular, Level(300), {}, 300},
        // The task names the tool: the other one is charged.
        LineCase{"t1 as a perpendicular", 1, 4, kind::Perpendicular, Level(100), {19}, 100},
        LineCase{"b as a perpendicular", 2, 1, kind::Perpendicular, Level(200), {19}, 200}));

// The perpendicular b through S moved within 14 whole pixels, and passing through S after it.
TEST(LineThroughItsPoint, TargetSnapTakesUpTo14Pixels) {
  Sketch sketch;
  sketch.Point("S", 200, 200).Circle("k", 200, 200, 100).Line("a", 0, 40, 384, 40);
  struct Case {
    double X;
    std::vector<int> Logged;
    int RegisteredX;
  };
  for (const Case& c :
       {Case{214, {}, 200}, Case{186, {}, 200}, Case{215, {202}, 215}, Case{185, {202}, 185}}) {
    SCOPED_TRACE(c.X);
    const Verdict v = JudgeAt(1, 1, kind::Perpendicular, sketch, {.Line = {c.X, 0, c.X, 335}});
    EXPECT_EQ(Codes(v), c.Logged);
    EXPECT_EQ(v.Registered[0].P1.X, c.RegisteredX);
  }
}

// Code 06: the perpendicular c through B meets b at D, also where both lines start at D (each
// pressed at D's x): the exact c costs nothing and D is offered for the pick.
TEST(LineThroughItsPoint, TwoLinesThatStartAtOnePointMeetThere) {
  Sketch sketch;
  sketch.Line("a", 0, 200, 384, 200).Point("B", 200, 200).Line("b", 200, 120, 384, 28);
  for (const double from : {120.0, 335.0}) {
    SCOPED_TRACE(from == 120 ? "c drawn from D" : "c drawn up from the bottom edge, at D's x");
    const Verdict v =
        JudgeAt(6, 3, kind::Perpendicular, sketch, {.Line = {200, from, 200, 335 - from}});
    EXPECT_EQ(Codes(v), std::vector<int>{});
    ASSERT_TRUE(v.Candidates.has_value());
    EXPECT_EQ((*v.Candidates)[0], (BoardPoint{200, 120}));
  }
}

// Code 03: a tangent from A to a touching point, either way; the second may not take the point
// of the first again.
TEST(LineFromA, ReachesTheChosenTouchingPointThatNoTangentTook) {
  struct Case {
    const char* What;
    int Step;
    const char* To;  // the point of the chosen row
    BoardPoint From, At;
    bool Right;
    // The first tangent at step 6, as stored: from where it was drawn to the frame.
    BoardPoint FirstFrom{100, 100}, FirstTo{200, 50};
  };
  const BoardPoint a{100, 100}, t1{200, 50}, t2{200, 150}, s{300, 100};
  // The tangent AT2 drawn from T2 meets the frame 4 pixels left of A and 2 above it.
  const BoardPoint frame{96, 98};
  for (const Case& c :
       {Case{"A to T1", 5, "T1", a, t1, true}, Case{"T1 to A", 5, "T1", t1, a, true},
        Case{"A to T1 released 4 px off", 5, "T1", a, {t1.X + 4, t1.Y - 4}, true},
        Case{"A to T1 released 5 px off", 5, "T1", a, {t1.X + 5, t1.Y}, false},
        Case{"A to T2 for the row of T1", 5, "T1", a, t2, false},
        Case{"A to S", 5, "T1", a, s, false}, Case{"the row of AS", 5, "", a, s, false},
        Case{"A to T1 again", 6, "T1", a, t1, false}, Case{"A to T2", 6, "T2", a, t2, true},
        Case{"T1 to A beside the frame point of AT2", 6, "T1", t1, a, true, t2, frame}}) {
    SCOPED_TRACE(c.What);
    Sketch sketch;
    sketch.Segment("S", "A", s.X, s.Y, a.X, a.Y).Point("T1", t1.X, t1.Y).Point("T2", t2.X, t2.Y);
    if (c.Step == 6) sketch.Line("t1", c.FirstFrom.X, c.FirstFrom.Y, c.FirstTo.X, c.FirstTo.Y);
    circles::StepContext context;
    context.LineTo = c.To;
    const Verdict v =
        JudgeAt(3, c.Step, kind::Line, sketch, {.Anchor = c.From, .At = c.At}, context);
    EXPECT_EQ(Codes(v), c.Right ? std::vector<int>{} : std::vector<int>{208});
    EXPECT_EQ(v.Then.Goes,
              c.Step == 6 ? circles::script::Then::Finished : circles::script::Then::Next);
  }
}

// ---- Picks ----

TEST(Picks, TouchingPointsWithinEightPixelsEachOnce) {
  const circles::Pair candidates{BoardPoint{100, 100}, BoardPoint{200, 200}};
  kernel::TaskRecord task = TaskOf(1);
  struct Case {
    const char* What;
    bool FirstDone;
    BoardPoint At;
    std::vector<Charged> Logged;
    BoardPoint Registered;
  };
  Sketch sketch;
  sketch.Point("A1", 100, 100);
  for (const Case& c : {Case{"7 px from the first", false, {107, 93}, {}, {100, 100}},
                        Case{"the second", false, {199, 201}, {}, {200, 200}},
                        Case{"8 px from both", false, {92, 100}, {{219, 3}}, {92, 100}},
                        Case{"the second after the first", true, {200, 200}, {}, {200, 200}},
                        Case{"the first again", true, {100, 100}, {{217, 0}}, {100, 100}}}) {
    SCOPED_TRACE(c.What);
    task.Steps[1].Done = c.FirstDone;
    circles::StepContext context;
    context.Task = &task;
    context.Step = c.FirstDone ? 3 : 2;
    context.Candidates = candidates;
    context.PickName = c.FirstDone ? "A2" : "A1";
    const Verdict v =
        circles::Judge(RuleOf(1, context.Step, "prusecik"), sketch.Figure(), context, {.At = c.At});
    EXPECT_EQ(v.Charges, c.Logged);
    ASSERT_EQ(v.Registered.size(), 1u);
    EXPECT_EQ(v.Registered[0].Name, context.PickName);
    EXPECT_EQ(v.Registered[0].P1, c.Registered);
    EXPECT_EQ(v.Done, std::vector<int>{c.FirstDone ? 2 : 1});
    EXPECT_EQ(v.StepAfter, context.Step + 1);
  }
}

TEST(Picks, TheOneIntersectionIsTheStepsOwnPointPickedOnce) {
  const circles::Pair candidates{BoardPoint{100, 100}, kernel::NoPoint};
  struct Case {
    const char* What;
    const char* Expected;  // the task's name of the point
    bool Done;
    bool Present;
    std::vector<int> Logged;
    int StepAfter;
  };
  for (const Case& c : {Case{"right", "B", false, true, {}, 3},
                        Case{"the task names another point", "X", false, true, {214}, 3},
                        Case{"picked before", "B", true, true, {214}, 3},
                        Case{"no candidate", "B", false, false, {}, 2}}) {
    SCOPED_TRACE(c.What);
    kernel::TaskRecord task = TaskOf(4);
    task.Steps[1].Item1 = c.Expected;
    task.Steps[1].Done = c.Done;
    circles::StepContext context;
    context.Task = &task;
    context.Step = 2;
    if (c.Present) context.Candidates = candidates;
    const Verdict v =
        circles::Judge(RuleOf(4, 2, "prusecik"), Sketch().Figure(), context, {.At = {101, 99}});
    EXPECT_EQ(Codes(v), c.Logged);
    EXPECT_EQ(v.Registered.size(), c.Present ? 1u : 0u);
    EXPECT_EQ(v.StepAfter, c.StepAfter);
  }
}

TEST(Picks, MidpointWithinFivePixels) {
  circles::StepContext context;
  static kernel::TaskRecord task = TaskOf(4);
  context.Task = &task;
  context.Step = 3;
  context.Midpoints = {BoardPoint{150, 150}, kernel::NoPoint};
  const Verdict right =
      circles::Judge(RuleOf(4, 3, "stred"), Sketch().Figure(), context, {.At = {154, 146}});
  EXPECT_TRUE(right.Charges.empty());
  EXPECT_EQ(right.Registered[0].P1, (BoardPoint{150, 150}));
  EXPECT_EQ(right.Registered[0].Name, "C");
  const Verdict wrong =
      circles::Judge(RuleOf(4, 3, "stred"), Sketch().Figure(), context, {.At = {155, 150}});
  EXPECT_EQ(Codes(wrong), std::vector<int>{205});
  EXPECT_EQ(wrong.Registered[0].P1, (BoardPoint{155, 150}));
  // A charged choice covers the step.
  context.WrongChoice = true;
  EXPECT_TRUE(circles::Judge(RuleOf(4, 3, "stred"), Sketch().Figure(), context, {.At = {155, 150}})
                  .Charges.empty());
}

// Code 09: either midpoint serves the first centre S1; S2 is the midpoint that S1 left.
TEST(Picks, CentresAtEitherMidpointEachOnce) {
  kernel::TaskRecord task;
  task.Steps[3].Item1 = "S1";
  task.Steps[4].Item1 = "S2";
  const circles::Pair midpoints{BoardPoint{100, 100}, BoardPoint{200, 200}};
  struct Case {
    const char* What;
    bool FirstPlaced;  // S1 stands on the first midpoint
    BoardPoint At;
    std::vector<int> Logged;
    BoardPoint Registered;
  };
  for (const Case& c :
       {Case{"S1 on the first midpoint", false, {104, 96}, {}, {100, 100}},
        Case{"S1 on the second midpoint", false, {201, 199}, {}, {200, 200}},
        Case{"S1 5 px off both", false, {105, 100}, {205}, {105, 100}},
        Case{"S2 4 px from the midpoint S1 left", true, {204, 196}, {}, {200, 200}},
        Case{"S2 5 px from the midpoint S1 left", true, {200, 195}, {205}, {200, 195}},
        Case{"S2 on the midpoint of S1", true, {100, 100}, {205}, {100, 100}}}) {
    SCOPED_TRACE(c.What);
    Sketch sketch;
    task.Steps[3].Done = c.FirstPlaced;
    if (c.FirstPlaced) sketch.Point("S1", 100, 100);
    circles::StepContext context;
    context.Task = &task;
    context.Step = c.FirstPlaced ? 5 : 4;
    context.Midpoints = midpoints;
    const Verdict v =
        circles::Judge(RuleOf(9, context.Step, "stred"), sketch.Figure(), context, {.At = c.At});
    EXPECT_EQ(Codes(v), c.Logged);
    ASSERT_EQ(v.Registered.size(), 1u);
    EXPECT_EQ(v.Registered[0].Name, c.FirstPlaced ? "S2" : "S1");
    EXPECT_EQ(v.Registered[0].P1, c.Registered);
  }
}

// ---- Where the step goes ----

TEST(StepAfter, MostChecksMoveOnOneStepSomeStayAndTheAxisTwo) {
  Sketch sketch;
  sketch.Segment("A", "B", 100, 200, 200, 200).Line("a", 0, 300, 384, 300).Point("S", 200, 200);
  sketch.Circle("k", 200, 200, 100).Point("A1", 200, 100).Point("A2", 200, 300);
  sketch.Line("t1", 0, 100, 384, 100);
  circles::StepContext axis;
  axis.Reference = sketch.Figure().Objects[0];
  struct Case {
    const char* What;
    int Code, Step;
    const char* Tool;
    Drawing Drawn;
    circles::StepContext Context;
    int StepAfter;
  };
  for (const Case& c :
       {Case{"a perpendicular in code 03", 3, 2, kind::Perpendicular, {.Line = Level(10)}, {}, 2},
        Case{"the last tangent as a perpendicular",
             2,
             5,
             kind::Perpendicular,
             {.Line = Level(300)},
             {},
             5},
        Case{"the last tangent as a parallel", 1, 5, kind::Parallel, {.Line = Level(300)}, {}, 6},
        Case{"the axis of AB", 5, 1, kind::Perpendicular, {.At = {150, 100}}, axis, 3},
        Case{"a parallel where none belongs", 7, 3, kind::Parallel, {.Line = Level(10)}, {}, 4}}) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(JudgeAt(c.Code, c.Step, c.Tool, sketch, c.Drawn, c.Context).StepAfter, c.StepAfter);
  }
}

}  // namespace
}  // namespace circles_test
