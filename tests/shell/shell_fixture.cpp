#include "tests/shell/shell_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_lock.h"
#include "shell/data_files.h"
#include "shell/penalty.h"
#include "shell/state.h"

namespace shell_test {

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
    const platform::FileLock lock(shell::LockPath(path), true);
    const char held = lock.Locked() ? '1' : '0';
    char ignored = 0;
    const bool told = ::write(ready[1], &held, 1) == 1;
    const bool released = ::read(release[0], &ignored, 1) == 0;  // the end of the pipe
    ::_exit(told && released ? 0 : 1);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  char held = 0;
  EXPECT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, '1') << "the other process could not take the lock";
  ::close(ready[0]);
}

LockHeldElsewhere::~LockHeldElsewhere() {
  Release();
}

void LockHeldElsewhere::Release() {
  if (child_ <= 0) return;
  ::close(release_);
  int status = 0;
  ::waitpid(child_, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  child_ = -1;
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

std::string ShellTest::DataPath(std::string_view name) const {
  return root_ + std::string(name);
}

}  // namespace shell_test
