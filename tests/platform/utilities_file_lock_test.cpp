#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_lock.h"
#include "platform/text_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using test_support::TempDir;
using test_support::WriteBytes;

// What a lock comes to is decided by the file alone: nothing is made beside it.
TEST(FileLock, TakesTheFileItselfOrSaysWhy) {
  TempDir dir;
  WriteBytes(dir / "01.res", "Jan|10|0|1\r\n");
  WriteBytes(dir / "02.res", "");
  std::filesystem::permissions(dir / "02.res", std::filesystem::perms(0444));
  std::filesystem::create_directory(dir / "03.res");
  const struct {
    const char* name;
    LockState state;
  } cases[] = {
      {"01.res", LockState::Locked},
      {"02.res", LockState::Failed},  // read-only, also for the superuser
      {"03.res", LockState::Failed},  // a folder
      {"04.res", LockState::Failed},  // missing
  };
  for (const auto& c : cases) {
    const FileLock lock(dir / c.name);
    EXPECT_EQ(lock.State(), c.state) << c.name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3)
      << "no lock file is made";
}

// The lock belongs to the open file: another program's (here another open file's) lock makes it
// busy, and reading the file by its name meanwhile does not let it go.
TEST(FileLock, HeldLockIsBusyUntilReleased) {
  TempDir dir;
  WriteBytes(dir / "Vysledky.dat", "old\r\n");
  {
    const FileLock held(dir / "Vysledky.dat");
    ASSERT_TRUE(held.Locked());
    ASSERT_TRUE(ReadTextLines(dir / "Vysledky.dat"));
    EXPECT_EQ(FileLock(dir / "Vysledky.dat").State(), LockState::Busy);
    EXPECT_EQ(ReadTextLines(held), (std::vector<std::string>{"old"}));
  }
  EXPECT_TRUE(FileLock(dir / "Vysledky.dat").Locked());
}

// A pupil who waited for the lock of a table that another pupil then replaced by a new copy locks
// the new copy, and reads what it holds.
TEST(FileLock, ReplacedFileIsLockedUnderItsName) {
  TempDir dir;
  WriteBytes(dir / "01.res", "old\r\n");
  const FileLock first(dir / "01.res");
  ASSERT_TRUE(first.Locked());
  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  const FileLock second(dir / "01.res");
  ASSERT_TRUE(second.Locked());
  EXPECT_EQ(ReadTextLines(second), (std::vector<std::string>{"new"}));
  EXPECT_EQ(ReadTextLines(first), (std::vector<std::string>{"old"}));
}

}  // namespace
}  // namespace platform
