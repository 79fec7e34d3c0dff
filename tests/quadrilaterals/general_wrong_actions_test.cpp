// Wrong actions on the quadrilateral screens, one per case, each charged with its code (and
// nothing else), and the check's own findings.
#include <gtest/gtest.h>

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

struct WrongAction {
  const char* Name;
  int ExerciseType;
  const char* TaskCode;
  std::function<void(Pupil&, quadrilaterals::QuadrilateralForm&)> Act;
  std::vector<int> Codes;
  int Points;
};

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
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode != c.TaskCode) continue;
    platform::SeedRandom(7);
    StartTask(form, task);
    Pupil pupil(form);
    c.Act(pupil, form);
    test_support::ExpectCharged(c.Codes, c.Points);
    return;
  }
  FAIL() << "no task " << c.TaskCode;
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
  for (int i = 1; i <= 3; ++i) kernel::StepLog(i) = {};
  form.PicTop_Click(1);
  EXPECT_EQ(LoggedCodes(), (std::vector<int>{301, 300}));
  EXPECT_TRUE(shell::ErrorLog[2].Message.ends_with("    - 7 bodů")) << shell::ErrorLog[2].Message;
  EXPECT_EQ(shell::NegativePoints, 10);
}

}  // namespace
}  // namespace quadrilaterals_test
