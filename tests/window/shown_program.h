#pragma once
// The program as a pupil starts it, headless, over the shipped data and the generated media, in a
// window of a screen size, with every frame it shows compared with the whole frame drawn anew at
// the window's scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "platform/test_driver.h"
#include "tests/support/installation.h"
#include "tests/support/shown_window.h"

namespace window_test {

// The sizes of the screens drawn at 1.6 and at 2, the scales schools meet most.
inline constexpr test_support::ScreenSize kScaledScreens[] = {{1366, 768}, {1920, 1080}};

// An exercise type on a screen size, and its name in a test's name ("type12_1366x768").
using TypeAtScale = std::tuple<int, test_support::ScreenSize>;
std::string TypeAtScaleName(const testing::TestParamInfo<TypeAtScale>& info);

class ShownProgram : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Ends the program and starts it anew on the same data folder, as a pupil starting it again.
  void Restart();

  // Starts the program in a window of the size and presses on the title: the menu is in front.
  void StartToMenu(test_support::ScreenSize size);
  // From the menu: the topic and its type of the exercise type (1 to 20); the setup screen is
  // then in front.
  void ChooseType(int exerciseType);

  // The screen in front.
  static platform::Form& Front();

  std::unique_ptr<platform::TestDriver> driver_;
  test_support::Installation install_;

 private:
  void StartProgram();
  void ExpectFramesDrawnAnew();
};

}  // namespace window_test
