// The task lines the triangle screens play: every line whose code, names and tools they can
// play, however a teacher wrote what they do not judge (fields past their last, Item1, the texts
// after the values); none whose code, names or loci do not fit.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "shell/state.h"
#include "tests/support/task_lines.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"
#include "triangles/task_file.h"

namespace triangles_test {
namespace {

using test_support::TaskLineCase;

// Each case is a type, the line carried in a task file, whether that type's screen should load it,
// and a reason for the trace. Type 8's last row carries a code of type 7, so it must load nothing
// when read as type 8.
const TaskLineCase kLines[] = {
    {1, "1##a#b#c#cm#cm#cm#usecka#kruznice#kruznice", true, "as shipped"},
    {1, "1##a#b#c#cm#cm#cm#usecka#kruznice#kruznice#x#y#z", true, "fourteen fields fill eleven"},
    {1, "1#poznámka#a#b#c#mm#mm#mm#usecka#kruznice#kruznice", true, "Item1 filled, units mm"},
    {1, "2##alfa#b#c#°#cm#cm#usecka#poloprimka#kruznice", false, "a code of type 2"},
    {1, "1##a#b#c#cm#cm#cm#usecka#kruznice#poloprimka", false, "a ray where no angle is given"},
    {1, "1##a#b#c#cm#cm#cm#usecka#kruznice", false, "a locus missing"},
    {1, "1##x#b#c#cm#cm#cm#usecka#kruznice#kruznice", false, "a name the code does not give"},
    {2, "2##alfa#b#c#stupňů##cm#usecka#poloprimka#kruznice", true, "any text after a value"},
    {2, "2##alfa#b#c#°#cm#cm#usecka#kruznice#kruznice", false, "a circle for the given angle"},
    {2, "2##beta#b#c#°#cm#cm#usecka#poloprimka#kruznice", false, "an angle the code does not give"},
    {2, "2##alfa#b#c#°#cm#cm#kruznice#poloprimka#usecka", false, "the side not drawn first"},
    {3, "5##a#beta#gama#cm#°#°#usecka#poloprimka#kruznice", false, "a circle for an angle"},
    {3, "6#x#alfa#b#gama#j#j#j#usecka#poloprimka#poloprimka#navíc", true, "a teacher's line"},
    {4, "01##a#va#beta#cm#cm#°#usecka##rovnobezka##poloprimka", true, "as shipped"},
    {4, "01#x#a#va#beta#j#j#s#usecka##rovnobezka##poloprimka##navíc", true, "a teacher's line"},
    {4, "01##a#va#beta#cm#cm#°#usecka##kruznice#va#poloprimka", false, "a circle for the height"},
    {4, "01##a#va#beta#cm#cm#°#usecka#a#rovnobezka##poloprimka", false, "a radius for the side"},
    {4, "01##a#va#alfa#cm#cm#°#usecka##rovnobezka##poloprimka", false, "the angle opposite a"},
    {5, "07##a#b#ta#cm#cm#cm#usecka##kruznice#ta#kruznice#b", true, "as shipped"},
    {5, "07##a#b#ta#cm#cm#cm#usecka##kruznice#ta#poloprimka#b", false, "a ray for a side"},
    {5, "07##a#b#ta#cm#cm#cm#usecka##kruznice#ta#kruznice#a", false, "a circle of the base side"},
    {7, "19##a#b#va#cm#cm#cm#usecka##rovnobezka##kruznice#b", true, "as shipped"},
    {7, "19##a#b#va#cm#cm#cm#usecka##kruznice##kruznice#b", false, "a circle for the height"},
    {8, "25##a#va#ta#cm#cm#cm#usecka##rovnobezka##kruznice#ta", true, "as shipped"},
    {8, "25##a#va#ta#cm#cm#cm#usecka##rovnobezka##kruznice#a", false, "a radius not the median"},
    {8, "19##a#b#va#cm#cm#cm#usecka##rovnobezka##kruznice#b", false, "a code of type 7"},
};

TEST(TaskLines, EachScreenPlaysWhatItCanAndSkipsWhatItCannot) {
  for (const TaskLineCase& line : kLines) {
    // The trace names the type and reason, so a failure inside the loop points back to its table
    // row.
    SCOPED_TRACE("type " + std::to_string(line.Type) + ": " + line.Why);
    // This is the same split as TriangleTest::OpenScreen: types 1 to 3 go to the first screen, and
    // 4 to 8 go to the second.
    const auto screen =
        line.Type <= 3 ? triangles::TriangleScreen::First : triangles::TriangleScreen::Second;
    // TasksReadFrom gets the carried line and a loader that takes only a path. The count must be 1
    // for a played line and 0 for a skipped one, so a line read twice also fails.
    EXPECT_EQ(test_support::TasksReadFrom(line.Carried,
                                          [&](const std::string& path) {
                                            // The loader is called with the case's own type and
                                            // screen, so the same line can be accepted for one
                                            // type and rejected for another.
                                            return triangles::LoadTriangleTasks(path, line.Type,
                                                                                screen);
                                          }),
              line.Played ? 1 : 0);
  }
}

// The shipped files as a teacher may write them: every line is played, and worked as it
// intends it finishes without a penalty point, with the teacher's texts after the values.
TEST_F(TriangleTest, TeachersFilesArePlayedWholly) {
  // Types 1 to 8 cover both screens. Each type's file is written before its screen opens.
  for (int type = 1; type <= 8; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    const int lines = test_support::WriteTeachersTaskFile(dataDir_, type);
    triangles::TriangleForm& form = OpenScreen(type);
    // TaskCount must equal the number of lines WriteTeachersTaskFile reports, so no line of the
    // teacher's file is skipped.
    ASSERT_EQ(form.TaskCount, lines);
    // LoadedTasks returns copies, so KeepOnlyTask overwriting slot 1 does not change the tasks
    // still to be visited.
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      SCOPED_TRACE("task " + task.TaskCode);
      KeepOnlyTask(form, task);
      // With a single task kept, the new example started here must use this task.
      form.PicTop_Click(2);
      // The caption must end with the task's Item8 text, which is the teacher's text after the
      // values.
      EXPECT_TRUE(form.lblZadani[5].Caption().ends_with(task.Item8)) << form.lblZadani[5].Caption();
      Pupil(form).WorkExample();
      // A finished construction with zero PenaltyPoints shows that a correctly worked example
      // draws no charge.
      form.EvaluateExample();
      EXPECT_TRUE(form.ConstructionFinished);
      EXPECT_EQ(shell::PenaltyPoints, 0);
    }
    // The form is unloaded before the next type opens its own screen.
    form.Unload();
  }
}

}  // namespace
}  // namespace triangles_test
