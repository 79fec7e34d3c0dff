#pragma once
// What the window of a headless program shows at a screen size, saved to look at.
#include <gtest/gtest.h>

#include <string>

#include "platform/test_driver.h"

namespace test_support {

struct ScreenSize {
  int width, height;
};

// The screen sizes of most school laptops, projectors and monitors.
inline constexpr ScreenSize kCommonScreens[] = {{1024, 768}, {1366, 768}, {1920, 1080}};

// "1366x768", to name a test of a screen size.
inline std::string ScreenName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// After a frame time, saves the window's pixels as folder/shown_<w>x<h>_<name>.png; fails the
// test when the window is not of that size or the file cannot be written.
void SaveShownWindow(platform::TestDriver& driver, ScreenSize size, const std::string& folder,
                     const std::string& name);

}  // namespace test_support
