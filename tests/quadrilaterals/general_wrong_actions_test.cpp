// Wrong actions on the quadrilateral screens, one per case, each charged with its code (and
// nothing else), and the check's own findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/error_log.h"

namespace quadrilaterals_test {
namespace {

using test_support::LoggedCodes;

using Action = std::function<void(Pupil&, quadrilaterals::QuadrilateralForm&)>;

struct WrongAction {
  const char* Name;
  int ExerciseType;
  const char* TaskCode;
  Action Act;
  std::vector<int> Codes;
  int Points;
  // An earlier example of the same series, worked before this one (its charges do not count).
  const char* EarlierTask = nullptr;
  Action Earlier = nullptr;
};

void StepBack(Pupil&, quadrilaterals::QuadrilateralForm& f) {
  f.ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
}

// The three typed values of the task's own triangle and theorem, each one more than given.
void TypeAllWrong(Pupil& p, quadrilaterals::QuadrilateralForm& f) {
  const kernel::TaskRecord& task = kernel::TaskTable(f.CurrentTask);
  p.ChooseTriangle(task.Item2);
  p.ChooseTheorem(task.Item1);
  p.TypeValues(std::to_string(int(f.Example.GivenValue[0]) + 1),
               std::to_string(int(f.Example.GivenValue[1]) + 1),
               std::to_string(int(f.Example.GivenValue[2]) + 1));
  f.ToolButtonDown(6, {platform::kLeftButton, 0, 5, 5});
}

// A locus of task step j drawn from a point of the board away from every vertex.
void DrawAwayFromVertices(Pupil& p, quadrilaterals::QuadrilateralForm& f, int j) {
  p.ChooseLocus(j);
  f.txtVstup->SetText(std::to_string(p.LocusValue(j)));
  p.Drag({20, 20}, {20 + 8 * p.LocusValue(j), 20});
}

// General task "02": triangle ABC by SUS from a, b, beta; the fourth vertex D on the circle
// k(C, c) and on the ray AX at alpha to AB. Trapezoid task "17": ABC by SSS from a, b, e; D on
// the parallel to AB through C and on the circle l(C, c).
const WrongAction kCases[] = {
    {"wrong triangle", 9, "02", [](Pupil& p, auto&) { p.ChooseTriangle("BCD"); }, {133}, 3},
    {"wrong theorem",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.ChooseTriangle("ABC");
       p.ChooseTheorem("sss");
     },
     {101},
     3},
    {"wrong typed side",
     9,
     "02",
     [](Pupil& p, quadrilaterals::QuadrilateralForm& f) {
       p.ChooseTriangle("ABC");
       p.ChooseTheorem("sus");
       p.TypeValues(std::to_string(int(f.Example.GivenValue[0])),
                    std::to_string(int(f.Example.GivenValue[1]) + 1),
                    std::to_string(int(f.Example.GivenValue[2])));
       f.ToolButtonDown(6, {platform::kLeftButton, 0, 5, 5});
     },
     {114},
     1},
    {"wrong circle centre",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(4, 2);  // centre B
     },
     {33},
     3},
    {"perpendicular",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(2, 1);
     },
     {19},
     3},
    {"parallel",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(3, 1);
     },
     {20},
     3},
    {"typed and drawn radius wrong",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.ChooseLocus(0);
       p.DrawChosenLocus(0, p.LocusValue(0) + 2);
     },
     {125, 126},
     2},
    {"drawn angle wrong",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.DrawLocus(0);
       p.ChooseLocus(1);
       p.DrawChosenLocus(1, p.LocusValue(1) + 3);
     },
     {123, 30},
     2},
    {"second circle",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.DrawLocus(0);
       p.Choose(4, 3);  // centre C again: the task's only circle is taken
     },
     {21},
     3},
    {"second ray",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.DrawLocus(1);
       p.Choose(1, 2);  // AY at an angle to AC: the task's only ray is taken
     },
     {18},
     3},
    {"ray at the wrong side",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(1, 2);  // AX at an angle to AC
     },
     {49},
     3},
    {"circle centred at A",
     9,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(4, 1);
     },
     {32},
     3},
    {"circle centred at C",
     9,
     "03",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(4, 3);
     },
     {34},
     3},
    {"circle centred at D",
     9,
     "07",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(4, 4);
     },
     {46},
     3},
    {"first circle off its centre",
     9,
     "02",
     [](Pupil& p, auto& f) {
       p.BuildTriangle();
       DrawAwayFromVertices(p, f, 0);
     },
     {22},
     1},
    {"second circle off its centre",
     9,
     "02",
     [](Pupil& p, auto& f) {
       p.BuildTriangle();
       p.DrawLocus(1);
       DrawAwayFromVertices(p, f, 0);
     },
     {45},
     1},
    {"ray off its vertex",
     9,
     "02",
     [](Pupil& p, auto& f) {
       p.BuildTriangle();
       DrawAwayFromVertices(p, f, 1);
     },
     {30, 23},
     2},
    {"typed a, b, beta wrong", 9, "01", TypeAllWrong, {113, 114, 118}, 3},
    {"typed b, c, gamma wrong", 9, "05", TypeAllWrong, {114, 115, 119}, 3},
    {"typed c, d, delta wrong", 9, "09", TypeAllWrong, {115, 116, 120}, 3},
    {"typed d, a, alpha wrong", 9, "13", TypeAllWrong, {116, 113, 117}, 3},
    {"typed a, b, e wrong", 9, "17", TypeAllWrong, {113, 114, 127}, 3},
    {"typed b, c, f wrong", 9, "21", TypeAllWrong, {114, 115, 128}, 3},
    // What an earlier example or step left behind is not judged.
    {"diagonal ray after a side ray of the previous example",
     9,
     "11",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(1, 5);  // AX at an angle to AC; the task expects AXAD
     },
     {49},
     3,
     "02",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(1, 1);  // AXAB, named AXAD from the other side
     }},
    {"check before any step after a finished example",
     9,
     "02",
     [](Pupil&, auto& f) { f.EvaluateExample(); },
     {301},
     3,
     "02",
     [](Pupil& p, auto&) { p.WorkExample(); }},
    {"trapezoid: parallel to a diagonal after a step back",
     11,
     "17",
     [](Pupil& p, auto& f) {
       p.BuildTriangle();
       p.DrawLocus(0);
       StepBack(p, f);
       p.Choose(3, 3);  // parallel to AC
       const kernel::BoardPoint c = p.PointOf("C");
       p.Drag(c, c);
     },
     {44},
     3},
    {"trapezoid: parallel to a diagonal chosen after the base's",
     11,
     "17",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(3, 1);  // parallel to AB
       p.Choose(3, 3);  // parallel to AC
       const kernel::BoardPoint c = p.PointOf("C");
       p.Drag(c, c);
     },
     {44},
     3},
    {"trapezoid: circle with the wrong radius",
     11,
     "17",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.DrawLocus(0);
       p.ChooseLocus(1);
       p.DrawChosenLocus(1, p.LocusValue(1) + 1);
     },
     {125, 126},
     2},
    {"trapezoid: triangle with misplaced values",
     11,
     "17",
     [](Pupil& p, quadrilaterals::QuadrilateralForm& f) {
       p.ChooseTriangle("DAB");
       p.ChooseTheorem("sss");
       p.TypeValues(std::to_string(int(f.Example.GivenValue[0])),
                    std::to_string(int(f.Example.GivenValue[1])),
                    std::to_string(int(f.Example.GivenValue[2])));
       f.ToolButtonDown(6, {platform::kLeftButton, 0, 5, 5});
     },
     {133, 116, 113, 128},
     6},
    // The board judges the second parallel as the first and charges nothing; the two meet
    // nowhere, so the check finds the figure unfinished.
    {"trapezoid: the parallel drawn a second time instead of the circle",
     11,
     "17",
     [](Pupil& p, auto& f) {
       p.BuildTriangle();
       p.DrawLocus(0);
       p.DrawLocus(0);
       EXPECT_EQ(LoggedCodes(), std::vector<int>{});
       f.PicTop_Click(1);
     },
     {300},
     10},
    {"trapezoid: parallel to the wrong side",
     11,
     "17",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(3, 2);  // parallel to BC
       const kernel::BoardPoint c = p.PointOf("A");
       p.Drag(c, c);
     },
     {44},
     3},
    {"trapezoid: perpendicular",
     11,
     "17",
     [](Pupil& p, auto&) {
       p.BuildTriangle();
       p.Choose(2, 1);
     },
     {19},
     3},
};

