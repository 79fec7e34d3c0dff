// Hover feedback and the drop-down list.
#include <gtest/gtest.h>

#include "platform/sound.h"
#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

// A row counts as lit only when both colours match, black ground and cream text. Either one alone
// does not.
bool Lit(const platform::Label& row) {
  return row.BackColor == platform::kBlack && row.ForeColor == workspace::kCream;
}

TEST_F(WorkspaceTest, ToolBarAndArrowsLightUpOncePerEntry) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  const workspace::ScreenPictures& p = screen.Pictures();
  // Parks the pointer on the background first, so the sound count taken next is the base from
  // which each entry is counted.
  driver_->MoveTo(5, 470);
  int sounds = platform::SoundsRequested();

  driver_->MoveTo(screen.PicTop[1]);
  // A second move inside the same button adds no sound: the sound comes once per entry, not once
  // per move.
  driver_->MoveTo(screen.PicTop[1].Left + 3, 20);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 1);
  EXPECT_NE(platform::LastSoundRequested().find("enter.wav"), std::string::npos);
  EXPECT_EQ(screen.PicTop[1].Picture(), p.ToolBar[1].Highlighted.get());
  // Entering the neighbour sounds again, puts the first button back to its plain face and sets
  // HoverId to the button's index, 2.
  driver_->MoveTo(screen.PicTop[2]);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 2);
  EXPECT_EQ(screen.PicTop[1].Picture(), p.ToolBar[1].Plain.get());
  EXPECT_EQ(screen.PicTop[2].Picture(), p.ToolBar[2].Highlighted.get());
  EXPECT_EQ(screen.HoverId, 2);
  // Leaving for the background makes no sound and clears HoverId to 0.
  driver_->MoveTo(5, 470);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 2);
  EXPECT_EQ(screen.PicTop[2].Picture(), p.ToolBar[2].Plain.get());
  EXPECT_EQ(screen.HoverId, 0);

  // Board and banner share an id: no sound between them; an arrow lights, the board puts it out.
  sounds = platform::SoundsRequested();
  // Neither the move from the background to the board nor the one from the board to the banner
  // adds a sound.
  driver_->MoveTo(300, 200);
  EXPECT_EQ(platform::SoundsRequested(), sounds);
  driver_->MoveTo(screen.INadpis);
  EXPECT_EQ(platform::SoundsRequested(), sounds);
  driver_->MoveTo(screen.picSipka[2]);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 1);
  EXPECT_EQ(screen.picSipka[2].Picture(), p.Arrows[2].Highlighted.get());
  // The board at (400, 420) puts the arrow out without a sound of its own.
  driver_->MoveTo(400, 420);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 1);
  EXPECT_EQ(screen.picSipka[2].Picture(), p.Arrows[2].Plain.get());
  driver_->MoveTo(5, 470);
  // Entered from the background rather than from the board, the banner does sound: the count rises
  // to 2.
  driver_->MoveTo(screen.INadpis);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 2);

  // Tool buttons share one id.
  screen.SetToolButton(5, 12, true);
  driver_->MoveTo(screen.cmd[1]);
  // cmd[1] and cmd[5] give one sound between them (3 in all, one more than before), and HoverId is
  // the shared tool-button id, not an index.
  driver_->MoveTo(screen.cmd[5]);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 3);
  EXPECT_EQ(screen.HoverId, workspace::kHoverToolButton);
}

// A button is put out when the pointer leaves it for a control that does not follow the pointer
// (the marking panel), and a disabled button keeps its unavailable face under the pointer.
TEST_F(WorkspaceTest, ToolBarHighlightLeavesWithThePointerAndSkipsDisabledButtons) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  const workspace::ScreenPictures& p = screen.Pictures();
  driver_->MoveTo(screen.PicTop[2]);
  ASSERT_EQ(screen.PicTop[2].Picture(), p.ToolBar[2].Highlighted.get());
  ASSERT_TRUE(screen.VPImage.Visible());
  driver_->MoveTo(screen.VPImage);
  EXPECT_EQ(screen.PicTop[2].Picture(), p.ToolBar[2].Plain.get());
  EXPECT_EQ(screen.HoverId, workspace::kHoverNone);

  driver_->Click(screen.PicTop[1]);
  ASSERT_FALSE(screen.PicTop[1].Enabled);
  // After the check, every position in the loop (background, both buttons, background again)
  // leaves the three faces unchanged. The x on each message tells which move failed.
  for (const auto& [x, y] : {std::pair{5, 470}, std::pair{screen.PicTop[1].Left + 20, 30},
                             std::pair{screen.PicTop[2].Left + 20, 30}, std::pair{5, 470}}) {
    driver_->MoveTo(x, y);
    EXPECT_EQ(screen.PicTop[1].Picture(), p.CheckPressed.get()) << x;
    EXPECT_EQ(screen.PicTop[2].Picture(), p.ToolBarUnavailable[2].get()) << x;
    EXPECT_EQ(screen.PicTop[3].Picture(), p.ToolBarUnavailable[3].get()) << x;
  }
}

