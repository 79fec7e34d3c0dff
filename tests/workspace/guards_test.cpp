// Requests that arrive while the screen waits or animates, and double-clicks on the tool bar and
// the tool buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "shell/chybovy_form.h"
#include "shell/help_form.h"
#include "shell/media.h"
#include "shell/setup_form.h"
#include "shell/tabulka_form.h"
#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

// A click on a control, due ms from now: scheduled clicks arrive in order, inside the waits of
// the handlers that earlier ones started.
void ScheduleClick(platform::TestDriver& driver, const platform::Control& c, std::int64_t ms) {
  int x = 0;
  int y = 0;
  platform::TestDriver::CentreOf(c, x, y);
  platform::InputEvent press;
  press.kind = platform::InputEvent::Kind::MouseDown;
  press.x = x;
  press.y = y;
  press.button = platform::kLeftButton;
  platform::InputEvent release = press;
  release.kind = platform::InputEvent::Kind::MouseUp;
  driver.Schedule(ms, press);
  driver.Schedule(ms + 5, release);
}

TEST_F(WorkspaceTest, NewExampleRequestedDuringNewExampleRunsOnce) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  ScheduleClick(*driver_, screen.PicTop[2], 0);
  ScheduleClick(*driver_, screen.PicTop[2], 30);
  driver_->Advance(1000);
  EXPECT_EQ(screen.NewExamples, 2);
  EXPECT_FALSE(screen.ToolbarBusy);
  // A double-click once the first is done: the click and the double-click each start one.
  driver_->Advance(1000);
  driver_->DoubleClick(screen.PicTop[2].Left + 40, 40);
  EXPECT_EQ(screen.NewExamples, 4);
}

TEST_F(WorkspaceTest, DoubleClickBehindCheckOrResultsTableStartsNothing) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 3);
  driver_->DoubleClick(screen.PicTop[1].Left + 40, 40);
  EXPECT_EQ(screen.NewExamples, 1);
  EXPECT_EQ(shell::PositivePoints, 10);  // checked once
  EXPECT_TRUE(screen.ImgHodnoceni.Visible());

  driver_->Click(screen.picPokracuj);
  ASSERT_EQ(screen.NewExamples, 2);
  driver_->Advance(1000);
  driver_->DoubleClick(screen.PicTop[3].Left + 40, 40);
  EXPECT_EQ(screen.NewExamples, 2);
  EXPECT_EQ(shell::CurrentForm, platform::App().FindForm<shell::TabulkaForm>());
}

// A quick second press on a button arrives as a double-click. On a tool button (the confirmation
// of typed values is one) it is no second press, and the check checks the example once; only the
// step back takes a step for each of the two presses. On every screen: their buttons differ.
TEST_F(WorkspaceTest, DoubleClickPressesAToolOrTheCheckOnceAndTheStepBackTwice) {
  struct Button {
    int Index;
    int Presses;  // that the screen hears of a double-click on it
  };
  struct Screen {
    const char* Name;
    std::function<TestScreenBase&()> Open;
    std::vector<Button> Buttons;
  };
  const Screen screens[] = {
      {"Troj1Form",
       [this]() -> TestScreenBase& { return OpenScreen<Troj1Screen>(1); },
       {{1, 1}, {5, 2}}},
      {"Troj2Form",
       [this]() -> TestScreenBase& { return OpenScreen<Troj2Screen>(4); },
       {{1, 1}, {5, 2}}},
      {"CtyrUForm",
       [this]() -> TestScreenBase& { return OpenScreen<CtyrUScreen>(9); },
       {{1, 1}, {6, 1}, {5, 2}}},
      {"LichoForm",
       [this]() -> TestScreenBase& { return OpenScreen<LichoScreen>(11); },
       {{1, 1}, {6, 1}, {5, 2}}},
      {"RovnoForm",
       [this]() -> TestScreenBase& { return OpenScreen<RovnoScreen>(10); },
       {{1, 1}, {4, 1}, {3, 2}}},
      {"TecnyForm",
       [this]() -> TestScreenBase& { return OpenScreen<TecnyScreen>(12); },
       {{1, 1}, {2, 1}, {5, 2}}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.Name);
    TestScreenBase& screen = s.Open();
    // Buttons that open no list: nothing comes over a button between the two presses.
    screen.Candidates.clear();
    for (const Button& b : s.Buttons) {
      SCOPED_TRACE("cmd(" + std::to_string(b.Index) + ")");
      platform::PictureBox& button = screen.cmd[b.Index];
      button.Show();
      button.Enabled = true;
      screen.ToolPresses.clear();
      driver_->Advance(1000);
      driver_->DoubleClick(button.Left + 30, button.Top + 10);
      EXPECT_EQ(screen.ToolPresses, std::vector<int>(static_cast<std::size_t>(b.Presses), b.Index));
    }
    const int points = shell::PositivePoints;
    driver_->Advance(1000);
    driver_->DoubleClick(screen.PicTop[1].Left + 40, 40);
    EXPECT_EQ(shell::PositivePoints, points + 10) << "not checked once";
    EXPECT_EQ(screen.NewExamples, 1);
    screen.Unload();
  }
}

