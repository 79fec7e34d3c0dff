// A step back from every stage of every task code of both screens leaves the screen as it was
// before that stage's step: the board picture, the registered objects, the step number, the step
// records, the task's taken loci and the offered tool buttons.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/sweep.h"

namespace quadrilaterals_test {
namespace {

// What the pupil sees and what the check will read.
struct ScreenState {
  std::vector<platform::Color> Board;
  std::vector<kernel::ConstructionObject> Objects;
  int Points = 0;
  float StepNumber = 0;
  std::string Log;
  bool Done0 = false, Done1 = false;
  std::string Buttons;
  std::string Prompts;
  bool Finished = false;
  bool operator==(const ScreenState&) const = default;
};

ScreenState Capture(quadrilaterals::QuadrilateralForm& form) {
  ScreenState s;
  s.Board = form.Pic.Image().Pixels();
  for (int i = 1; i <= kernel::ObjectCount; ++i) s.Objects.push_back(kernel::ObjectTable(i));
  s.Points = kernel::PointCount;
  s.StepNumber = form.StepNumber;
  std::ostringstream log;
  for (int i = 1; i <= 3; ++i)
    log << kernel::StepLog(i).Kind1 << ":" << kernel::StepLog(i).Name1 << " ";
  s.Log = log.str();
  const kernel::TaskRecord& task = kernel::TaskTable(form.CurrentTask);
  s.Done0 = task.Steps[0].Done;
  s.Done1 = task.Steps[1].Done;
  std::ostringstream buttons;
  for (int i = 1; i <= 6; ++i) {
    // A hidden button offers nothing, whatever picture it keeps.
    buttons << i;
    if (form.cmd[i].Visible()) {
      buttons << (form.cmd[i].Enabled ? "e" : "-")
              << static_cast<const void*>(form.cmd[i].Picture());
    }
    buttons << " ";
  }
  s.Buttons = buttons.str();
  s.Prompts = form.lblText1.Caption() + "|" + form.lblText2.Caption();
  s.Finished = form.ConstructionFinished;
  return s;
}

std::string Describe(const ScreenState& s) {
  std::ostringstream text;
  text << "step " << s.StepNumber << ", " << s.Objects.size() << " objects, " << s.Points
       << " points, log " << s.Log << ", done " << s.Done0 << s.Done1 << ", buttons " << s.Buttons
       << ", prompts " << s.Prompts << ", finished " << s.Finished;
  return text.str();
}

class StepBack : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(StepBack, FromEveryStageOfEveryCodeRestoresTheScreenBeforeIt) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    for (int draw = 1; draw <= test_support::SweepDraws(1); ++draw) {
      platform::SeedRandom(static_cast<std::uint32_t>(draw));
      StartTask(form, task);
      Pupil pupil(form);
      pupil.MarkGivens();
      const std::vector<std::function<void()>> stages = {[&] { pupil.BuildTriangle(); },
                                                         [&] { pupil.DrawPlannedLocus(0); },
                                                         [&] { pupil.DrawPlannedLocus(1); }};
      for (std::size_t k = 0; k < stages.size(); ++k) {
        SCOPED_TRACE("task " + task.TaskCode + ", draw " + std::to_string(draw) + ", stage " +
                     std::to_string(k + 1));
        // A pan is no stage: the step back leaves it.
        if (k > 0) pupil.PanForLocus(static_cast<int>(k) - 1);
        const ScreenState before = Capture(form);
        stages[k]();
        ASSERT_EQ(form.StepNumber, static_cast<float>(k + 2));
        form.ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
        const ScreenState after = Capture(form);
        EXPECT_EQ(after, before) << "before: " << Describe(before)
                                 << "\nafter:  " << Describe(after)
                                 << (after.Board == before.Board ? "" : "\nboard differs");
        // The same stage worked again goes on as before.
        stages[k]();
      }
      EXPECT_TRUE(form.ConstructionFinished) << task.TaskCode;
    }
  }
}

// Typed values that give no triangle leave only the step back, which clears the attempt.
TEST_P(StepBack, AfterValuesThatGiveNoTriangleRestoresTheFirstStage) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  platform::SeedRandom(1);
  StartTask(form, LoadedTasks(form)[0]);
  Pupil pupil(form);
  pupil.MarkGivens();
  const ScreenState before = Capture(form);
  const kernel::TaskRecord& task = kernel::TaskTable(form.CurrentTask);
  pupil.ChooseTriangle(task.Item2);
  pupil.ChooseTheorem("sss");
  pupil.TypeValues("2", "3", "19");
  form.ToolButtonDown(6, {platform::kLeftButton, 0, 5, 5});
  ASSERT_TRUE(form.Stage.StepRejected);
  ASSERT_TRUE(form.cmd[5].Enabled);
  form.ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
  const ScreenState after = Capture(form);
  EXPECT_EQ(after, before) << "before: " << Describe(before) << "\nafter:  " << Describe(after);
  pupil.BuildTriangle();
  EXPECT_EQ(form.StepNumber, 2);
  EXPECT_FALSE(form.Stage.StepRejected);
}

// The step back clicked again as quickly as a pupil clicks: the second click, which arrives as a
// double-click, takes back a step too.
TEST_P(StepBack, EachOfTwoQuickClicksTakesBackAStep) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  platform::SeedRandom(1);
  StartTask(form, LoadedTasks(form)[0]);
  Pupil pupil(form);
  pupil.MarkGivens();
  pupil.BuildTriangle();
  const int triangle = kernel::ObjectCount;
  for (int locus = 0; locus < 2; ++locus) {
    pupil.PanForLocus(locus);
    pupil.DrawPlannedLocus(locus);
  }
  ASSERT_EQ(form.StepNumber, 4);
  driver_->Click(form.cmd[5]);
  driver_->Advance(150);
  driver_->Click(form.cmd[5]);
  EXPECT_EQ(form.StepNumber, 2);
  EXPECT_EQ(kernel::ObjectCount, triangle);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, StepBack, ::testing::Values(9, 11));

}  // namespace
}  // namespace quadrilaterals_test
