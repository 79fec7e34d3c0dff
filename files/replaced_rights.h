#pragma once
// The rights a file written anew must get so that every account may do with it what it could do
// with the file it replaces, when the writer cannot give it the old file's owner or group.
#include <sys/types.h>

#include <optional>
#include <vector>

#include "files/access_rights.h"

namespace files {

struct Replacement {
  AccessRights old;   // the old file's list, or the one its mode stands for
  Owners before;      // the old file's owner and group
  Owners after;       // the new file's, as far as the writer could give it the old ones
  bool lists = true;  // the file system keeps access control lists
  // Every group of the old owner where it is known: with it, the old owner gets an entry of its
  // own only where the new list would give it other rights than it had.
  std::optional<std::vector<gid_t>> oldOwnerGroups;
};

// The new file's list: the old one where the owner and group are kept; else one that grants every
// account but the writer (now the owner) what the old one granted, as the kernel judges by each
// (see Effective), with no entry and no mask that nothing needs. None where no list can: where the
// group is not kept and some group's entry grants less than everyone's, or, without lists, the
// group's rights are not everyone's.
std::optional<AccessRights> ReplacedRights(const Replacement& replacement);

}  // namespace files
