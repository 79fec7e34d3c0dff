/*
 * Lets a frame pass, takes the picture of the application's window, checks its size against the
 * expected screen and saves it as a PNG named after that size.
 */
#include "tests/support/shown_window.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/image_file.h"

namespace test_support {

void SaveShownWindow(platform::TestDriver& driver, ScreenSize size, const std::string& folder,
                     const std::string& name) {
  driver.Advance(50);
  const platform::Surface window = platform::App().WindowPicture();
  // A size mismatch stops before any file is written.
  ASSERT_EQ(window.Width(), size.width);
  ASSERT_EQ(window.Height(), size.height);
  EXPECT_TRUE(platform::SavePng(window, folder + "/shown_" + std::to_string(size.width) + "x" +
                                            std::to_string(size.height) + "_" + name + ".png"));
}

}  // namespace test_support
