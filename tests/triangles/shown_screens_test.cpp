// An exercise screen at common screen sizes, as the window shows it there: a finished
// construction with its names, and the help, saved to look at.
#include <gtest/gtest.h>

#include <string>

#include "platform/image_file.h"
#include "platform/random.h"
#include "shell/help_form.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

struct ScreenSize {
  int width, height;
};

class ShownScreens : public TriangleTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  void Save(const std::string& name) {
    const ScreenSize size = GetParam();
    const std::string path = std::string(TRIANGLES_TEST_OUTPUT_DIR) + "/shown_" +
                             std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
                             name + ".png";
    driver_->Advance(50);
    const platform::Surface window = platform::App().WindowPicture();
    ASSERT_EQ(window.Width(), size.width);
    EXPECT_TRUE(platform::SavePng(window, path));
  }
};

TEST_P(ShownScreens, FinishedConstructionAndHelp) {
  // The window is open from the start, so every screen draws at its scale from the start.
  const ScreenSize size = GetParam();
  ASSERT_TRUE(platform::App().OpenHeadlessDisplay(size.width, size.height));
  platform::SeedRandom(11);
  triangles::TriangleForm& form = OpenScreen(2);
  Pupil pupil(form);
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  form.CloseMarkingPanel();
  Save("finished");

  driver_->Click(form.INadpis);
  ASSERT_NE(platform::App().FindForm<shell::HelpForm>(), nullptr);
  Save("help");
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, ShownScreens,
                         testing::Values(ScreenSize{1024, 768}, ScreenSize{1366, 768},
                                         ScreenSize{1920, 1080}));

}  // namespace
}  // namespace triangles_test
