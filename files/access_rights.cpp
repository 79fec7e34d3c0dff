/*
 * Converts between mode bits and AccessRights, and works out what an account is granted. It tries
 * each of the eight read/write/execute requests the way the kernel checks an access list.
 * Effective first folds the mask into the entries it bounds. Granted then decides each request by
 * owner, named user, matching groups and everyone, in that order.
 */
#include "files/access_rights.h"

#include <sys/stat.h>

#include <algorithm>

namespace files {
namespace {

constexpr Rights kAllRights = 07;

bool Covers(Rights rights, Rights request) {
  return (rights & request) == request;
}

bool IsMember(const std::vector<gid_t>& groups, gid_t group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// As the kernel decides one request by the effective list: the owner, a named user, then the
// groups that match (any one covering the request grants it; none covering it refuses it,
// whatever everyone may), then everyone.
bool Granted(const AccessRights& effective, Owners owners, uid_t user,
             const std::vector<gid_t>& groups, Rights request) {
  if (user == owners.user) return Covers(effective.owner, request);
  if (const auto named = effective.users.find(user); named != effective.users.end()) {
    return Covers(named->second, request);
  }
  bool matched = false;
  if (IsMember(groups, owners.group)) {
    matched = true;
    if (Covers(effective.group, request)) return true;
  }
  for (const auto& [group, entry] : effective.groups) {
    if (!IsMember(groups, group)) continue;
    matched = true;
    if (Covers(entry, request)) return true;
  }
  // A matching group that covers nothing still shuts out the everyone entry. With group 0 and
  // other 07, a member of the group gets nothing.
  return !matched && Covers(effective.other, request);
}

}  // namespace

AccessRights RightsOfMode(mode_t mode) {
  AccessRights rights;
  // For example, mode 0754 gives owner 7, group 5 and other 4.
  rights.owner = (mode >> 6) & kAllRights;
  rights.group = (mode >> 3) & kAllRights;
  rights.other = mode & kAllRights;
  return rights;
}

mode_t ModeOf(const AccessRights& rights) {
  return static_cast<mode_t>(rights.owner << 6 | rights.mask.value_or(rights.group) << 3 |
                             rights.other);
}

AccessRights Effective(const AccessRights& rights) {
  // This holds only for a mask that is present and zero. ModeOf then gives group bits of 0, and
  // RightsOfMode drops the named entries.
  if (rights.mask == 0u) return RightsOfMode(ModeOf(rights));
  AccessRights cut = rights;
  // With no mask, 07 leaves every entry as it is.
  const Rights mask = rights.mask.value_or(kAllRights);
  cut.mask.reset();
  cut.group &= mask;
  for (auto& [user, entry] : cut.users) entry &= mask;
  for (auto& [group, entry] : cut.groups) entry &= mask;
  return cut;
}

Grants GrantsOf(const AccessRights& rights, Owners owners, uid_t user,
                const std::vector<gid_t>& groups) {
  const AccessRights effective = Effective(rights);
  Grants grants = 0;
  // Request 0 is always covered, so bit 0 is always set.
  for (Rights request = 0; request <= kAllRights; ++request) {
    if (Granted(effective, owners, user, groups, request)) grants |= 1u << request;
  }
  return grants;
}

// For example, rights 06 cover requests 0, 2, 4 and 6, giving 0x55.
Grants GrantsOf(Rights rights) {
  Grants grants = 0;
  for (Rights request = 0; request <= kAllRights; ++request) {
    if (Covers(rights, request)) grants |= 1u << request;
  }
  return grants;
}

}  // namespace files
