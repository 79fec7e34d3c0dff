#include "files/account_groups.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>

#include "files/system_calls.h"

namespace files {
namespace {

// Bounds on what a look-up may ask for: far above any account's entry, and the most groups the
// kernel lets a process have. A database that asks for more still knows no groups.
constexpr std::size_t kMostEntryBytes = std::size_t{1} << 20;
constexpr std::size_t kMostGroups = NGROUPS_MAX;

}  // namespace

std::optional<std::vector<gid_t>> GroupsOfAccount(uid_t user) {
  struct passwd account {};
  struct passwd* found = nullptr;
  std::string buffer(1024, '\0');
  while (sys::GetPwuidR(user, &account, buffer.data(), buffer.size(), &found) == ERANGE) {
    if (buffer.size() >= kMostEntryBytes) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
  if (found == nullptr) return std::nullopt;
  std::vector<gid_t> groups(16);
  int count = static_cast<int>(groups.size());
  while (sys::GetGroupList(account.pw_name, account.pw_gid, groups.data(), &count) < 0) {
    if (groups.size() >= kMostGroups) return std::nullopt;
    // The count is now how many there are, where the system tells it.
    groups.resize(
        std::min(std::max(static_cast<std::size_t>(count), groups.size() * 2), kMostGroups));
    count = static_cast<int>(groups.size());
  }
  groups.resize(static_cast<std::size_t>(count));
  return groups;
}

}  // namespace files
