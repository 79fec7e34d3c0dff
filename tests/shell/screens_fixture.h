#pragma once
// A headless program with an installed data directory, an empty media directory and a
// configuration pointing at both; message boxes are recorded and answered by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/test_driver.h"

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

  // MediaDir + relative, as the screens load it.
  static const platform::Surface* Shown(const std::string& relative);

  std::string DataFile(const std::string& name) const { return data_ + "/" + name; }
  void WriteIni(const std::string& body) const;

  platform::TestDriver driver_;
  std::string root_, windows_, media_, data_;
  std::vector<platform::MsgBoxRequest> messages_;
  platform::MsgResult answer_ = platform::MsgResult::Yes;  // for Yes/No questions
};

}  // namespace shell_test
