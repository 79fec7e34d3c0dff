#pragma once
// A headless program over a test installation; message boxes are recorded and answered by the
// test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/test_driver.h"
#include "tests/support/installation.h"

namespace shell {
class SelectForm;
}

namespace shell_test {

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the start-up: the menu's load.
  shell::SelectForm& StartProgram();
  // Starts and presses on the title, so the menu is in front.
  shell::SelectForm& StartToMenu();
  // From the menu: topic k, then its type j; the setup screen is then in front.
  void ChooseType(int k, int j);

  // The shell's folders are the installation's, and the exercise type is this one, as after a
  // start and a choice in the menu.
  void UseInstallation(int exerciseType);

  // MediaDir + relative, as the screens load it.
  static const platform::Surface* Shown(const std::string& relative);

  platform::TestDriver driver_;
  test_support::Installation install_;
  std::vector<platform::MsgBoxRequest> messages_;
  platform::MsgResult answer_ = platform::MsgResult::Yes;  // for Yes/No questions
};

}  // namespace shell_test
