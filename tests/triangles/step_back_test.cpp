// A step back from every step of every task leaves the screen as it was before that step, and
// the construction can then be finished without a charge.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/error_log.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

// A hidden button offers nothing, whatever its picture.
struct Button {
  bool visible;
  bool enabled;
  std::vector<platform::Color> picture;
  bool operator==(const Button& o) const {
    return visible == o.visible && (!visible || (enabled == o.enabled && picture == o.picture));
  }
};

// What the pupil sees and what the check judges.
struct ScreenState {
  std::vector<platform::Color> board;
  std::vector<kernel::ConstructionObject> objects;
  std::vector<kernel::PointRecord> points;
  float step = 0;
  std::vector<std::string> log;  // step, kind and name of entries 1 to 3
  std::array<bool, 3> done{};
  std::vector<Button> buttons;  // cmd(1) to cmd(5)
  std::string prompt1, prompt2;
  bool finished = false;
};

ScreenState Capture(triangles::TriangleForm& form) {
  ScreenState s;
  s.board = form.Pic.Image().Pixels();
  for (int i = 1; i <= kernel::ObjectCount; ++i) s.objects.push_back(kernel::ObjectTable(i));
  for (int i = 1; i <= kernel::PointCount; ++i) s.points.push_back(kernel::PointTable(i));
  s.step = form.StepNumber;
  for (int i = 1; i <= 3; ++i) {
    const kernel::StepLogEntry& e = kernel::StepLog(i);
    s.log.push_back(std::to_string(e.Step) + " " + e.Kind1 + " " + e.Name1);
  }
  for (std::size_t j = 0; j < 3; ++j) s.done[j] = kernel::TaskTable(form.CurrentTask).Steps[j].Done;
  for (int i = 1; i <= 5; ++i) {
    s.buttons.push_back({form.cmd[i].Visible(), form.cmd[i].Enabled, form.cmd[i].Image().Pixels()});
  }
  s.prompt1 = form.lblText1.Caption();
  s.prompt2 = form.lblText2.Caption();
  s.finished = form.ConstructionFinished;
  return s;
}

void ExpectSame(const ScreenState& before, const ScreenState& after) {
  EXPECT_TRUE(before.board == after.board) << "the board picture differs";
  EXPECT_EQ(before.objects.size(), after.objects.size());
  EXPECT_TRUE(before.objects == after.objects) << "the registered objects differ";
  EXPECT_TRUE(before.points == after.points) << "the named points differ";
  EXPECT_EQ(before.step, after.step);
  EXPECT_EQ(before.log, after.log);
  EXPECT_EQ(before.done, after.done);
  for (std::size_t i = 0; i < before.buttons.size(); ++i) {
    EXPECT_TRUE(before.buttons[i] == after.buttons[i]) << "cmd(" << i + 1 << ") differs";
  }
  EXPECT_EQ(before.prompt1, after.prompt1);
  EXPECT_EQ(before.prompt2, after.prompt2);
  EXPECT_EQ(before.finished, after.finished);
}

void DrawStep(Pupil& pupil, int step) {
  if (step == 1) {
    pupil.DrawSide();
  } else {
    pupil.DrawLocus(step - 1);
  }
}

class StepBack : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(StepBack, RestoresTheScreenBeforeTheStep) {
  triangles::TriangleForm& form = OpenScreen(GetParam());
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    KeepOnlyTask(form, task);
    for (int step = 1; step <= 3; ++step) {
      SCOPED_TRACE("task " + task.TaskCode + ", step " + std::to_string(step));
      platform::SeedRandom(static_cast<std::uint32_t>(step * 31 + GetParam()));
      form.PicTop_Click(2);
      Pupil pupil(form);
      pupil.MarkGivens();
      for (int earlier = 1; earlier < step; ++earlier) DrawStep(pupil, earlier);
      const ScreenState before = Capture(form);
      DrawStep(pupil, step);
      pupil.StepBack();
      ExpectSame(before, Capture(form));
      // Drawn again, the construction finishes as if the step had been drawn once.
      for (int again = step; again <= 3; ++again) DrawStep(pupil, again);
      EXPECT_TRUE(form.ConstructionFinished);
      form.EvaluateExample();
      EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, StepBack, ::testing::Range(1, 9));

// The step-back button pressed with the mouse, on both screens, from the finished figure back to
// the first locus; drawn again, the figure finishes without a charge.
TEST_F(TriangleTest, StepBackWithTheMouse) {
  for (const int type : {2, 7}) {
    SCOPED_TRACE("type " + std::to_string(type));
    platform::SeedRandom(2);
    triangles::TriangleForm& form = OpenScreen(type);
    Pupil pupil(form, *driver_);
    pupil.MarkGivens();
    pupil.DrawSide();
    pupil.DrawLocus(1);
    const ScreenState firstLocusDrawn = Capture(form);
    pupil.DrawLocus(2);
    ASSERT_TRUE(form.ConstructionFinished);
    pupil.StepBack();
    ExpectSame(firstLocusDrawn, Capture(form));
    pupil.StepBack();
    EXPECT_EQ(form.StepNumber, 2);
    EXPECT_EQ(kernel::ObjectCount, 1);
    pupil.DrawLocus(1);
    pupil.DrawLocus(2);
    EXPECT_TRUE(form.ConstructionFinished);
    driver_->Click(form.PicTop[1]);  // the check
    EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
  }
}

}  // namespace
}  // namespace triangles_test
