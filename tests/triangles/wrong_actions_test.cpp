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

// The side of list row 1 (c), 2 (b) or 3 (a), with a typed and a drawn length off by a number of
// centimetres.
std::function<void(Pupil&, triangles::TriangleForm&)> SideOff(int row, const char* side, int typed,
                                                              int drawn) {
  return [=](Pupil& p, triangles::TriangleForm&) {
    p.Choose(1, row);
    p.Type(Plus(p.ValueOf(side), typed));
    p.Drag({100, 300}, {100 + 8 * (p.ValueOf(side) + drawn), 300});
  };
}

// After the side: a circle of list row `row` around `centre`, its radius `radius` typed and drawn
// off by a number of centimetres.
std::function<void(Pupil&, triangles::TriangleForm&)> CircleOff(const char* side, int row,
                                                                const char* centre,
                                                                const char* radius, int typed,
                                                                int drawn) {
  return [=](Pupil& p, triangles::TriangleForm&) {
    p.DrawSide(side);
    p.Choose(4, row);
    p.Type(Plus(p.ValueOf(radius), typed));
    const kernel::BoardPoint c = p.PointOf(centre);
    p.Drag(c, {c.X + 8 * (p.ValueOf(radius) + drawn), c.Y});
  };
}

// After the side (and on the second screen the task's first locus): a ray of list row `row` from
// `from`, its angle typed off by a number of degrees.
std::function<void(Pupil&, triangles::TriangleForm&)> RayFrom(const char* side, int row,
                                                              const char* angle, const char* from,
                                                              int typed) {
  return [=](Pupil& p, triangles::TriangleForm&) {
    p.DrawSide(side);
    p.Choose(1, row);
    p.Type(Plus(p.ValueOf(angle), typed));
    p.Drag(p.PointOf(from), p.RayEnd(from, p.ValueOf(angle)));
  };
}

// Only a choice, after the side and the task's first `loci` loci.
std::function<void(Pupil&, triangles::TriangleForm&)> ChoiceAfter(const char* side, int loci,
                                                                  int button, int row) {
  return [=](Pupil& p, triangles::TriangleForm&) {
    p.DrawSide(side);
    for (int locus = 1; locus <= loci; ++locus) p.DrawLocus(locus + 1);
    p.Choose(button, row);
  };
}

