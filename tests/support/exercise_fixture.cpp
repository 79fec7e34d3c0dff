/*
 * Gives each exercise test its own copy of the shipped data, points the program's data and media
 * folders at it, and resets the screen and view state before a driver is made.
 */
#include "tests/support/exercise_fixture.h"

#include <filesystem>

#include "kernel/construction_tables.h"
#include "shell/marks.h"

namespace test_support {

void ExerciseTest::SetUp() {
  // DataDir is set to the copy's path as Folder() gives it, while MediaDir gets a slash added.
  std::filesystem::copy(RYSENKA_TEST_DATA_DIR, dataDir_);
  shell::DataDir = dataDir_;
  shell::MediaDir = std::string(RYSENKA_TEST_MEDIA_DIR) + "/";
  ASSERT_TRUE(shell::LoadMarks(dataDir_ + "Znamky.dat"));
  shell::PlayerName = "Pavla Nováková";
  shell::TopicName = "Trojúhelník";
  shell::ExerciseTypeName = "Trojúhelník podle vět sss, sus, usu";
  shell::CurrentForm = nullptr;
  kernel::ViewOffset = {0, 0};
  driver_ = std::make_unique<platform::TestDriver>();
}

void ExerciseTest::TearDown() {
  // AuditCaptions runs before CutCaptions is read, and the driver is dropped only after, so each
  // cut caption becomes a failure of this test.
  driver_->AuditCaptions();
  for (const std::string& cut : driver_->CutCaptions()) ADD_FAILURE() << "Caption cut: " << cut;
  driver_.reset();
}

}  // namespace test_support
