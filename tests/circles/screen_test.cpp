// The circle and tangent screen from its load to the check: statement, marking, givens, scoring.
#include <gtest/gtest.h>

#include "circles/tasks/task_code.h"
#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/exercise_screens.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

// Each type from 12 to 20 is opened with one example and must show its code's statement and
// givens, the first prompt, tools 1 to 5 disabled and no givens pending; the screen is unloaded
// and events pumped before the next type opens.
TEST_F(CircleTest, EveryTypeOpensWithItsStatementAndLockedTools) {
  circles::RegisterScreens();
  for (int type = 12; type <= 20; ++type) {
    SCOPED_TRACE(type);
    shell::ExerciseType = static_cast<std::uint8_t>(type);
    shell::ExampleCount = 1;
    // The cast gives null when the opened screen is not a TecnyForm, which stops this type at the
    // assert.
    auto* form = dynamic_cast<circles::TecnyForm*>(shell::OpenExerciseScreen(type));
    ASSERT_NE(form, nullptr);
    const int code = form->Code();
    ASSERT_NE(code, 0);
    EXPECT_EQ(form->lbl1.Caption(), circles::TextsOf(code).Statement);
    EXPECT_EQ(form->lblZadani[0].Caption(), circles::TextsOf(code).Givens);
    EXPECT_FALSE(form->lblZadani[1].Visible());
    EXPECT_EQ(form->lblText1.Caption(), circles::kFirstPrompt);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(form->cmd[i].Enabled) << i;
    EXPECT_EQ(form->GivensPending, 0);
    form->Unload();
    platform::DoEvents();
  }
}

// In type 18 a click at (205, 86) toggles line a (flag 5): marking it releases tools 1 to 4 and
// sets GivensPending to 1, and a second click undoes both.
TEST_F(CircleTest, MarkingReleasesTheToolsAndClosingPlacesTheGivensOnce) {
  circles::TecnyForm& form = OpenScreen(18);
  form.SampleMouseDown(At(205, 86));  // line a
  EXPECT_TRUE(form.ElementMarked[5]);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(form.cmd[i].Enabled);
  EXPECT_EQ(form.GivensPending, 1);
  form.SampleMouseDown(At(205, 86));
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(form.cmd[i].Enabled);
  EXPECT_EQ(form.GivensPending, 0);

  // Closed before the marking: no givens, and the marking can still bring them.
  form.CloseMarkingPanel();
  EXPECT_EQ(kernel::ObjectCount, 0);
  EXPECT_EQ(form.GivensPending, 0);
  form.OpenMarkingPanel();
  form.SampleMouseDown(At(205, 86));
  form.CloseMarkingPanel();
  // Closing after the marking registers S, a circle and a, each also counted as a point, and moves
  // GivensPending from 1 to 2.
  EXPECT_EQ(kernel::ObjectCount, 3);
  EXPECT_EQ(kernel::PointCount, 3);
  EXPECT_EQ(form.GivensPending, 2);
  EXPECT_EQ(kernel::ObjectTable(1).Name1, "S");
  EXPECT_EQ(kernel::ObjectTable(2).Kind, kernel::ObjectKind::Circle);
  EXPECT_EQ(kernel::ObjectTable(3).Name1, "a");
  // Reopening and closing the panel again registers nothing more: the count stays 3.
  form.OpenMarkingPanel();
  form.CloseMarkingPanel();
  EXPECT_EQ(kernel::ObjectCount, 3);
}

TEST_F(CircleTest, GivensOfEveryCodeAreRegisteredInOrder) {
  circles::TecnyForm& form = OpenScreen(12);
  // The table is indexed by code, so entry 0 stays empty; code 9 registers four givens, the others
  // two or three.
  const std::vector<std::vector<std::string>> names = {
      {},         {"S", "k", "a"}, {"S", "k", "a"}, {"S", "k"},      {"A", "a"},
      {"A", "a"}, {"A", "a"},      {"a", "b", "A"}, {"a", "b", "A"}, {"k1", "k2", "S", "A"},
  };
  for (int code = 1; code <= 9; ++code) {
    SCOPED_TRACE(code);
    StartExample(form, code);
    MarkGivensAndClose(form);
    ASSERT_EQ(kernel::ObjectCount, int(names[std::size_t(code)].size()));
    EXPECT_EQ(kernel::PointCount, kernel::ObjectCount);
    for (int i = 1; i <= kernel::ObjectCount; ++i) {
      EXPECT_EQ(kernel::ObjectTable(i).Name1, names[std::size_t(code)][std::size_t(i - 1)]);
    }
  }
}

// With the construction started, the click still takes the mark off, but the tools stay released
// and GivensPending stays 1.
TEST_F(CircleTest, AToolButtonPressFreezesTheTools) {
  circles::TecnyForm& form = OpenScreen(18);
  form.SampleMouseDown(At(205, 86));
  kernel::ConstructionStarted = true;
  form.SampleMouseDown(At(205, 86));
  EXPECT_FALSE(form.ElementMarked[5]);
  EXPECT_TRUE(form.cmd[1].Enabled);
  EXPECT_EQ(form.GivensPending, 1);
}