// A parallel to the side, its height typed and drawn off by a number of centimetres.
std::function<void(Pupil&, triangles::TriangleForm&)> ParallelOff(const char* height, int typed,
                                                                  int drawn) {
  return [=](Pupil& p, triangles::TriangleForm&) {
    p.DrawSide();
    p.Choose(3, 1);
    p.Type(Plus(p.ValueOf(height), typed));
    const kernel::BoardPoint at{205, 300 - 8 * (p.ValueOf(height) + drawn)};
    p.Drag(at, at);
  };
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
      // One case for each further code, grouped by what goes wrong.
      {"side c not given", 3, "5", SideOff(1, "a", 0, 0), {3}, 3},
      {"side a typed wrong", 1, "1", SideOff(3, "a", 1, 0), {7}, 1},
      {"side a drawn too long", 1, "1", SideOff(3, "a", 0, 1), {13}, 1},
      {"side b drawn too long", 1, "1", SideOff(2, "b", 0, 1), {14}, 1},
      {"ray at B typed wrong", 2, "3", RayFrom("c", 2, "beta", "B", 1), {11}, 1},
      {"ray at C typed wrong", 2, "4", RayFrom("a", 3, "gama", "C", 1), {12}, 1},
      {"ray from A started at B, angle right", 2, "2", RayFrom("c", 1, "alfa", "B", 0), {31}, 1},
      {"ray from A started at B, angle typed wrong",
       2,
       "2",
       RayFrom("c", 1, "alfa", "B", 1),
       {10, 23, 31},
       3},
      {"second screen: ray from B started at C",
       4,
       "01",
       RayFrom("a", 2, "beta", "C", 0),
       {23, 31},
       2},
      {"circle of radius a drawn too wide", 1, "1", CircleOff("c", 2, "B", "a", 0, 1), {27}, 1},
      {"circle of radius c drawn too wide", 1, "1", CircleOff("a", 2, "B", "c", 0, 1), {29}, 1},
      {"circle around A, radius not given", 2, "3", ChoiceAfter("c", 0, 4, 1), {32}, 3},
      {"circle around C, radius not given", 2, "2", ChoiceAfter("b", 0, 4, 3), {34}, 3},
      {"second circle centred off",
       1,
       "1",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide();
         p.DrawLocus(1);  // around B, radius a
         p.Choose(4, 1);  // around A, radius b
         p.Type(std::to_string(p.ValueOf("b")));
         const kernel::BoardPoint a = p.PointOf("A");
         p.Drag({a.X + 30, a.Y - 30}, {a.X + 30 + 8 * p.ValueOf("b"), a.Y - 30});
       },
       {45},
       1},
      {"ray AX, alfa not given", 2, "3", ChoiceAfter("c", 0, 1, 1), {38}, 3},
      {"ray AY, alfa not given", 2, "3", ChoiceAfter("c", 1, 1, 1), {39}, 3},
      {"ray BY, beta not given", 2, "2", ChoiceAfter("c", 1, 1, 2), {41}, 3},
      {"ray CX, gamma not given", 2, "3", ChoiceAfter("a", 0, 1, 3), {42}, 3},
      {"ray CY, gamma not given",
       2,
       "3",
       [](Pupil& p, triangles::TriangleForm&) {
         p.DrawSide("a");
         p.Choose(4, 2);  // around B: radius c, given
         p.Type(std::to_string(p.ValueOf("c")));
         p.Drag(p.PointOf("B"), {p.PointOf("B").X + 8 * p.ValueOf("c"), 300});
         p.Choose(1, 3);
       },
       {43},
       3},
      {"second screen: height vb not given", 5, "09", ChoiceAfter("b", 0, 3, 1), {25}, 3},
      {"second screen: height vc not given", 5, "11", ChoiceAfter("c", 0, 3, 1), {26}, 3},
      {"second screen: parallel to a ray, type 4", 4, "01", ChoiceAfter("a", 1, 3, 2), {44}, 3},
      {"second screen: parallel to a ray, type 6", 6, "13", ChoiceAfter("a", 1, 3, 2), {20}, 3},
      {"second screen: circle around Sa, ta not a radius",
       7,
       "19",
       ChoiceAfter("a", 0, 4, 4),
       {35},
       3},
      {"second screen: circle around Sb, tb not a radius",
       7,
       "20",
       ChoiceAfter("b", 0, 4, 5),
       {36},
       3},
      {"second screen: circle around Sc, tc not a radius",
       7,
       "22",
       ChoiceAfter("c", 0, 4, 6),
       {37},
       3},
      {"second screen: median tb typed and drawn wrong",
       5,
       "09",
       CircleOff("b", 5, "Sb", "tb", 1, 1),
       {56, 53},
       2},
      {"second screen: median tc typed and drawn wrong",
       5,
       "11",
       CircleOff("c", 6, "Sc", "tc", 1, 1),
       {57, 54},
       2},
      {"second screen: height vb typed and drawn wrong",
       7,
       "20",
       ParallelOff("vb", 1, 1),
       {131, 59},
       2},
      {"second screen: height vc typed and drawn wrong",
       7,
       "22",
       ParallelOff("vc", 1, 1),
       {132, 60},
       2},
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

INSTANTIATE_TEST_SUITE_P(Table, WrongActions, ::testing::Range<std::size_t>(0, Cases().size()));

// Where a press starts a ray (snapped to a named point strictly within 8 pixels in both axes) or
// centres a circle (the nearest named point strictly within 15): midpoints count on the second
// screen only.
TEST_F(TriangleTest, PressSnapsWithinItsRadius) {
  struct Case {
    int type;
    const char* task;
    int button;  // 1 ray, 4 circle
    int row;
    const char* point;
    int dx, dy;
    bool snapped;
  };
  const Case cases[] = {
      {2, "2", 1, 1, "A", 7, -7, true},    {2, "2", 1, 1, "A", 8, 0, false},
      {2, "2", 1, 1, "A", 0, -8, false},   {2, "2", 1, 1, "Sc", 3, 3, false},
      {2, "2", 4, 1, "A", 14, -14, true},  {2, "2", 4, 1, "A", 15, 0, false},
      {2, "2", 4, 1, "Sc", 2, -2, false},  {7, "19", 1, 2, "Sa", 3, 3, true},
      {7, "19", 4, 4, "Sa", 14, 14, true}, {7, "19", 4, 4, "Sa", 0, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.point) + " " + std::to_string(c.dx) + ", " + std::to_string(c.dy) +
                 " on type " + std::to_string(c.type));
    triangles::TriangleForm& form = OpenScreen(c.type);
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      if (task.TaskCode == c.task) KeepOnlyTask(form, task);
    }
    form.PicTop_Click(2);
    Pupil pupil(form);
    pupil.DrawSide();
    pupil.Choose(c.button, c.row);
    const kernel::BoardPoint at = pupil.PointOf(c.point);
    const kernel::BoardPoint pressed{at.X + c.dx, at.Y + c.dy};
    form.BoardMouseDown({platform::kLeftButton, 0, pressed.X, pressed.Y});
    EXPECT_EQ(form.ThisStep.AnchorPoint, c.snapped ? at : pressed);
  }
}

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
