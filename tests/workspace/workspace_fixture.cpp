/*
 * Reads a data file from the test's data folder; an unreadable or missing file gives no lines.
 */
#include "tests/workspace/workspace_fixture.h"

#include "files/text_file.h"

namespace workspace_test {

std::vector<std::string> WorkspaceTest::DataLines(const std::string& name) const {
  const auto lines = files::ReadTextLines(dataDir_ + name);
  return lines ? *lines : std::vector<std::string>{};
}

}  // namespace workspace_test
