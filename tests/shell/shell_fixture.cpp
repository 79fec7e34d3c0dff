#include "tests/shell/shell_fixture.h"

#include "shell/penalty.h"
#include "shell/state.h"

namespace shell_test {

void ShellTest::SetUp() {
  shell::WindowsDir.clear();
  shell::MediaDir.clear();
  shell::DataDir = root_;
  shell::ExerciseType = 1;
  shell::ExampleCount = 1;
  shell::ResetSeriesScore();
  shell::MarksTable = {};
  shell::MarkBandsLoaded = 0;
}

std::string ShellTest::DataPath(std::string_view name) const {
  return root_ + std::string(name);
}

}  // namespace shell_test
