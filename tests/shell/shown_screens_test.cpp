// The menu and a setup screen at common screen sizes, as the window shows them there, saved to
// look at.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "tests/shell/screens_fixture.h"
#include "tests/support/shown_window.h"

namespace shell_test {
namespace {

using test_support::ScreenSize;

// An installation over the media the build made.
class ShownScreens : public ScreensTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    install_.WriteIni("CD=" + std::string(SHELL_TEST_MEDIA_DIR) +
                      "\r\nHD=" + install_.DataFolder() + "\r\n");
  }
};

TEST_P(ShownScreens, MenuAndSetup) {
  ASSERT_TRUE(platform::App().OpenHeadlessDisplay(GetParam().width, GetParam().height));
  StartToMenu();
  test_support::SaveShownWindow(driver_, GetParam(), SHELL_TEST_OUTPUT_DIR, "menu");
  ChooseType(1, 2);
  test_support::SaveShownWindow(driver_, GetParam(), SHELL_TEST_OUTPUT_DIR, "setup");
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, ShownScreens,
                         testing::ValuesIn(test_support::kCommonScreens), test_support::ScreenName);

}  // namespace
}  // namespace shell_test
