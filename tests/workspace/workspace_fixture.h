#pragma once
// A headless program with a private copy of the shipped data files, the generated media, and an
// exercise screen of the tests loaded and shown as the setup screen shows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/test_driver.h"
#include "shell/state.h"
#include "tests/workspace/test_screen.h"

namespace workspace_test {

class WorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the test screen of type T for the exercise type and shows it in front.
  template <class T>
  T& OpenScreen(int exerciseType = 1, int examples = 1) {
    shell::ExerciseType = static_cast<std::uint8_t>(exerciseType);
    shell::ExampleCount = static_cast<std::uint8_t>(examples);
    T& screen = platform::App().FormOf<T>();
    screen.Show();
    shell::CurrentForm = &screen;
    return screen;
  }

  std::string DataPath(const std::string& name) const { return dataDir_ + name; }
  // The file as the program stores it, decoded to UTF-8 lines.
  std::vector<std::string> DataLines(const std::string& name) const;

  std::unique_ptr<platform::TestDriver> driver_;
  std::string dataDir_;
};

}  // namespace workspace_test
