#pragma once
// Pupils' own accounts for tests that run as the superuser: a child process takes an account's
// user and group ids and does the pupil's part.
#include <sys/types.h>

#include <functional>
#include <vector>

namespace test_support {

struct Account {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;  // further groups, as a school's "pupils" group
};

// True when the tests may act as other accounts.
bool CanActAsOtherAccounts();

// Makes this process the account, for good: its groups, its group and its user id. False when
// it could not.
bool BecomeAccount(const Account& account);

// Runs work in a child process as the account and returns what it returned (0 .. 254), or -1
// when the child could not become the account or did not end normally.
int RunAsAccount(const Account& account, const std::function<int()>& work);
// The same where work stops its process now and then (raise(SIGSTOP)): each time, whileStopped
// runs here before the child goes on, to look at what the child has made so far.
int RunAsAccount(const Account& account, const std::function<int()>& work,
                 const std::function<void()>& whileStopped);

}  // namespace test_support
