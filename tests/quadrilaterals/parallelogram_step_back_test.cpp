// A step back from every step of every task line leaves the screen as it was before that step:
// the board, the registered objects, the step number, the step log, the Done flags and the tool
// buttons.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"

namespace parallelogram_test {
namespace {

using parallelogram::RovnoForm;

// What a step back must give back, in a form that prints its differences.
struct ScreenState {
  std::vector<std::uint32_t> board;
  std::string objects;
  float step = 0;
  std::string log;
  std::string done;
  std::string buttons;
  std::string dialogue;
  std::vector<const platform::Surface*> faces;
};

ScreenState Capture(RovnoForm& form) {
  ScreenState s;
  s.board = form.Pic.Image().Pixels();
  std::ostringstream objects;
  objects << kernel::ObjectCount << " objects, " << kernel::PointCount << " points:";
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    objects << " " << o.Kind << "(" << o.Name1 << o.Name2 << " " << o.X1 << "," << o.Y1 << " "
            << o.X2 << "," << o.Y2 << ")";
  }
  s.objects = objects.str();
  s.step = form.StepNumber;
  std::ostringstream log;
  for (int i = 1; i <= 4; ++i) {
    const kernel::StepLogEntry& e = kernel::StepLog(i);
    log << i << ":" << e.Step << " " << e.Kind1 << " " << e.Name1 << " " << e.Kind2 << " "
        << e.Name2 << " " << e.Kind3 << " " << e.Name3 << "; ";
  }
  s.log = log.str();
  for (const kernel::TaskStep& step : kernel::TaskTable(form.CurrentTask).Steps) {
    s.done += step.Done ? '1' : '0';
  }
  const parallelogram::DialogueState& d = form.Dialogue();
  std::ostringstream dialogue;
  dialogue << d.ChosenTriangle << " S " << d.SymmetryCentre.X << "," << d.SymmetryCentre.Y
           << " images " << d.ImagesChosen << " " << d.FirstImageName << " " << d.FirstImagePoint.X
           << "," << d.FirstImagePoint.Y << " " << d.LastImageName << " " << d.LastImagePoint.X
           << "," << d.LastImagePoint.Y << " pending " << d.ImagePointPending << " finished "
           << form.ConstructionFinished;
  s.dialogue = dialogue.str();
  // A hidden button offers nothing, whatever its state underneath.
  for (int i = 1; i <= 4; ++i) {
    const bool shown = form.cmd[i].Visible();
    s.buttons += !shown ? "hidden, " : form.cmd[i].Enabled ? "offered, " : "unavailable, ";
    s.faces.push_back(shown ? form.cmd[i].Picture() : nullptr);
  }
  return s;
}

void ExpectSame(const ScreenState& before, const ScreenState& after) {
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.step, before.step);
  EXPECT_EQ(after.log, before.log);
  EXPECT_EQ(after.done, before.done);
  EXPECT_EQ(after.buttons, before.buttons);
  EXPECT_EQ(after.dialogue, before.dialogue);
  EXPECT_EQ(after.faces, before.faces) << "tool button pictures";
  int differing = 0;
  for (std::size_t i = 0; i < before.board.size() && i < after.board.size(); ++i) {
    differing += before.board[i] != after.board[i] ? 1 : 0;
  }
  EXPECT_EQ(differing, 0) << "board pixels";
}

// The steps of the intended construction, each one that a step back takes back.
struct Step {
  const char* name;
  std::function<void(Pupil&)> take;
};

std::vector<Step> StepsOf(parallelogram::TaskGroup group) {
  std::vector<Step> steps = {
      {"starting triangle", [](Pupil& p) { p.BuildTriangle(); }},
      {"values without a triangle",
       [](Pupil& p) {
         p.Choose(1, p.TriangleRow());
         p.Choose(2, p.TheoremRow());
         p.Type("10", "10", "200");
         p.Confirm();
       }},
      {"centre", [](Pupil& p) { p.ChooseCentre(); }},
      {"image", [](Pupil& p) { p.FindImage(); }},
  };
  if (group == parallelogram::TaskGroup::Centre) {
    steps.push_back({"second image", [](Pupil& p) { p.FindImage(); }});
  }
  return steps;
}

TEST_F(ParallelogramTest, AStepBackFromEveryStepRestoresTheScreen) {
  platform::SeedRandom(41);
  RovnoForm& form = OpenRovno();
  for (std::int16_t line = 1; line <= form.TaskCount; ++line) {
    const std::string code = kernel::TaskTable(line).TaskCode;
    const auto steps = StepsOf(parallelogram::GroupOf(code));
    for (std::size_t k = 0; k < steps.size(); ++k) {
      SCOPED_TRACE("task " + code + ", step back from: " + steps[k].name);
      form.PicTop_Click(2);
      form.StartExample(line);
      Pupil pupil(form, *driver_, Hands::Handlers);
      pupil.MarkGivens();
      // The failing values stand in for the starting triangle: nothing comes before them.
      for (std::size_t j = 0; j < k && k != 1; ++j) {
        if (j != 1) steps[j].take(pupil);
      }
      const ScreenState before = Capture(form);
      steps[k].take(pupil);
      ASSERT_NE(form.StepNumber, before.step);
      ASSERT_TRUE(form.cmd[3].Enabled);
      form.ToolButtonDown(3, {});
      ExpectSame(before, Capture(form));
      ASSERT_FALSE(HasFailure());
    }
  }
}

}  // namespace
}  // namespace parallelogram_test
