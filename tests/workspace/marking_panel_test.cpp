// The marking panel's slides: 34 frames on the clock, the states at both ends.
#include <gtest/gtest.h>

#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

void ExpectSlide(const std::vector<PanelFrame>& frames, std::int64_t t0, bool opening) {
  ASSERT_EQ(frames.size(), 34u);
  for (int n = 1; n <= 34; ++n) {
    const PanelFrame& f = frames[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(f.D, 9 * (opening ? 34 - n : n - 1)) << "frame " << n;
    // Frame n is drawn once frame n - 1 has been held until t0 + 40 (n - 1).
    EXPECT_GT(f.Time, t0 + 40 * (n - 1) - (n == 1 ? 1 : 0)) << "frame " << n;
  }
}

TEST_F(WorkspaceTest, PanelSlidesOutAndInIn34FramesOnTheClock) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>();
  std::int64_t t0 = platform::TickCount();
  driver_->Click(screen.Image1);
  ExpectSlide(screen.Frames, t0, false);
  EXPECT_GE(platform::TickCount() - t0, 1360 + 20);
  EXPECT_EQ(screen.Image1.Tag, "0");
  EXPECT_FALSE(screen.VPImage.Visible());
  EXPECT_FALSE(screen.SamplePic.Visible());
  EXPECT_TRUE(screen.MalaSipka.Visible());
  // The live figure goes after the first close frame.
  EXPECT_TRUE(screen.Frames[0].SampleShown);
  EXPECT_FALSE(screen.Frames[1].SampleShown);

  screen.Frames.clear();
  t0 = platform::TickCount();
  driver_->Press(630, 350);  // the tab opens the triangle screen's panel on the press
  ExpectSlide(screen.Frames, t0, true);
  driver_->Release(630, 350);
  EXPECT_GE(platform::TickCount() - t0, 1360);
  EXPECT_EQ(screen.Image1.Tag, "1");
  EXPECT_TRUE(screen.VPImage.Visible());
  EXPECT_TRUE(screen.SamplePic.Visible());
  EXPECT_FALSE(screen.MalaSipka.Visible());
}

TEST_F(WorkspaceTest, TrapezoidKeepsTheSampleOverTheSecondCloseFrame) {
  LichoScreen& screen = OpenScreen<LichoScreen>(11);
  driver_->Click(screen.Image1);
  ASSERT_EQ(screen.Frames.size(), 34u);
  EXPECT_TRUE(screen.Frames[1].SampleShown);
  EXPECT_FALSE(screen.Frames[2].SampleShown);
}

TEST_F(WorkspaceTest, ClosingHidesTheListAndNewExampleReopensThePanel) {
  CtyrUScreen& screen = OpenScreen<CtyrUScreen>(9);
  driver_->Click(screen.cmd[1]);
  ASSERT_TRUE(screen.Combo.Visible());
  driver_->Click(screen.Image1);
  EXPECT_FALSE(screen.Combo.Visible());
  EXPECT_FALSE(screen.MarkingPanelOpen());

  // The panel opens on a click on the quadrilateral screens, not on the press.
  driver_->Press(630, 350);
  EXPECT_FALSE(screen.MarkingPanelOpen());
  driver_->Release(630, 350);
  EXPECT_TRUE(screen.MarkingPanelOpen());

  driver_->Click(screen.Image1);
  screen.Frames.clear();
  driver_->Click(screen.PicTop[2]);
  EXPECT_EQ(screen.Frames.size(), 34u);
  EXPECT_TRUE(screen.MarkingPanelOpen());
  EXPECT_EQ(screen.NewExamples, 2);
}

TEST_F(WorkspaceTest, PanelShowsTheBoardUnderItsTransparentPartsAndThePrompt) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(2);
  // A construction line under the panel, then the screen activated again.
  screen.Pic.Image().FillRect(100, 0, 384 - 100, 335, platform::kRed);
  screen.Hide();
  screen.Show();
  const platform::Surface& panel = screen.VPImage.Image();
  int red = 0;
  for (int x = 0; x < panel.Width(); ++x) {
    for (int y = 0; y < panel.Height(); ++y) red += panel.Point(x, y) == platform::kRed;
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(screen.MarkingPrompt(),
            "Označ strany (resp. úhly, výšky, těžnice), které jsou zadány:");
  shell::ExerciseType = 1;
  EXPECT_EQ(screen.MarkingPrompt(), "Označ strany (resp. úhly), které jsou zadány:");
}

}  // namespace
}  // namespace workspace_test