// Penalty is the number of one-point 217 entries logged before the check; MarkedRight marks line a
// and the element at (91, 50); Good and Bad are the expected positive and negative points.
struct CheckCase {
  bool Finished;
  int Penalty;
  bool MarkedRight;
  std::vector<int> Codes;  // logged by the check
  int Good, Bad;
  std::string UnfinishedText;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << (c.Finished ? "finished" : "unfinished") << ", penalty " << c.Penalty
      << (c.MarkedRight ? ", marked right" : ", marked wrong");
}

class CheckScoring : public CircleTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckScoring, ScoresByFinishPenaltyAndMarking) {
  const CheckCase& c = GetParam();
  circles::TecnyForm& form = OpenScreen(18);
  if (c.MarkedRight) {
    form.SampleMouseDown(At(205, 86));
    form.SampleMouseDown(At(91, 50));
  }
  shell::ResetSeriesScore();
  // Worked cases: finished with 3 points lost scores 7/3 when marked right but 6/4 and a 16 when
  // marked wrong; unfinished always scores 0/10, and the 300 message ends with 10 minus the
  // penalty, so 9 gives "- 1 bod".
  for (int i = 0; i < c.Penalty; ++i) shell::LogError(217, "  -1 bod", 1);
  // Only the check's own entries are compared, counted from here.
  const int before = shell::ErrorCount;
  form.ConstructionFinished = c.Finished;
  form.PicTop_Click(1);
  const std::vector<int> logged = test_support::LoggedCodes();
  EXPECT_EQ(std::vector<int>(logged.begin() + before, logged.end()), c.Codes)
      << test_support::LoggedErrors();
  EXPECT_EQ(shell::PositivePoints, c.Good);
  EXPECT_EQ(shell::NegativePoints, c.Bad);
  for (int i = before + 1; i <= shell::ErrorCount; ++i) {
    const shell::ErrorLogEntry& e = shell::ErrorLog[std::size_t(i)];
    if (e.Code == "300") {
      EXPECT_TRUE(e.Message.ends_with(c.UnfinishedText)) << e.Message;
    }
  }
  EXPECT_TRUE(form.ImgHodnoceni.Visible());
  // The rating image stays enabled unless the example is finished with no penalty.
  EXPECT_EQ(form.ImgHodnoceni.Enabled, !(c.Finished && shell::PenaltyPoints == 0));
  EXPECT_FALSE(form.Pic.Enabled);
  EXPECT_FALSE(form.SamplePic.Enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckScoring,
                         ::testing::Values(CheckCase{true, 0, false, {}, 10, 0, ""},
                                           CheckCase{true, 3, false, {16}, 6, 4, ""},
                                           CheckCase{true, 3, true, {}, 7, 3, ""},
                                           CheckCase{
                                               false, 0, false, {300, 16}, 0, 10, "    - 10 bodů"},
                                           CheckCase{false, 0, true, {300}, 0, 10, "    - 10 bodů"},
                                           CheckCase{false, 9, true, {300}, 0, 10, "    - 1 bod"},
                                           CheckCase{false, 7, true, {300}, 0, 10, "    - 3 body"},
                                           CheckCase{true, 11, true, {}, 0, 10, ""}));

// The check leaves every tool plain and unavailable, with the faces of the check, whatever the
// step showed: the line on cmd(4) in code 03.
TEST_F(CircleTest, CheckShowsItsOwnToolFaces) {
  circles::TecnyForm& form = OpenScreen(12);
  for (int code = 1; code <= 9; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    StartExample(form, code);
    MarkGivensAndClose(form);
    form.PicTop_Click(1);
    // Code 03 shows the line face (what2_0) on cmd(4) where every other code shows what6_0.
    const std::string fourth = code == 3 ? "what2_0" : "what6_0";
    EXPECT_EQ(ToolLooks(form),
              "cmd(1) what3_0 disabled shown\ncmd(2) what4_0 disabled shown\n"
              "cmd(3) what5_0 disabled shown\ncmd(4) " +
                  fourth + " disabled shown\ncmd(5) what12_0 disabled shown\n");
  }
}

TEST_F(CircleTest, NewExampleStartsAfreshAndKeepsTheTotals) {
  circles::TecnyForm& form = OpenScreen(19);
  MarkGivensAndClose(form);
  form.ConstructionFinished = true;
  form.PicTop_Click(1);
  ASSERT_EQ(shell::PositivePoints, 10);
  // The second button starts a new example: the board, the givens, the marks and the finished flag
  // are cleared and the marking panel opens again, while the 10 points from the check remain.
  form.PicTop_Click(2);
  EXPECT_EQ(kernel::ObjectCount, 0);
  EXPECT_EQ(form.GivensPending, 0);
  EXPECT_FALSE(form.ConstructionFinished);
  EXPECT_EQ(form.ElementMarked, circles::ElementMarks{});
  EXPECT_TRUE(form.Pic.Enabled);
  EXPECT_TRUE(form.MarkingPanelOpen());
  EXPECT_EQ(shell::PositivePoints, 10);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(form.cmd[i].Enabled) << i;
}

}  // namespace
}  // namespace circles_test
