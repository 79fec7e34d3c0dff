/*
 * Helpers for the shell tests: a forked child that holds a file lock until the test releases it,
 * two lists of names like leftover files, and fixture set-ups. ShellTest::SetUp resets the shell's
 * globals before each test, and AccountsTest also skips where the process cannot act as other
 * accounts.
 */
#include "tests/shell/shell_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "files/file_lock.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/support/accounts.h"

namespace shell_test {
namespace {

// The release ends of the holders this process has running: a new holder closes its copies, so
// that each holder ends when its own release end is closed, whatever the order.
std::set<int>& ReleaseEnds() {
  static std::set<int> ends;
  return ends;
}

}  // namespace

// The child takes the lock, reports '1' or '0' on the ready pipe, then blocks on the release pipe
// until every write end is closed. The constructor returns only after that report has arrived.
LockHeldElsewhere::LockHeldElsewhere(const std::string& path) {
  int ready[2];
  int release[2];
  if (::pipe(ready) != 0 || ::pipe(release) != 0) {
    ADD_FAILURE() << "no pipe";
    return;
  }
  child_ = ::fork();
  if (child_ == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    for (const int other : ReleaseEnds()) ::close(other);
    const files::FileLock lock(path);
    const char held = lock.Locked() ? '1' : '0';
    char ignored = 0;
    const bool told = ::write(ready[1], &held, 1) == 1;
    const bool released = ::read(release[0], &ignored, 1) == 0;  // the end of the pipe
    ::_exit(told && released ? 0 : 1);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  ReleaseEnds().insert(release_);
  char held = 0;
  EXPECT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, '1') << "the other process could not take the lock";
  ::close(ready[0]);
}

LockHeldElsewhere::~LockHeldElsewhere() {
  Release();
}

void LockHeldElsewhere::Release() {
  // Closing the release end gives the child end-of-file, so it exits, and waitpid checks that it
  // exited with 0. Once child_ is -1, later calls do nothing.
  if (child_ <= 0) return;
  ReleaseEnds().erase(release_);
  ::close(release_);
  int status = 0;
  ::waitpid(child_, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  child_ = -1;
}

// Closes the release end as Release does, but neither waits for the child nor checks how it ended.
void LockHeldElsewhere::LeaveToParent() {
  if (child_ <= 0) return;
  ReleaseEnds().erase(release_);
  ::close(release_);
  child_ = -1;
}

std::vector<std::string> InterruptedSavesOf07() {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::vector<std::string> names;
  // Stepping by 6 over 62 characters gives 11 names. The doubled alphabet lets the last one,
  // starting at 60, wrap round to "89abcd".
  for (std::size_t at = 0; at < alphabet.size(); at += 6) {
    names.push_back("07.res.~" + (alphabet + alphabet).substr(at, 6));
  }
  return names;
}

// Each name departs from the "07.res.~" plus six letters or digits form in length, characters,
// case, separator or base name.
std::vector<std::string> TeachersFilesLike07Leftovers() {
  return {"07.res.lock",        "07.res.backup",       "07.res.~a1B2c",     "07.res.~a1B2c3d",
          "07.res.~a1B-c3",     "07.res.~a1B c3",      "07.res.~a1B_c3",    "07.res.~a1B.c3",
          "07.res.~ábcde",      "07.res~a1B2c3",       "07.res.-a1B2c3",    "07.res..~a1B2c",
          "07.RES.~a1B2c3",     "x07.res.~a1B2c",      "notes.res.~a1B2c3", "07.dat.~a1B2c3",
          "07.res.~a1B2c3.bak", "Vysledky.dat.~a1B2c3"};
}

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

void AccountsTest::SetUp() {
  ShellTest::SetUp();
  if (!test_support::CanActAsOtherAccounts()) {
    GTEST_SKIP() << "acting as the pupils' accounts needs the superuser";
  }
}

// The name is appended to root_ directly, with no separator inserted between them.
std::string ShellTest::DataPath(std::string_view name) const {
  return root_ + std::string(name);
}

}  // namespace shell_test
