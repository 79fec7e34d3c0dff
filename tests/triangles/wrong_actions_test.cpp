// Wrong actions per step: each is charged with its own code and points, and nothing else is.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/error_log.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using test_support::LoggedCodes;

struct WrongAction {
  const char* name;
  int exerciseType;
  const char* taskCode;
  std::function<void(Pupil&, triangles::TriangleForm&)> act;
  std::vector<int> codes;
  int points;
};

std::string Plus(int value, int delta) {
  return std::to_string(value + delta);
}

// Type 2, task "2": alfa, b, c (side c, a ray from A, a circle around A of radius b).
// Type 7, task "19": a, b, va (side a = BC, the parallel at va, a circle around C of radius b).
const std::vector<WrongAction>& Cases() {
  static const std::vector<WrongAction> cases = {
      {"side not given",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.Choose(1, 3);  // BC: a is not given
         p.Type("10");
         p.Drag({100, 300}, {180, 300});
       },
       {1},
       3},
      {"side length typed wrong",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.Choose(1, 1);
         p.Type(Plus(p.ValueOf("c"), 1));
         p.Drag({100, 300}, {100 + 8 * p.ValueOf("c"), 300});
       },
       {9},
       1},
      {"side drawn too long",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.Choose(1, 1);
         p.Type(std::to_string(p.ValueOf("c")));
         p.Drag({100, 300}, {100 + 8 * p.ValueOf("c") + 8, 300});
       },
       {15},
       1},
      {"ray at an angle not given",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(1, 2);  // BX: beta is not given
         p.Type("40");
         p.Drag(p.PointOf("B"), p.RayEnd("B", 40));
       },
       {40},
       3},
      {"ray angle typed and drawn wrong",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(1, 1);
         p.Type(Plus(p.ValueOf("alfa"), 2));
         p.Drag(p.PointOf("A"), p.RayEnd("A", p.ValueOf("alfa") + 2));
       },
       {10, 30},
       2},
      {"ray from the wrong vertex",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(1, 1);
         p.Type(std::to_string(p.ValueOf("alfa")));
         const kernel::BoardPoint a = p.PointOf("A");
         p.Drag({a.X + 40, a.Y - 40}, {a.X + 140, a.Y - 140});
       },
       {30, 31},
       2},
      {"circle of a radius not given",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(4, 2);  // around B: radius a
         p.Type("12");
         p.Drag(p.PointOf("B"), {p.PointOf("B").X + 96, 300});
       },
       {33},
       3},
      {"circle radius typed and drawn wrong, centre off",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(4, 1);  // around A: radius b
         p.Type(Plus(p.ValueOf("b"), 1));
         const kernel::BoardPoint a = p.PointOf("A");
         p.Drag({a.X + 30, a.Y - 30}, {a.X + 30 + 8 * p.ValueOf("b") + 16, a.Y - 30});
       },
       {8, 28, 22},
       3},
      {"ray where the task has none",
       1,
       "1",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(1, 1);
       },
       {18},
       3},
      {"circle in a USU type",
       3,
       "7",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(4, 1);
       },
       {21},
       3},
      {"perpendicular press",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(2, 1);
         p.Drag({150, 200}, {160, 200});
       },
       {19},
       3},
      {"parallel press on the first screen",
       2,
       "2",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(3, 1);
         p.Drag({150, 200}, {160, 200});
       },
       {20},
       3},
      {"second screen: side without the height",
       7,
       "19",
       [](Pupil& p, triangles::TriangleForm&) { p.Choose(1, 2); },  // AC: the height stands on a
       {2},
       3},
      {"second screen: parallel height typed and drawn wrong",
       7,
       "19",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(3, 1);
         p.Type(Plus(p.ValueOf("va"), 1));
         const kernel::BoardPoint at{205, 300 - 8 * p.ValueOf("va") - 8};
         p.Drag(at, at);
       },
       {130, 58},
       2},
      {"second screen: parallel on the far side",
       7,
       "19",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(3, 1);
         p.Type(std::to_string(p.ValueOf("va")));
         const kernel::BoardPoint at{205, 300 + 8 * p.ValueOf("va")};
         p.Drag(at, at);
       },
       {58},
       1},
      {"second screen: circle in type 4",
       4,
       "01",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(4, 1);
       },
       {21},
       3},
      {"second screen: median circle typed and drawn wrong",
       5,
       "07",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(4, 4);  // around Sa: radius ta
         p.Type(Plus(p.ValueOf("ta"), 1));
         const kernel::BoardPoint s = p.PointOf("Sa");
         p.Drag(s, {s.X + 8 * p.ValueOf("ta") + 8, s.Y});
       },
       {55, 52},
       2},
      {"second screen: height not given",
       5,
       "07",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.Choose(3, 1);  // parallel to BC at va
       },
       {24},
       3},
  };
  return cases;
}

