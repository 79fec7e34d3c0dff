// An exercise screen at common screen sizes, as the window shows it there: a finished
// construction with its names, the list of wrong steps and the help, saved to look at. The
// window shows the screens drawn at its own scale, in step with the design's pixels.
#include <gtest/gtest.h>

#include <string>

#include "platform/image_file.h"
#include "platform/random.h"
#include "shell/chybovy_form.h"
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
                             std::to_string(size.width) + "x" + std::to_string(size.height) +
                             "_" + name + ".png";
    driver_->Advance(50);
    const platform::Surface window = platform::App().WindowPicture();
    ASSERT_EQ(window.Width(), size.width);
    EXPECT_TRUE(platform::SavePng(window, path));
  }
};

TEST_P(ShownScreens, FinishedConstructionWrongStepsAndHelp) {
  ASSERT_TRUE(platform::App().OpenHeadlessDisplay(GetParam().width, GetParam().height));
  platform::SeedRandom(11);
  triangles::TriangleForm& form = OpenScreen(2);
  Pupil pupil(form);
  pupil.MarkGivens();
  // One wrong step for the list: the first side with its length typed one centimetre long.
  const std::string side = pupil.SideLetter();
  pupil.Choose(1, side == "c" ? 1 : side == "b" ? 2 : 3);
  pupil.Type(std::to_string(pupil.ValueOf(side) + 1));
  pupil.Drag({100, 300}, {100 + 8 * pupil.ValueOf(side), 300});
  pupil.DrawSide();
  pupil.DrawLocus(1);
  pupil.DrawLocus(2);
  ASSERT_TRUE(form.ConstructionFinished);
  form.CloseMarkingPanel();
  Save("finished");

  driver_->Click(form.PicTop[1]);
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
                         testing::Values(ScreenSize{1024, 768}, ScreenSize{1366, 768},
                                         ScreenSize{1920, 1080}));

}  // namespace
}  // namespace triangles_test
