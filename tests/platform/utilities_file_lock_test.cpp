#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lock.h"
#include "platform/system_calls.h"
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

// Another pupil renames a new copy over the table between this lock's open and its lock: the lock
// is taken again, on the file the name shows now, or two pupils would write at once.
TEST(FileLock, ATableRenamedOverBeforeItIsLockedIsLockedUnderItsName) {
  TempDir dir;
  const std::string table = dir / "01.res";
  WriteBytes(table, "old\r\n");
  bool renamed = false;
  sys::SetFaultHook([&](std::string_view call) {
    if (call == "fcntl" && !renamed) {
      renamed = true;
      WriteBytes(dir / "01.res.new", "new\r\n");
      std::filesystem::rename(dir / "01.res.new", table);
    }
    return 0;
  });
  const FileLock lock(table);
  sys::SetFaultHook({});
  ASSERT_TRUE(renamed);
  ASSERT_TRUE(lock.Locked());
  EXPECT_EQ(ReadTextLines(lock), std::vector<std::string>{"new"});
  // Another open file of the table cannot take the lock beside it.
  EXPECT_EQ(FileLock(table).State(), LockState::Busy);
}

}  // namespace
}  // namespace platform
