// An exercise screen at common screen sizes, as the window shows it there: a finished
// construction with its names, the wrong-steps list and the help, saved to look at.
#include <gtest/gtest.h>

#include "shell/chybovy_form.h"
#include "shell/help_form.h"
#include "shell/penalty.h"
#include "tests/support/shown_window.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using test_support::ScreenSize;

class ShownScreens : public TriangleTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  void Save(const std::string& name) {
    test_support::SaveShownWindow(*driver_, GetParam(), TRIANGLES_TEST_OUTPUT_DIR, name);
  }
};

TEST_P(ShownScreens, FinishedConstructionWrongStepsAndHelp) {
  // The window is open from the start, so every screen draws at its scale from the start.
  triangles::TriangleForm& form = FinishedExampleOn(GetParam());
  ASSERT_TRUE(form.ConstructionFinished);
  Save("finished");

  // Two wrong steps to list, as the screen records them.
  shell::LogError(1, "", 1);
  shell::LogError(9, "", 1);
  form.PicTop_Click(1);
  ASSERT_TRUE(form.ImgHodnoceni.Enabled);
  int x = 0;
  int y = 0;
  platform::TestDriver::CentreOf(form.ImgHodnoceni, x, y);
  driver_->Press(x, y, platform::kRightButton);
  ASSERT_NE(platform::App().FindForm<shell::ChybovyForm>(), nullptr);
  Save("wrong_steps");
  driver_->Release(x, y, platform::kRightButton);

  driver_->Click(form.INadpis);
  ASSERT_NE(platform::App().FindForm<shell::HelpForm>(), nullptr);
  Save("help");
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, ShownScreens,
                         testing::ValuesIn(test_support::kCommonScreens), test_support::ScreenName);

}  // namespace
}  // namespace triangles_test
