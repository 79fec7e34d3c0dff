/*
 * Looks up the groups of an account. The passwd entry is read into a buffer that doubles while
 * getpwuid_r reports ERANGE. getgrouplist then fills a list that grows until it fits, and the list
 * is cut to the count returned.
 */
#include "platform/account_groups.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace platform {

std::optional<std::vector<gid_t>> GroupsOfAccount(uid_t user) {
  struct passwd account {};
  struct passwd* found = nullptr;
  std::string buffer(1024, '\0');
  while (::getpwuid_r(user, &account, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  // A missing account, or any error other than ERANGE, leaves found null and gives no result.
  if (found == nullptr) return std::nullopt;
  std::vector<gid_t> groups(16);
  int count = static_cast<int>(groups.size());
  while (::getgrouplist(account.pw_name, account.pw_gid, groups.data(), &count) < 0) {
    // The count is now how many there are, where the system tells it.
    groups.resize(std::max<std::size_t>(static_cast<std::size_t>(count), groups.size() * 2));
    count = static_cast<int>(groups.size());
  }
  // After success, count holds the number of groups written, so the unused slots are dropped.
  groups.resize(static_cast<std::size_t>(count));
  return groups;
}

}  // namespace platform
