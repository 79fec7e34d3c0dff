#pragma once
// The exercise test's program, with the exercise screens of the tests.
#include <string>
#include <vector>

#include "tests/support/exercise_fixture.h"
#include "tests/workspace/test_screen.h"

namespace workspace_test {

class WorkspaceTest : public test_support::ExerciseTest {
 protected:
  // The file as the program stores it, decoded to UTF-8 lines.
  std::vector<std::string> DataLines(const std::string& name) const;
};

}  // namespace workspace_test
