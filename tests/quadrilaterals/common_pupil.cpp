/*
 * Drives a quadrilateral exercise screen the way a pupil would, only through its click, mouse and
 * text handlers. QuadrilateralTest opens the screen for type 9 or 11 and can replace the loaded
 * tasks with a single one. Pupil reads the current task record and the example's given values to
 * mark the givens on the sample figure, build the starting triangle and draw the two loci. Drawing
 * a locus first picks it from a tool list (ChooseLocus), then presses on the board at points
 * looked up by name in the construction object table (DrawChosenLocus). DrawLoci takes the order
 * and pan of each locus from the figure trial's finishing plan, so the example must already be
 * built when it runs.
 */
#include "tests/quadrilaterals/common_pupil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "quadrilaterals/common/task_codes.h"
#include "quadrilaterals/general/ctyru_form.h"
#include "quadrilaterals/general/given_values.h"
#include "quadrilaterals/trapezoid/given_values.h"
#include "quadrilaterals/trapezoid/licho_form.h"

namespace quadrilaterals_test {

namespace {

using kernel::BoardPoint;

// CurrentTask indexes the shared kernel task table, so every helper sees whichever task the form
// switched to last.
const kernel::TaskRecord& TaskOf(const quadrilaterals::QuadrilateralForm& form) {
  return kernel::TaskTable(form.CurrentTask);
}

// Truncates toward zero rather than rounding: 7.9 becomes "7" and -2.5 becomes "-2".
std::string Whole(float value) {
  return std::to_string(static_cast<int>(value));
}

}  // namespace

// Any type other than 11 opens the general screen as type 9.
quadrilaterals::QuadrilateralForm& QuadrilateralTest::Open(int exerciseType, int examples) {
  if (exerciseType == 11) return OpenScreen<quadrilaterals::LichoForm>(11, examples);
  return OpenScreen<quadrilaterals::CtyrUForm>(9, examples);
}

void QuadrilateralTest::StartTask(quadrilaterals::QuadrilateralForm& form,
                                  const kernel::TaskRecord& task) {
  // Entry 1 is overwritten and TaskCount set to 1 before the click, so the new example can only
  // draw this task.
  kernel::TaskTable(1) = task;
  form.TaskCount = 1;
  form.PicTop_Click(2);
}

std::vector<kernel::TaskRecord> QuadrilateralTest::LoadedTasks(
    const quadrilaterals::QuadrilateralForm& form) {
  std::vector<kernel::TaskRecord> tasks;
  // The table is 1-based; a TaskCount of 0 or less gives an empty vector.
  for (int i = 1; i <= form.TaskCount; ++i) tasks.push_back(kernel::TaskTable(i));
  return tasks;
}

void Pupil::WorkExample() {
  // The loci look up their vertices by name in the construction object table, so the triangle has
  // to be built before DrawLoci.
  MarkGivens();
  BuildTriangle();
  DrawLoci();
}

void Pupil::DrawLoci() {
  // Locus 0 is drawn at OtherPan, then locus 1 at LastPan; each call recomputes the plan from the
  // current task and given values.
  for (int n = 0; n < 2; ++n) {
    PanForLocus(n);
    DrawPlannedLocus(n);
  }
}

quadrilaterals::FinishingPlan Pupil::Plan() const {
  const kernel::TaskRecord& task = TaskOf(form_);
  // Only the exact rules instance returned by TrapezoidRules() counts as a trapezoid, since the
  // check compares addresses.
  const bool trapezoid = &form_.Rules() == &quadrilaterals::TrapezoidRules();
  const quadrilaterals::FigureTrial trial =
      trapezoid ? quadrilaterals::TrapezoidTrial(task.TaskCode, form_.Example.GivenValue)
                : quadrilaterals::GeneralTrial(task.TaskCode, form_.Example.GivenValue);
  // Without a plan the test records a non-fatal failure and carries on with a default-constructed
  // plan.
  EXPECT_TRUE(trial.Plan.has_value()) << "no way to finish code " << task.TaskCode;
  return trial.Plan.value_or(quadrilaterals::FinishingPlan{});
}

void Pupil::PanForLocus(int n) {
  const quadrilaterals::FinishingPlan plan = Plan();
  PanTo(n == 0 ? plan.OtherPan : plan.LastPan);
}

void Pupil::DrawPlannedLocus(int n) {
  // Last names the task step drawn last, so n == 0 draws the other one: with Last = 0, n = 0 draws
  // step 1 and n = 1 draws step 0.
  const int last = Plan().Last;
  DrawLocus(n == 0 ? 1 - last : last);
}

void Pupil::PanTo(quadrilaterals::PanOffset offset) {
  // Arrow 1 moves the construction right, 2 left, 3 down, 4 up, 20 pixels a click.
  for (int clicks = 0; clicks < 40 && kernel::ViewOffset.X != offset.X; ++clicks, ++panClicks_) {
    form_.picSipka.On.Click(kernel::ViewOffset.X < offset.X ? 1 : 2);
  }
  for (int clicks = 0; clicks < 40 && kernel::ViewOffset.Y != offset.Y; ++clicks, ++panClicks_) {
    form_.picSipka.On.Click(kernel::ViewOffset.Y < offset.Y ? 3 : 4);
  }
  EXPECT_EQ(kernel::ViewOffset, (BoardPoint{offset.X, offset.Y})) << "the arrows stopped short";
}

BoardPoint Pupil::PointOnElement(int element) const {
  const quadrilaterals::SampleElement& e =
      form_.Rules().Figure->Elements[static_cast<std::size_t>(element)];
  // Element 0 and every element from kFirstAngle on are pressed at the centre of their hit
  // rectangle; the rest at the integer midpoint of From and To, e.g. (10,20) and (15,20) give
  // (12,20).
  if (element >= quadrilaterals::kFirstAngle || element == 0) {
    return {static_cast<int>((e.Hit.Left + e.Hit.Right) / 2),
            static_cast<int>((e.Hit.Top + e.Hit.Bottom) / 2)};
  }
  return {(e.From.X + e.To.X) / 2, (e.From.Y + e.To.Y) / 2};
}

void Pupil::MarkGivens() {
  // One left press on the sample figure per expected element, in the order ExpectedMarks returns
  // them.
  for (int element : form_.Rules().ExpectedMarks(TaskOf(form_).TaskCode)) {
    const BoardPoint p = PointOnElement(element);
    form_.SampleMouseDown({platform::kLeftButton, 0, p.X, p.Y});
  }
}

void Pupil::Choose(int button, int row) {
  // The press at (10,10) lands on the tool button itself; the 1-based row is then chosen from its
  // list.
  form_.ToolButtonDown(button, {platform::kLeftButton, 0, 10, 10});
  form_.ListRowChosen(row);
}

void Pupil::ChooseTriangle(const std::string& triangle) {
  static const std::vector<std::string> kRows = {"ABC", "BCD", "CDA", "DAB"};
  // The row is the 1-based position in kRows, so "CDA" gives 3; a name not in the list gives 5.
  const auto row = std::find(kRows.begin(), kRows.end(), triangle) - kRows.begin() + 1;
  Choose(1, static_cast<int>(row));
}

void Pupil::ChooseTheorem(const std::string& theorem) {
  // Any theorem other than "sss" chooses row 2.
  Choose(2, theorem == "sss" ? 1 : 2);
}

void Pupil::TypeValues(const std::string& v1, const std::string& v2, const std::string& v3) {
  form_.txtVstup->SetText(v1);
  form_.txtVstup2->SetText(v2);
  form_.txtVstup3->SetText(v3);
}

void Pupil::BuildTriangle() {
  const kernel::TaskRecord& task = TaskOf(form_);
  // Item2 holds the triangle's name and Item1 the theorem; tool button 6 then confirms the three
  // typed values.
  ChooseTriangle(task.Item2);
  ChooseTheorem(task.Item1);
  TypeValues(Whole(form_.Example.GivenValue[0]), Whole(form_.Example.GivenValue[1]),
             Whole(form_.Example.GivenValue[2]));
  form_.ToolButtonDown(6, {platform::kLeftButton, 0, 10, 10});
}

int Pupil::LocusValue(int j) const {
  // Given values 0 to 2 are the triangle's, so step 0's locus reads value 3 and step 1's value 4.
  return static_cast<int>(form_.Example.GivenValue[static_cast<std::size_t>(3 + j)]);
}

BoardPoint Pupil::PointOf(const std::string& name) const {
  // Objects are searched from 1 to ObjectCount, Name1 before Name2 of each, and the first match
  // wins; an unknown name records a failure and returns a default point.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Name1 == name) return {o.X1, o.Y1};
    if (o.Name2 == name) return {o.X2, o.Y2};
  }
  ADD_FAILURE() << "no point " << name;
  return {};
}