class WrongActions : public TriangleTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WrongActions, ChargeTheirCodes) {
  const WrongAction& c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  triangles::TriangleForm& form = OpenScreen(c.exerciseType);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode == c.taskCode) KeepOnlyTask(form, task);
  }
  platform::SeedRandom(5);
  form.PicTop_Click(2);
  ASSERT_EQ(kernel::TaskTable(form.CurrentTask).TaskCode, c.taskCode);
  Pupil pupil(form);
  pupil.MarkGivens();
  c.act(pupil, form);
  test_support::ExpectCharged(c.codes, c.points);
}

INSTANTIATE_TEST_SUITE_P(Table, WrongActions, ::testing::Range<std::size_t>(0, 18));

// The check: steps that do not match the task, a wrong marking once there is a penalty, and an
// unfinished construction.
TEST_F(TriangleTest, CheckChargesStepsMarkingAndUnfinishedConstruction) {
  triangles::TriangleForm& form = OpenScreen(1);
  platform::SeedRandom(3);
  form.PicTop_Click(2);
  Pupil pupil(form);
  pupil.DrawSide();  // nothing marked, the loci missing
  form.PicTop_Click(1);
  EXPECT_EQ(LoggedCodes(), (std::vector<int>{301, 16, 300}));
  EXPECT_EQ(shell::ErrorLog[1].Message.substr(shell::ErrorLog[1].Message.size() - 9), "  -2 body");
  EXPECT_EQ(shell::NegativePoints, 10);
  EXPECT_EQ(shell::PositivePoints, 0);
}

// A release cannot finish one step twice, and a new example forgets the flags of the last one.
TEST_F(TriangleTest, SecondReleaseAndNewExampleChargeNothing) {
  triangles::TriangleForm& form = OpenScreen(1);
  platform::SeedRandom(4);
  form.PicTop_Click(2);
  Pupil pupil(form);
  pupil.MarkGivens();
  pupil.DrawSide();
  form.BoardMouseUp({platform::kLeftButton, 0, 10, 10});
  EXPECT_EQ(kernel::ObjectCount, 1);
  pupil.DrawLocus(1);  // sets the task's first circle step done
  form.PicTop_Click(2);
  Pupil again(form);
  again.WorkExample();
  EXPECT_TRUE(form.ConstructionFinished);
  EXPECT_EQ(shell::PenaltyPoints, 0);
}

// A step back from the finished figure leaves the side and the first locus, and the second
// locus can be drawn again without a charge.
TEST_F(TriangleTest, StepBackFromTheFinishedFigure) {
  triangles::TriangleForm& form = OpenScreen(2);
  platform::SeedRandom(8);
  form.PicTop_Click(2);
  Pupil pupil(form);
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  form.ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
  EXPECT_EQ(kernel::ObjectCount, 2);
  EXPECT_EQ(kernel::PointCount, 2);
  EXPECT_FALSE(form.ConstructionFinished);
  EXPECT_TRUE(form.cmd[4].Enabled);
  pupil.ForgetLoci();  // the task of type 2 takes its only other side for the circle
  pupil.DrawLocus(2);
  EXPECT_TRUE(form.ConstructionFinished);
  EXPECT_EQ(shell::PenaltyPoints, 0);
}

}  // namespace
}  // namespace triangles_test
