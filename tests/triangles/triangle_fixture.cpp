#include "tests/triangles/triangle_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "kernel/construction_tables.h"
#include "platform/application.h"
#include "shell/marks.h"
#include "shell/state.h"

namespace triangles_test {

void TriangleTest::SetUp() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "rysenka-triangles-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dataDir_ = pattern + "/";
  std::filesystem::copy(TRIANGLES_TEST_DATA_DIR, dataDir_);
  shell::DataDir = dataDir_;
  shell::MediaDir = std::string(TRIANGLES_TEST_MEDIA_DIR) + "/";
  ASSERT_TRUE(shell::LoadMarks(dataDir_ + "Znamky.dat"));
  shell::PlayerName = "Pavla Nováková";
  shell::TopicName = "Trojúhelník";
  shell::ExerciseTypeName = "Trojúhelník";
  shell::CurrentForm = nullptr;
  kernel::ViewOffset = {0, 0};
  driver_ = std::make_unique<platform::TestDriver>();
}

void TriangleTest::TearDown() {
  driver_.reset();
  std::filesystem::remove_all(dataDir_);
}

triangles::TriangleForm& TriangleTest::OpenScreen(int exerciseType, int examples) {
  shell::ExerciseType = static_cast<std::uint8_t>(exerciseType);
  shell::ExampleCount = static_cast<std::uint8_t>(examples);
  triangles::TriangleForm& form =
      exerciseType <= 3
          ? static_cast<triangles::TriangleForm&>(platform::App().FormOf<triangles::Troj1Form>())
          : platform::App().FormOf<triangles::Troj2Form>();
  form.Show();
  shell::CurrentForm = &form;
  return form;
}

void TriangleTest::KeepOnlyTask(triangles::TriangleForm& form, const kernel::TaskRecord& task) {
  kernel::TaskTable(1) = task;
  form.TaskCount = 1;
}

std::vector<kernel::TaskRecord> TriangleTest::LoadedTasks(const triangles::TriangleForm& form) {
  std::vector<kernel::TaskRecord> tasks;
  for (int i = 1; i <= form.TaskCount; ++i) tasks.push_back(kernel::TaskTable(i));
  return tasks;
}

}  // namespace triangles_test