TEST_F(WorkspaceTest, BackDuringTheContinueAnimationEndsIt) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  ScheduleClick(*driver_, screen.PicTop[1], 0);
  ScheduleClick(*driver_, screen.PicTop[4], 100);
  driver_->Advance(1000);
  EXPECT_EQ(platform::App().FindForm<Troj1Screen>(), nullptr);
  EXPECT_EQ(shell::CurrentForm, platform::App().FindForm<shell::SetupForm>());
}

TEST_F(WorkspaceTest, BackDuringTheNewExampleWaitLeavesNothingRunning) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  ScheduleClick(*driver_, screen.PicTop[2], 0);
  ScheduleClick(*driver_, screen.PicTop[4], 40);
  driver_->Advance(1000);
  EXPECT_EQ(platform::App().FindForm<Troj1Screen>(), nullptr);
}

TEST_F(WorkspaceTest, ContinuePressedDuringItsAnimationStopsIt) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 2);
  ScheduleClick(*driver_, screen.PicTop[1], 0);
  ScheduleClick(*driver_, screen.picPokracuj, 100);
  driver_->Advance(1000);
  EXPECT_EQ(screen.NewExamples, 2);
  EXPECT_FALSE(screen.picPokracuj.Enabled);
  EXPECT_EQ(screen.picPokracuj.Picture(), shell::PokracujBackground.get());
}

TEST_F(WorkspaceTest, HelpDuringTheAnimationLeavesTheButtonReady) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 2);
  ScheduleClick(*driver_, screen.PicTop[1], 0);
  ScheduleClick(*driver_, screen.INadpis, 100);
  driver_->Advance(1000);
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(shell::CurrentForm, platform::App().FindForm<shell::HelpForm>());
  EXPECT_EQ(screen.picPokracuj.Picture(), screen.Pictures().Continue.Cell(22).get());
  driver_->Click(320, 240);
  EXPECT_TRUE(screen.Visible());
  EXPECT_EQ(shell::CurrentForm, &screen);
}

TEST_F(WorkspaceTest, EvaluationPictureListsTheWrongStepsWhileHeld) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  screen.MarkingWrong = true;
  driver_->Click(screen.PicTop[1]);
  ASSERT_TRUE(screen.ImgHodnoceni.Enabled);
  int x = 0;
  int y = 0;
  platform::TestDriver::CentreOf(screen.ImgHodnoceni, x, y);
  driver_->Press(x, y, platform::kRightButton);
  EXPECT_NE(platform::App().FindForm<shell::ChybovyForm>(), nullptr);
  EXPECT_TRUE(screen.IHintS.Visible());
  driver_->Release(x, y, platform::kRightButton);
  driver_->Advance(10);
  EXPECT_EQ(platform::App().FindForm<shell::ChybovyForm>(), nullptr);
  EXPECT_FALSE(screen.IHintS.Visible());
}

}  // namespace
}  // namespace workspace_test
