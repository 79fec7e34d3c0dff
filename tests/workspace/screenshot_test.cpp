// Each of the six screens after its load, saved as a picture to look at: the marking panel is
// open and its heading is printed whole inside it.
#include <gtest/gtest.h>

#include "platform/text_render.h"
#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

bool IsInk(platform::Color c) {
  return platform::RedOf(c) < 96 && platform::GreenOf(c) < 96 && platform::BlueOf(c) < 96;
}

class ScreenshotTest : public WorkspaceTest {
 protected:
  template <class T>
  void ShowAndSave(int exerciseType, const std::string& name) {
    SCOPED_TRACE(name);
    T& screen = OpenScreen<T>(exerciseType);
    ASSERT_TRUE(screen.Visible());
    ASSERT_TRUE(screen.MarkingPanelOpen());
    const std::string path = std::string(WORKSPACE_TEST_OUTPUT_DIR) + "/" + name + ".png";
    ASSERT_TRUE(driver_->SavePng(path));
    ExpectWholeHeading(screen);
    screen.Unload();
    driver_->Advance(10);
  }

  // The heading's ink lies in the panel's heading strip and ends before the panel's frame.
  static void ExpectWholeHeading(const TestScreenBase& screen) {
    const platform::Surface& frame = platform::App().ComposeFrame();
    int left = 0;
    int top = 0;
    screen.VPImage.ScreenOrigin(left, top);
    const int width = screen.VPImage.Width;
    const int strip = platform::LineHeight(screen.VPImage.Image().TextFont);
    int first = width;
    int last = -1;
    for (int y = top + 6; y < top + 6 + strip; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!IsInk(frame.Point(left + x, y))) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    EXPECT_LT(first, 40) << "the heading starts at the panel's left";
    EXPECT_LT(last, width - kPanelFrame) << "the heading runs into the panel's frame";
    EXPECT_LE(28 + platform::MeasureText(screen.VPImage.Image().TextFont, screen.MarkingPrompt()),
              width - kPanelFrame);
  }

  static constexpr int kPanelFrame = 4;
};

TEST_F(ScreenshotTest, EverySixScreensAfterLoad) {
  ShowAndSave<Troj1Screen>(1, "Troj1Form");
  ShowAndSave<Troj2Screen>(5, "Troj2Form");
  ShowAndSave<CtyrUScreen>(9, "CtyrUForm");
  ShowAndSave<RovnoScreen>(10, "RovnoForm");
  ShowAndSave<LichoScreen>(11, "LichoForm");
  ShowAndSave<TecnyScreen>(12, "TecnyForm");
}

}  // namespace
}  // namespace workspace_test
