// Every task of every triangle type, worked as intended, finishes the figure without a penalty
// point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <numbers>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using test_support::LoggedErrors;

class IntendedConstruction : public TriangleTest, public ::testing::WithParamInterface<int> {};

// Many random examples of every task, each worked exactly: every one finishes without a penalty
// point. RYSENKA_SWEEP_DRAWS makes the sweep long; the figures per task are printed.
TEST_P(IntendedConstruction, SweepFinishesWithoutPenalty) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  const auto tasks = LoadedTasks(form);
  ASSERT_FALSE(tasks.empty());
  const int draws = test_support::SweepDraws(20);
  for (const kernel::TaskRecord& task : tasks) {
    platform::SeedRandom(static_cast<std::uint32_t>(GetParam() * 100 + std::stoi(task.TaskCode)));
    KeepOnlyTask(form, task);
    int finished = 0;
    int penaltyFree = 0;
    for (int draw = 0; draw < draws; ++draw) {
      form.PicTop_Click(2);
      const std::array<float, 3> values = form.Example.GivenValue;
      Pupil pupil(form);
      pupil.WorkExample();
      finished += form.ConstructionFinished ? 1 : 0;
      form.EvaluateExample();
      penaltyFree += shell::PenaltyPoints == 0 ? 1 : 0;
      const kernel::ConstructionObject& vertex = kernel::ObjectTable(4);
      const bool above = vertex.Kind == kernel::ObjectKind::Point && vertex.Y1 < 300;
      if (!form.ConstructionFinished || shell::PenaltyPoints != 0 || !above) {
        ADD_FAILURE() << "task " << task.TaskCode << ", values " << values[0] << " " << values[1]
                      << " " << values[2] << ": finished " << form.ConstructionFinished << ", "
                      << LoggedErrors();
      }
    }
    std::cout << "type " << GetParam() << " task " << task.TaskCode << ": " << draws << " draws, "
              << finished << " finished, " << penaltyFree << " penalty-free\n";
  }
}

// A ray drawn straight up from the side: the third vertex that the rounded intersection finds a
// pixel beside it still lies on it, so the figure finishes.
TEST_F(TriangleTest, VerticalRayStillMeetsTheOtherLocus) {
  struct Case {
    int type;
    const char* task;
    std::array<float, 3> values;
  };
  for (const Case& c :
       {Case{3, "7", {90, 40, 20}}, Case{3, "7", {50, 90, 15}}, Case{3, "6", {90, 17, 30}},
        Case{3, "5", {21, 90, 44}}, Case{2, "2", {90, 12, 25}}, Case{2, "3", {18, 90, 11}},
        Case{4, "01", {20, 15, 90}}, Case{4, "02", {13, 10, 90}}, Case{6, "13", {16, 13, 90}},
        Case{6, "14", {21, 18, 90}}}) {
    SCOPED_TRACE(std::string("task ") + c.task + ", first value " + std::to_string(c.values[0]));
    triangles::TriangleForm& form = OpenScreen(c.type);
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      if (task.TaskCode == c.task) KeepOnlyTask(form, task);
    }
    form.PicTop_Click(2);
    form.Example.GivenValue = c.values;
    Pupil pupil(form);
    pupil.WorkExample();
    EXPECT_TRUE(form.ConstructionFinished);
    form.EvaluateExample();
    EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
  }
}

// The side drawn straight up, and a ray from A at 90 degrees to it: the ray is level, and the
// vertex found a pixel beside it still lies on it.
TEST_F(TriangleTest, LevelRayStillMeetsTheOtherLocus) {
  triangles::TriangleForm& form = OpenScreen(3);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode == "7") KeepOnlyTask(form, task);  // alfa, beta, c
  }
  for (const int beta : {20, 33, 44}) {
    SCOPED_TRACE("beta " + std::to_string(beta));
    form.PicTop_Click(2);
    form.Example.GivenValue = {90, static_cast<float>(beta), 25};
    Pupil pupil(form);
    pupil.MarkGivens();
    const kernel::BoardPoint a{300, 300};
    const kernel::BoardPoint b{300, 100};
    pupil.Choose(1, 1);  // AB
    pupil.Type("25");
    pupil.Drag(a, b);
    pupil.Choose(1, 2);  // BX at beta, measured clockwise from BA
    pupil.Type(std::to_string(beta));
    const double turn = (270.0 - beta) * std::numbers::pi / 180;
    pupil.Drag(b, {static_cast<int>(std::lround(b.X + 150 * std::cos(turn))),
                   static_cast<int>(std::lround(b.Y - 150 * std::sin(turn)))});
    pupil.Choose(1, 1);  // AY at alfa, drawn last: level, to the left
    pupil.Type("90");
    pupil.Drag(a, {a.X - 150, a.Y});
    EXPECT_TRUE(form.ConstructionFinished);
    form.EvaluateExample();
    EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
  }
}