class WrongStep : public QuadrilateralTest, public ::testing::WithParamInterface<WrongAction> {};

TEST_P(WrongStep, AreChargedWithTheirCodes) {
  const WrongAction& c = GetParam();
  quadrilaterals::QuadrilateralForm& form = Open(c.ExerciseType);
  const std::vector<kernel::TaskRecord> tasks = LoadedTasks(form);
  const auto taskOf = [&](const std::string& code) {
    const auto task = std::find_if(tasks.begin(), tasks.end(),
                                   [&](const kernel::TaskRecord& t) { return t.TaskCode == code; });
    EXPECT_NE(task, tasks.end()) << "no task " << code;
    return task == tasks.end() ? kernel::TaskRecord{} : *task;
  };
  platform::SeedRandom(7);
  Pupil pupil(form);
  if (c.EarlierTask) {
    StartTask(form, taskOf(c.EarlierTask));
    c.Earlier(pupil, form);
  }
  StartTask(form, taskOf(c.TaskCode));
  c.Act(pupil, form);
  test_support::ExpectCharged(c.Codes, c.Points);
}

INSTANTIATE_TEST_SUITE_P(EachCase, WrongStep, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST_F(QuadrilateralTest, CheckChargesMarkingOnlyAfterOtherFaults) {
  quadrilaterals::QuadrilateralForm& form = Open(9);
  const kernel::TaskRecord task = LoadedTasks(form)[1];
  platform::SeedRandom(3);
  StartTask(form, task);
  Pupil pupil(form);
  pupil.BuildTriangle();
  pupil.DrawLocus(0);
  pupil.DrawLocus(1);
  // Nothing marked, no fault: the marking costs nothing.
  form.EvaluateExample();
  EXPECT_EQ(shell::PenaltyPoints, 0);
  // With a fault already charged, the wrong marking costs a point.
  shell::LogError(30, "  -1 bod", 1);
  form.EvaluateExample();
  EXPECT_EQ(LoggedCodes(), (std::vector<int>{30, 16}));
}

TEST_F(QuadrilateralTest, CheckBeforeAnyStepChargesTheStepsAndTheUnfinishedFigure) {
  quadrilaterals::QuadrilateralForm& form = Open(9);
  form.PicTop_Click(1);
  EXPECT_EQ(LoggedCodes(), (std::vector<int>{301, 300}));
  EXPECT_TRUE(shell::ErrorLog[2].Message.ends_with("    - 7 bodů")) << shell::ErrorLog[2].Message;
  EXPECT_EQ(shell::NegativePoints, 10);
}

}  // namespace
}  // namespace quadrilaterals_test
