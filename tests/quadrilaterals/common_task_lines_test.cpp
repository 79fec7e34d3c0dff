// The task lines the three quadrilateral screens play: every line whose code, triangle, theorem,
// names and loci they can play, however a teacher wrote what they do not judge (fields past
// their last, the trapezoid's field 11 and its first locus choice, the texts after the values);
// none whose parts do not fit.
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/construction_tables.h"
#include "quadrilaterals/common/task_file.h"
#include "quadrilaterals/parallelogram/task_rules.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/installation.h"
#include "tests/support/task_lines.h"
#include "workspace/task_file_reader.h"

namespace quadrilaterals_test {
namespace {

using test_support::TaskLineCase;

// Each case gives the screen type, a task line with '#' between its fields, whether the loader
// must play it, and the reason shown in the trace. The "a teacher's" rows change only parts that
// are not judged (units j and st, an empty unit or note, extra trailing fields) and must still
// play. Every other row changes one judged part of the shipped line and must be refused.
const TaskLineCase kLines[] = {
    {9, "01#ABC#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KC#d#cm#kruznice#KA", true, "as shipped"},
    {9, "01#ABC#a#b#beta#j#j#st#sus#c#j#kruznice#KC#d##kruznice#KA#navíc#1", true, "a teacher's"},
    {9, "01#ABC#a#b#beta#cm#cm#°#sss#c#cm#kruznice#KC#d#cm#kruznice#KA", false, "the theorem"},
    {9, "01#BCD#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KC#d#cm#kruznice#KA", false, "the triangle"},
    {9, "01#ABC#a#b#e#cm#cm#cm#sus#c#cm#kruznice#KC#d#cm#kruznice#KA", false, "SSS names for SUS"},
    {9, "01#ABC#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KB#d#cm#kruznice#KA", false, "BD is not c"},
    {9, "02#ABC#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KC#alfa#°#poloprimka#AXAC", false, "a diagonal"},
    {9, "01#ABC#a#b#beta#cm#cm#°#sus#c#cm#primka#KC#d#cm#kruznice#KA", false, "a line as locus"},
    {9, "33#ABC#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KC#d#cm#kruznice#KA", false, "no such code"},
    {11, "01#ABC#a#b#beta#cm#cm#°#sus#va##rovnobezka#va#c#cm#kruznice#KC", true, "as shipped"},
    {11, "01#ABC#a#b#beta#j#j#st#sus#va#pozn#rovnobezka##c#j#kruznice#KC#x", true, "a teacher's"},
    {11, "01#ABC#a#b#beta#cm#cm#°#sus#vb##rovnobezka#vb#c#cm#kruznice#KC", false, "parallel to BC"},
    {11, "01#ABC#a#b#beta#cm#cm#°#sus#va##rovnobezka#KC#c#cm#kruznice#KC", false, "a circle first"},
    {11, "07#BCD#b#c#gama#cm#cm#°#sus#vc##rovnobezka#vc#beta#°#poloprimka#BXBC", false,
     "the vertex on the ray's own parallel"},
};

TEST(TaskLines, TheGeneralQuadrilateralAndTheTrapezoidPlayWhatTheyCan) {
  for (const TaskLineCase& line : kLines) {
    SCOPED_TRACE("type " + std::to_string(line.Type) + ": " + line.Why);
    // The lambda loads the written line for the case's own screen type. The count of tasks read
    // must be one when the line is played and zero when it is refused.
    EXPECT_EQ(test_support::TasksReadFrom(line.Carried,
                                          [&](const std::string& path) {
                                            return quadrilaterals::LoadQuadrilateralTasks(
                                                path, line.Type);
                                          }),
              line.Played ? 1 : 0);
  }
}

// The parallelogram judges a line within its file: line 1 of the shipped file, rewritten.
TEST(TaskLines, TheParallelogramPlaysWhatItCan) {
  const std::pair<const char*, bool> lines[] = {
      {"01#ABC#a#b#e#cm#cm#cm#sss#bod#AC#poloprimka#BS#bod#D", true},
      {"01#ABC#a#b#e#j#j#j#sss#bod#AC#poloprimka#BS#bod#D#######navíc#1", true},
      {"01#ABC#a#b#e#cm#cm#cm#sus#bod#AC#poloprimka#BS#bod#D", false},
      {"01#ABC#b#c#e#cm#cm#cm#sss#bod#AC#poloprimka#BS#bod#D", false},
      {"01#ABC#a#b#e#cm#cm#cm#sss#bod#BD#poloprimka#BS#bod#D", false},
  };
  // The line is judged inside the whole shipped file. The size check holds the test to the file of
  // 60 lines it is written for.
  workspace::TaskLines file = workspace::ReadTaskLines(test_support::ShippedDataFile("10.dat"));
  ASSERT_EQ(file.size(), 60u);
  for (const auto& [carried, played] : lines) {
    // Only the first line is replaced on each pass, so the other 59 stay as shipped.
    file[0] = workspace::SplitTaskLine(carried);
    const std::vector<int> playable =
        workspace::PlayableTaskLines(file, 10, parallelogram::CheckParallelogramTaskLine);
    // PlayableTaskLines gives the numbers of the lines it keeps, so a count of the value 1 tells
    // whether the rewritten first line is among them.
    EXPECT_EQ(std::count(playable.begin(), playable.end(), 1), played ? 1 : 0) << carried;
  }
}

// The shipped files as a teacher may write them: every line is played, and worked as it
// intends it finishes without a penalty point, with the teacher's texts after the values.
TEST_F(QuadrilateralTest, TeachersFilesArePlayedWholly) {
  for (const int type : {9, 11}) {
    SCOPED_TRACE("type " + std::to_string(type));
    // The writer returns how many lines it wrote, and the form must load every one of them as a
    // task.
    const int lines = test_support::WriteTeachersTaskFile(dataDir_, type);
    quadrilaterals::QuadrilateralForm& form = Open(type);
    ASSERT_EQ(form.TaskCount, lines);
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      SCOPED_TRACE("task " + task.TaskCode);
      StartTask(form, task);
      const std::string& unit = task.Steps[1].Item2;
      // The statement labels come in pairs, so the last one has index StatementPairs * 2 - 1; with
      // three pairs that is label 5. It must end with a space and the unit of the second step,
      // even with the teacher's texts after the values.
      const int last = form.Rules().StatementPairs * 2 - 1;
      EXPECT_TRUE(form.lblZadani[last].Caption().ends_with(" " + unit))
          << form.lblZadani[last].Caption();
      Pupil(form).WorkExample();
      // The example is evaluated before the check reads whether it finished and how many penalty
      // points it gave.
      form.EvaluateExample();
      EXPECT_TRUE(form.ConstructionFinished);
      EXPECT_EQ(shell::PenaltyPoints, 0);
    }
    // The form is unloaded and pending events are run before the next screen type is opened.
    form.Unload();
    platform::DoEvents();
  }
}

using TeachersParallelogram = parallelogram_test::ParallelogramTest;

TEST_F(TeachersParallelogram, FileIsPlayedWholly) {
  ASSERT_EQ(test_support::WriteTeachersTaskFile(dataDir_, 10), 60);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_EQ(form.TaskCount, 60);
  for (std::int16_t line = 1; line <= form.TaskCount; ++line) {
    SCOPED_TRACE("task " + kernel::TaskTable(line).TaskCode);
    form.PicTop_Click(2);
    form.StartExample(line);
    // The fifth statement label must end with the line's Item8 text.
    EXPECT_TRUE(form.lblZadani[5].Caption().ends_with(kernel::TaskTable(line).Item8));
    parallelogram_test::Pupil(form, *driver_, parallelogram_test::Hands::Handlers).WorkExample();
    EXPECT_TRUE(form.ConstructionFinished);
    EXPECT_EQ(shell::PenaltyPoints, 0);
  }
}

}  // namespace
}  // namespace quadrilaterals_test
