#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_lock.h"
#include "files/system_calls.h"
#include "files/text_file.h"
#include "tests/support/accounts.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace files {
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

// A shared lock keeps every writer out and lets other readers in; it needs only to read the file,
// so a table marked read-only takes it too.
TEST(FileLock, ASharedLockKeepsWritersOutAndReadersIn) {
  TempDir dir;
  const std::string table = dir / "01.res";
  WriteBytes(table, "Jan|10|0|1\r\n");
  {
    const FileLock reading(table, LockKind::Shared);
    ASSERT_TRUE(reading.Locked());
    EXPECT_EQ(FileLock(table).State(), LockState::Busy);
    EXPECT_TRUE(FileLock(table, LockKind::Shared).Locked());
    EXPECT_EQ(ReadTextLines(reading), std::vector<std::string>{"Jan|10|0|1"});
  }
  {
    const FileLock writing(table);
    ASSERT_TRUE(writing.Locked());
    EXPECT_EQ(FileLock(table, LockKind::Shared).State(), LockState::Busy);
  }
  std::filesystem::permissions(table, std::filesystem::perms(0444));
  EXPECT_TRUE(FileLock(table, LockKind::Shared).Locked());
  EXPECT_EQ(FileLock(table).State(), LockState::Failed);
}

// The look-up that checks whether the table was renamed over meanwhile failing is a failure told,
// not a table others are saving.
TEST(FileLock, AFailingLookUpAfterTheLockIsAFailure) {
  TempDir dir;
  const std::string table = dir / "01.res";
  WriteBytes(table, "");
  bool locked = false;
  sys::SetFaultHook([&locked](std::string_view call) {
    locked = locked || call == "fcntl";
    return locked && call == "fstatat" ? EIO : 0;
  });
  const FileLock lock(table);
  sys::SetFaultHook({});
  ASSERT_TRUE(locked);
  EXPECT_EQ(lock.State(), LockState::Failed);
  EXPECT_EQ(lock.Failure().error, EIO);
  EXPECT_TRUE(FileLock(table).Locked()) << "nothing is left held";
}

// A table in a folder the account may not open is told as that folder, not as the table.
TEST(FileLock, AClosedFolderOnTheWayIsToldAsTheFolder) {
  if (!test_support::CanActAsOtherAccounts()) {
    GTEST_SKIP() << "acting as a pupil's account needs the superuser";
  }
  TempDir dir;
  std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
  std::filesystem::create_directories(dir / "class/data");
  WriteBytes(dir / "class/data/01.res", "");
  std::filesystem::permissions(dir / "class/data/01.res", std::filesystem::perms(0666));
  std::filesystem::permissions(dir / "class", std::filesystem::perms(0700));
  const std::string table = dir / "class/data/01.res";
  const std::string closed = dir / "class";
  const int fault = test_support::RunAsAccount({1001, 1001, {}}, [&table, &closed] {
    const FileLock lock(table);
    if (lock.State() != LockState::Failed) return 98;
    if (ClosedFolderOn(table) != closed) return 99;
    return static_cast<int>(lock.Failure().fault);
  });
  EXPECT_EQ(fault, static_cast<int>(WriteFault::PathClosed));
}

}  // namespace
}  // namespace files
