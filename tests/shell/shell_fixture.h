#pragma once
// A private data directory per test and the shell's module state reset around it.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/installation.h"
#include "tests/support/temp_dir.h"

namespace shell_test {

using test_support::FileSizeLimit;
using test_support::kShippedMarks;
using test_support::ReadBytes;
using test_support::StrideLine;
using test_support::WriteBytes;
using test_support::WriteDataFile;

// Another process, another pupil, holding the lock of a data file.
class LockHeldElsewhere {
 public:
  // Returns once the other process holds the lock of path.
  explicit LockHeldElsewhere(const std::string& path);
  // Release() if it was not called.
  ~LockHeldElsewhere();
  LockHeldElsewhere(const LockHeldElsewhere&) = delete;
  LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

  // Ends the other process, and its lock with it.
  void Release();
  // In a process forked while the lock is held: leaves the lock and its release to the parent.
  void LeaveToParent();

 private:
  pid_t child_ = -1;
  int release_ = -1;  // closing it lets the other process end
};

// What saves of the results table "07.res" cut short may leave beside it: every character a
// temporary name may hold appears in one of them.
std::vector<std::string> InterruptedSavesOf07();
// Files of a teacher's with names like those, which must stay; and a folder "07.res.~Folder".
std::vector<std::string> TeachersFilesLike07Leftovers();

class ShellTest : public ::testing::Test {
 protected:
  // Makes the empty folder DataDir and resets the shell's module variables.
  void SetUp() override;

  // DataDir + name.
  std::string DataPath(std::string_view name) const;

  test_support::TempDir folder_;
  const std::string root_ = folder_.Folder();  // the test's own folder, ending with '/'
};

// Tests in which pupils' and teachers' accounts of their own share the data folder; they need the
// superuser, and are skipped without it.
class AccountsTest : public ShellTest {
 protected:
  void SetUp() override;
};

}  // namespace shell_test