void Pupil::Drag(BoardPoint from, BoardPoint to) {
  // Only the press point must be on the board; the release may lie outside it.
  EXPECT_TRUE(OnBoard(from)) << "pressed off the board at " << from.X << "," << from.Y;
  form_.BoardMouseDown({platform::kLeftButton, 0, from.X, from.Y});
  form_.BoardMouseMove({platform::kLeftButton, 0, to.X, to.Y});
  form_.BoardMouseUp({platform::kLeftButton, 0, to.X, to.Y});
}

void Pupil::ChooseLocus(int j) {
  const kernel::TaskStep& step = TaskOf(form_).Steps[static_cast<std::size_t>(j)];
  if (step.Item3 == "kruznice") {
    // The second letter of Item4 picks the row: 'A' gives row 1, 'C' row 3.
    Choose(4, step.Item4[1] - 'A' + 1);
  } else if (step.Item3 == "poloprimka") {
    // Rows: at each vertex of the triangle, the angle to either side through it.
    static constexpr int kOrder[6][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    // For triangle "ABC" rows 1 to 6 spell "AXAB", "AXAC", "BXBA", "BXBC", "CXCA", "CXCB", and the
    // step's Item4 must equal one of them.
    const std::string& t = form_.Example.ChosenTriangle;
    int row = 0;
    for (int r = 0; r < 6; ++r) {
      const std::string v(1, t[static_cast<std::size_t>(kOrder[r][0])]);
      const std::string side = v + t[static_cast<std::size_t>(kOrder[r][1])];
      if (v + "X" + side == step.Item4) row = r + 1;
    }
    // A failed ASSERT leaves ChooseLocus at once without choosing, but DrawLocus still goes on to
    // draw.
    ASSERT_NE(row, 0) << step.Item4;
    Choose(1, row);
  } else {
    // Any step other than "va" is the parallel to CD; only objects 1 to 3 are searched, and their
    // names must spell the side in that order.
    const std::string side = step.Item4 == "va" ? "AB" : "CD";
    int row = 0;
    for (int r = 1; r <= 3; ++r) {
      const kernel::ConstructionObject& o = kernel::ObjectTable(r);
      if (o.Name1 + o.Name2 == side) row = r;
    }
    ASSERT_NE(row, 0) << step.Item4;
    Choose(3, row);
  }
}

void Pupil::DrawChosenLocus(int j, int value) {
  const kernel::TaskStep& step = TaskOf(form_).Steps[static_cast<std::size_t>(j)];
  if (step.Item3 == "kruznice") {
    form_.txtVstup->SetText(std::to_string(value));
    // The radius is 8 pixels per unit: value 5 drags 40 pixels right of the centre, or 40 left
    // when centre.X + 40 reaches the board's width.
    const BoardPoint centre = PointOf(step.Item4.substr(1, 1));
    // The radius runs to the side where the board has room for it.
    const int reach = centre.X + 8 * value < form_.Pic.Width ? 8 * value : -8 * value;
    Drag(centre, {centre.X + reach, centre.Y});
  } else if (step.Item3 == "poloprimka") {
    form_.txtVstup->SetText(std::to_string(value));
    const BoardPoint vertex = PointOf(step.Item4.substr(0, 1));
    EXPECT_TRUE(OnBoard(vertex)) << "pressed off the board at " << vertex.X << "," << vertex.Y;
    form_.BoardMouseDown({platform::kLeftButton, 0, vertex.X, vertex.Y});
    // Turns the pointer around the vertex, a degree at a time, then a tenth, until the readout
    // shows the value.
    const std::string wanted = std::to_string(value) + "°";
    BoardPoint end = vertex;
    bool shown = false;
    // The pointer stays 300 pixels from the vertex with y flipped, so angles turn counterclockwise
    // on the screen; if no direction matches, the release falls at the last one tried, 359.9
    // degrees.
    for (int degree = 0; degree < 360 && !shown; ++degree) {
      const double a = degree * 3.14159265358979 / 180.0;
      end = {vertex.X + static_cast<int>(std::lround(300 * std::cos(a))),
             vertex.Y - static_cast<int>(std::lround(300 * std::sin(a)))};
      form_.BoardMouseMove({platform::kLeftButton, 0, end.X, end.Y});
      shown = form_.Text.Caption() == wanted;
    }
    for (int tenth = 0; tenth < 3600 && !shown; ++tenth) {
      const double a = tenth / 10.0 * 3.14159265358979 / 180.0;
      end = {vertex.X + static_cast<int>(std::lround(300 * std::cos(a))),
             vertex.Y - static_cast<int>(std::lround(300 * std::sin(a)))};
      form_.BoardMouseMove({platform::kLeftButton, 0, end.X, end.Y});
      shown = form_.Text.Caption() == wanted;
    }
    form_.BoardMouseUp({platform::kLeftButton, 0, end.X, end.Y});
  } else {
    // The parallel to a base runs through the vertex of the triangle that is not on that base:
    // pressed on a point of it that lies on the board.
    const std::string& t = form_.Example.ChosenTriangle;
    const std::string side = step.Item4 == "va" ? "AB" : "CD";
    std::string through;
    // The last letter of the triangle not on the side is kept: "ABC" with side "AB" gives "C".
    for (char v : t) {
      if (side.find(v) == std::string::npos) through = std::string(1, v);
    }
    const BoardPoint vertex = PointOf(through);
    const BoardPoint from = PointOf(side.substr(0, 1));
    const BoardPoint to = PointOf(side.substr(1, 1));
    // When the vertex is off the board, points along the base direction are tried one pixel
    // further out each round, +n before -n, for up to 1999 rounds; the press and release then fall
    // on the same point.
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    BoardPoint target = vertex;
    for (int n = 1; !OnBoard(target) && n < 2000; ++n) {
      for (const int along : {n, -n}) {
        const BoardPoint p{
            vertex.X + static_cast<int>(std::lround(along * (to.X - from.X) / length)),
            vertex.Y + static_cast<int>(std::lround(along * (to.Y - from.Y) / length))};
        if (OnBoard(p)) {
          target = p;
          break;
        }
      }
    }
    Drag(target, target);
  }
}

bool Pupil::OnBoard(BoardPoint p) const {
  // Half-open bounds: x from 0 to Width - 1, y from 0 to Height - 1.
  return p.X >= 0 && p.X < form_.Pic.Width && p.Y >= 0 && p.Y < form_.Pic.Height;
}

void Pupil::DrawLocus(int j) {
  ChooseLocus(j);
  DrawChosenLocus(j, LocusValue(j));
}

}  // namespace quadrilaterals_test