// Two circles meeting on both sides of the first side: the second screen keeps the other
// meeting point as a primed vertex when the intersection leaves it standing (here, the lower point
// lying near the board's lower edge comes second whichever circle was drawn first); the first
// screen never does.
TEST_F(TriangleTest, SecondSolutionIsThePrimedVertex) {
  struct Case {
    int type;
    const char* task;
    bool reversed;  // the task's second circle drawn first
    bool primed;
  };
  // Type 5, task "07": side a (BC), circles around Sa (radius ta) and C (radius b). Type 1: side
  // c (AB), circles around B (radius a) and A (radius b).
  for (const Case& c : {Case{5, "07", false, true}, Case{5, "07", true, true},
                        Case{1, "1", false, false}, Case{1, "1", true, false}}) {
    SCOPED_TRACE("type " + std::to_string(c.type) + (c.reversed ? ", reversed" : ""));
    platform::SeedRandom(4);
    triangles::TriangleForm& form = OpenScreen(c.type);
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      if (task.TaskCode == c.task) KeepOnlyTask(form, task);
    }
    form.PicTop_Click(2);
    Pupil pupil(form);
    pupil.MarkGivens();
    pupil.DrawSide();
    if (c.reversed) pupil.ForgetLoci();
    pupil.DrawLocus(c.reversed ? 2 : 1);
    pupil.DrawLocus(c.reversed ? 1 : 2);
    ASSERT_TRUE(form.ConstructionFinished);
    const std::string third = c.type == 5 ? "A" : "C";
    ASSERT_EQ(kernel::ObjectCount, c.primed ? 5 : 4);
    const kernel::ConstructionObject& vertex = kernel::ObjectTable(4);
    EXPECT_EQ(vertex.Name1, third);
    EXPECT_LT(vertex.Y1, 300);  // above the side
    if (!c.primed) continue;
    // The other meeting point, mirrored across the side, and the second triangle to it.
    const kernel::ConstructionObject& primed = kernel::ObjectTable(5);
    EXPECT_EQ(primed.Kind, kernel::ObjectKind::Point);
    EXPECT_EQ(primed.Name1, third + "'");
    EXPECT_NEAR(primed.X1, vertex.X1, 2);
    EXPECT_NEAR(primed.Y1 - 300, 300 - vertex.Y1, 2);
    const kernel::ConstructionObject& side = kernel::ObjectTable(1);
    // Ten pixels below the side, on the board.
    const double t = 10.0 / (primed.Y1 - side.Y1);
    const int x = static_cast<int>(std::lround(side.X1 + t * (primed.X1 - side.X1)));
    const int y = side.Y1 + 10;
    EXPECT_EQ(form.Pic.Image().Point(x, y), platform::kBlack);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, IntendedConstruction, ::testing::Range(1, 9));

// The same work done with the mouse and the keyboard on the screen: every gesture reaches its
// handler through the window's input, with the list, the inputs and the board's capture.
TEST_P(IntendedConstruction, WorksWithTheMouseAndKeyboard) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    SCOPED_TRACE("task " + task.TaskCode);
    platform::SeedRandom(5);
    KeepOnlyTask(form, task);
    form.PicTop_Click(2);
    Pupil pupil(form, *driver_);
    pupil.WorkExample();
    EXPECT_TRUE(form.ConstructionFinished);
    driver_->Click(form.PicTop[1]);  // the check
    EXPECT_EQ(shell::PenaltyPoints, 0) << LoggedErrors();
  }
}

}  // namespace
}  // namespace triangles_test
