#include "files/file_rights.h"

#include <cerrno>
#include <optional>

#include "files/access_list_io.h"
#include "files/account_groups.h"
#include "files/replaced_rights.h"
#include "files/system_calls.h"

namespace files {
namespace {

// Gives the file the owner and group, or what of them this account may give. The error of the
// group's refusal, or 0 where it was given; -1 where a call failed otherwise, with errno.
int GiveOwners(int fd, Owners owners) {
  if (sys::Fchown(fd, owners.user, owners.group) == 0) return 0;
  if (errno != EPERM) return -1;
  if (sys::Fchown(fd, static_cast<uid_t>(-1), owners.group) == 0) return 0;
  return errno == EPERM ? EPERM : -1;
}

// The bits beyond the permissions that the new file keeps: the sticky bit, and the setgid bit
// where the group may not execute (no right to run as the group, then). Setuid, and setgid with
// group execute, go, as any write by another account takes them.
mode_t KeptSpecialBits(mode_t old, mode_t permissions) {
  return (old & S_ISVTX) | ((permissions & S_IXGRP) == 0 ? old & S_ISGID : 0);
}

// Where the old file has no list, the new one may have taken one from its folder's default list
// all the same (a file system that answers for some files only): with the mode set, its named
// entries would get the group's rights. Refused then, before the mode is set.
WriteResult CarriesNoList(int fd) {
  std::optional<AccessRights> inherited;
  if (const WriteResult read = ReadAccessList(fd, inherited); !read) return read;
  if (inherited && *inherited != RightsOfMode(ModeOf(*inherited))) return WriteFailure(EOPNOTSUPP);
  return {};
}

}  // namespace

WriteResult HandOverRights(int fd, int oldFd, const struct stat& old) {
  std::optional<AccessRights> list;
  if (const WriteResult read = ReadAccessList(oldFd, list); !read) return read;
  const Owners before{old.st_uid, old.st_gid};
  const int groupRefused = GiveOwners(fd, before);
  if (groupRefused < 0) return WriteFailure(errno);
  struct stat given {};
  if (sys::Fstat(fd, &given) != 0) return WriteFailure(errno);
  Replacement replacement{list.value_or(RightsOfMode(old.st_mode)), before,
                          Owners{given.st_uid, given.st_gid}, list.has_value(), std::nullopt};
  if (replacement.lists && replacement.after.user != before.user) {
    replacement.oldOwnerGroups = GroupsOfAccount(before.user);
  }
  const std::optional<AccessRights> rights = ReplacedRights(replacement);
  if (!rights) return {WriteFault::GroupNotKept, groupRefused};
  const mode_t permissions = ModeOf(*rights);
  const mode_t special = KeptSpecialBits(old.st_mode, permissions);
  const WriteResult set = list ? WriteAccessList(fd, *rights) : CarriesNoList(fd);
  if (!set) return set;
  // What a list cannot carry; on a file system without lists, all of the mode at once.
  if ((!list || special != 0) && sys::Fchmod(fd, special | permissions) != 0) {
    return WriteFailure(errno);
  }
  return {};
}

}  // namespace files
