#pragma once
// A headless program with a private copy of the shipped data files and the generated media, the
// marks loaded and the pupil's name and topic chosen, ready for an exercise screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/test_driver.h"
#include "shell/state.h"
#include "tests/support/temp_dir.h"

namespace test_support {

class ExerciseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the screen T for the exercise type and series length and shows it in front, as the
  // setup screen does.
  template <class T>
  T& OpenScreen(int exerciseType = 1, int examples = 1) {
    shell::ExerciseType = static_cast<std::uint8_t>(exerciseType);
    shell::ExampleCount = static_cast<std::uint8_t>(examples);
    T& screen = platform::App().FormOf<T>();
    screen.Show();
    shell::CurrentForm = &screen;
    return screen;
  }

  std::unique_ptr<platform::TestDriver> driver_;
  TempDir folder_;
  const std::string dataDir_ = folder_.Folder();  // DataDir: the copy of the data files
};

}  // namespace test_support
