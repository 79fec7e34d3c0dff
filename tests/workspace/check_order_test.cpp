// The order of the check's findings: the screen's own (a wrong marking, 16) and the unfinished
// construction (300), whose text counts the points lost before it.
#include <gtest/gtest.h>

#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

// Sets both faults before one check, so that a single press of the check button meets both
// findings on whatever screen is passed in.
template <class Screen>
void CheckUnfinishedWithWrongMarking(Screen& screen) {
  screen.MarkingWrong = true;
  screen.ConstructionFinished = false;
  screen.PicTop_Click(1);
}

TEST_F(WorkspaceTest, TriangleScreensJudgeTheMarkingBeforeTheUnfinishedConstruction) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 1);
  CheckUnfinishedWithWrongMarking(screen);
  // ErrorLog is read from index 1: a count of 2 means entries [1] and [2]. The 300 text depends on
  // its place: it reads 9 points after the marking finding here and 10 when it comes first below.
  // PenaltyPoints ends at 11 in both orders.
  ASSERT_EQ(shell::ErrorCount, 2);
  EXPECT_EQ(shell::ErrorLog[1].Code, "16");
  EXPECT_EQ(shell::ErrorLog[2].Code, "300");
  EXPECT_EQ(shell::ErrorLog[2].Message, "Konstrukce není dokončena.    - 9 bodů");
  EXPECT_EQ(shell::PenaltyPoints, 11);
}

TEST_F(WorkspaceTest, CircleScreenChargesTheUnfinishedConstructionFirst) {
  TecnyScreen& screen = OpenScreen<TecnyScreen>(12, 1);
  CheckUnfinishedWithWrongMarking(screen);
  ASSERT_EQ(shell::ErrorCount, 2);
  EXPECT_EQ(shell::ErrorLog[1].Code, "300");
  EXPECT_EQ(shell::ErrorLog[1].Message, "Konstrukce není dokončena.    - 10 bodů");
  EXPECT_EQ(shell::ErrorLog[2].Code, "16");
  EXPECT_EQ(shell::PenaltyPoints, 11);
}

// ConstructionFinished is left as the screen opens it, and only the marking finding (16) is
// logged.
TEST_F(WorkspaceTest, FinishedConstructionIsNotChargedInEitherOrder) {
  TecnyScreen& screen = OpenScreen<TecnyScreen>(12, 1);
  screen.MarkingWrong = true;
  screen.PicTop_Click(1);
  ASSERT_EQ(shell::ErrorCount, 1);
  EXPECT_EQ(shell::ErrorLog[1].Code, "16");
}

}  // namespace
}  // namespace workspace_test