TEST_F(WorkspaceTest, ListOpensAtThePressHighlightsOneRowAndCloses) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  const platform::PictureBox& button = screen.cmd[1];
  driver_->Click(button.Left + 30, button.Top + 10);
  ASSERT_TRUE(screen.Combo.Visible());
  // The list's top-left corner is the press point itself, not the button's corner.
  EXPECT_EQ(screen.Combo.Left, button.Left + 30);
  EXPECT_EQ(screen.Combo.Top, button.Top + 10);
  EXPECT_EQ(screen.Combo.Width, 105);
  // This is the height for two rows. Three rows give 64, so each row adds 20.
  EXPECT_EQ(screen.Combo.Height, 44);
  EXPECT_EQ(screen.ComboLabel[1].Caption(), "AB");
  EXPECT_EQ(screen.ComboLabel[2].Caption(), "AC");

  const int sounds = platform::SoundsRequested();
  driver_->MoveTo(screen.ComboLabel[1]);
  driver_->MoveTo(screen.ComboLabel[2]);
  // The two row moves together add one sound.
  EXPECT_EQ(platform::SoundsRequested(), sounds + 1);
  EXPECT_FALSE(Lit(screen.ComboLabel[1]));
  EXPECT_TRUE(Lit(screen.ComboLabel[2]));
  driver_->MoveTo(5, 470);
  EXPECT_TRUE(Lit(screen.ComboLabel[2]));  // the last row stays lit off the list
  driver_->MoveTo(screen.ComboLabel[1]);
  // Coming back to row 1 from the background sounds again.
  EXPECT_EQ(platform::SoundsRequested(), sounds + 2);

  // A press on the background closes it; opening again paints every row normal.
  driver_->Click(5, 470);
  EXPECT_FALSE(screen.Combo.Visible());
  // Reopened from a different press point. A row lit before closing must not stay lit.
  driver_->Click(button.Left + 5, button.Top + 5);
  EXPECT_FALSE(Lit(screen.ComboLabel[1]));
  EXPECT_FALSE(Lit(screen.ComboLabel[2]));
  // A press on the panel closes it too.
  driver_->Click(screen.VPImage.Left + 100, screen.VPImage.Top + 10);
  EXPECT_FALSE(screen.Combo.Visible());

  // A choice: the list goes, the screen hears of the row after 50 ms.
  driver_->Click(button.Left + 5, button.Top + 5);
  // The time is taken before the choice, so the check below proves the choice reached RowsChosen
  // only after at least 50 ms of the test clock.
  const std::int64_t t = platform::TickCount();
  driver_->Click(screen.ComboLabel[2]);
  EXPECT_FALSE(screen.Combo.Visible());
  EXPECT_EQ(screen.RowsChosen, std::vector<int>{2});
  EXPECT_GE(platform::TickCount() - t, 50);
}

TEST_F(WorkspaceTest, DisabledRowTakesNoChoice) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  // The first row is marked unavailable, so the list shows three rows and a click on that row
  // records no choice.
  screen.Candidates = {{"AB", false}, {"AC"}, {"BC"}};
  driver_->Click(screen.cmd[1]);
  EXPECT_EQ(screen.Combo.Height, 64);
  driver_->Click(screen.ComboLabel[1]);
  EXPECT_TRUE(screen.RowsChosen.empty());
}

TEST_F(WorkspaceTest, ResultsButtonClosesTheListOnlyWhereTheLayoutSaysSo) {
  CtyrUScreen& quad = OpenScreen<CtyrUScreen>(9);
  driver_->Click(quad.cmd[1]);
  ASSERT_TRUE(quad.Combo.Visible());
  driver_->MoveTo(quad.PicTop[3]);
  EXPECT_FALSE(quad.Combo.Visible());
  // Hidden so that the triangle screen opened next gets the pointer moves.
  quad.Hide();

  Troj1Screen& triangle = OpenScreen<Troj1Screen>(1);
  driver_->Click(triangle.cmd[1]);
  driver_->MoveTo(triangle.PicTop[3]);
  EXPECT_TRUE(triangle.Combo.Visible());
}

}  // namespace
}  // namespace workspace_test
