#include "tests/support/accounts.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

// Changing ids needs an effective user id of 0.
bool CanActAsOtherAccounts() {
  return ::geteuid() == 0;
}

bool BecomeAccount(const Account& account) {
  // Groups first: once the user id is dropped, they cannot be changed.
  return ::setgroups(account.groups.size(), account.groups.data()) == 0 &&
         ::setgid(account.gid) == 0 && ::setuid(account.uid) == 0;
}

// Runs a pupil's part as another account. A forked child takes the account's groups, group and
// user id, runs work and exits with its result. The parent waits with WUNTRACED, so it also wakes
// each time the child stops itself.
int RunAsAccount(const Account& account, const std::function<int()>& work) {
  return RunAsAccount(account, work, [] {});
}

int RunAsAccount(const Account& account, const std::function<int()>& work,
                 const std::function<void()>& whileStopped) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::_exit(BecomeAccount(account) ? work() & 0xFF : 255);
  }
  int status = 0;
  for (;;) {
    if (::waitpid(child, &status, WUNTRACED) != child) return -1;
    if (!WIFSTOPPED(status)) break;
    // The child is still stopped while whileStopped looks; SIGCONT resumes it and the loop waits
    // again until it exits or dies.
    whileStopped();
    ::kill(child, SIGCONT);
  }
  // A child killed by a signal gives -1.
  if (!WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace test_support
