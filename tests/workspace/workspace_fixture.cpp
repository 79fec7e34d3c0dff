#include "tests/workspace/workspace_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "kernel/construction_tables.h"
#include "platform/text_file.h"
#include "shell/marks.h"

namespace workspace_test {

void WorkspaceTest::SetUp() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "rysenka-workspace-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dataDir_ = pattern + "/";
  std::filesystem::copy(WORKSPACE_TEST_DATA_DIR, dataDir_);
  shell::DataDir = dataDir_;
  shell::MediaDir = std::string(WORKSPACE_TEST_MEDIA_DIR) + "/";
  ASSERT_TRUE(shell::LoadMarks(dataDir_ + "Znamky.dat"));
  shell::PlayerName = "Pavla Nováková";
  shell::TopicName = "Trojúhelník";
  shell::ExerciseTypeName = "Trojúhelník podle vět sss, sus, usu";
  shell::CurrentForm = nullptr;
  kernel::ViewOffset = {0, 0};
  driver_ = std::make_unique<platform::TestDriver>();
}

void WorkspaceTest::TearDown() {
  driver_.reset();
  std::filesystem::remove_all(dataDir_);
}

std::vector<std::string> WorkspaceTest::DataLines(const std::string& name) const {
  const auto lines = platform::ReadTextLines(dataDir_ + name);
  return lines ? *lines : std::vector<std::string>{};
}

}  // namespace workspace_test
