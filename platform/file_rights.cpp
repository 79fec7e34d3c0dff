#include "platform/file_rights.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {
namespace {

constexpr acl_perm_t kRights[] = {ACL_READ, ACL_WRITE, ACL_EXECUTE};

// An access control list, freed with it.
class AccessList {
 public:
  explicit AccessList(acl_t list) : list_(list) {}
  ~AccessList() {
    if (list_ != nullptr) ::acl_free(list_);
  }
  AccessList(const AccessList&) = delete;
  AccessList& operator=(const AccessList&) = delete;

  explicit operator bool() const { return list_ != nullptr; }
  acl_t Get() const { return list_; }
  // For the calls that may move the list.
  acl_t* Address() { return &list_; }

 private:
  acl_t list_;
};

// The list's entry of the tag (for ACL_GROUP, the one of the group), or null.
acl_entry_t EntryOf(acl_t list, acl_tag_t tag, gid_t group = 0) {
  acl_entry_t entry = nullptr;
  for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(list, which, &entry) == 1;
       which = ACL_NEXT_ENTRY) {
    acl_tag_t entryTag = ACL_UNDEFINED_TAG;
    if (::acl_get_tag_type(entry, &entryTag) != 0 || entryTag != tag) continue;
    if (tag != ACL_GROUP) return entry;
    void* id = ::acl_get_qualifier(entry);
    const bool same = id != nullptr && *static_cast<gid_t*>(id) == group;
    ::acl_free(id);
    if (same) return entry;
  }
  return nullptr;
}

unsigned RightsOf(acl_entry_t entry) {
  acl_permset_t set = nullptr;
  if (entry == nullptr || ::acl_get_permset(entry, &set) != 0) return 0;
  unsigned rights = 0;
  for (const acl_perm_t right : kRights) {
    if (::acl_get_perm(set, right) == 1) rights |= right;
  }
  return rights;
}

bool SetRights(acl_entry_t entry, unsigned rights) {
  acl_permset_t set = nullptr;
  if (entry == nullptr || ::acl_get_permset(entry, &set) != 0 || ::acl_clear_perms(set) != 0) {
    return false;
  }
  for (const acl_perm_t right : kRights) {
    if ((rights & right) != 0 && ::acl_add_perm(set, right) != 0) return false;
  }
  return ::acl_set_permset(entry, set) == 0;
}

// An entry of the group's own that gives it the rights, beside those it has in the list.
bool GiveGroup(AccessList& list, gid_t group, unsigned rights) {
  acl_entry_t entry = EntryOf(list.Get(), ACL_GROUP, group);
  if (entry == nullptr &&
      (::acl_create_entry(list.Address(), &entry) != 0 ||
       ::acl_set_tag_type(entry, ACL_GROUP) != 0 || ::acl_set_qualifier(entry, &group) != 0)) {
    return false;
  }
  return SetRights(entry, RightsOf(entry) | rights);
}

// The file's group, which the new file cannot have, keeps what it was allowed beyond everyone's
// rights in an entry of its own; the new file's group, which nobody chose, gets no more than
// everyone. The mask stays as it was: it may hold entries back (as chmod leaves it), and what the
// group is given lies within it.
bool KeepGroupRights(AccessList& list, gid_t group) {
  const acl_entry_t owning = EntryOf(list.Get(), ACL_GROUP_OBJ);
  const acl_entry_t mask = EntryOf(list.Get(), ACL_MASK);
  const unsigned rights = RightsOf(owning);
  const unsigned allowed = mask != nullptr ? rights & RightsOf(mask) : rights;
  const unsigned everyone = RightsOf(EntryOf(list.Get(), ACL_OTHER));
  if (!SetRights(owning, rights & everyone)) return false;
  if ((allowed & ~everyone) != 0 && !GiveGroup(list, group, allowed & ~everyone)) return false;
  return mask != nullptr || ::acl_calc_mask(list.Address()) == 0;
}

// True where the mode gives the file's group a right that it does not give every user: the
// group then decides who may use the file.
bool GroupGivesMore(mode_t mode) {
  return ((mode >> 3) & ~mode & 07) != 0;
}

}  // namespace

WriteResult HandOverRights(int fd, int oldFd, const struct stat& old) {
  const bool groupKept = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                         ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  const int groupError = errno;
  // The mode first: it also sets the mask of a list the new file took from its folder.
  if (::fchmod(fd, old.st_mode & 07777) != 0) return WriteFailure(errno);
  // The file's own list; on a file system without lists, the one its mode stands for.
  const acl_t own =
      ::acl_get_file(("/proc/self/fd/" + std::to_string(oldFd)).c_str(), ACL_TYPE_ACCESS);
  AccessList list(own != nullptr ? own : ::acl_from_mode(old.st_mode));
  if (!list || (!groupKept && !KeepGroupRights(list, old.st_gid))) return WriteFailure(errno);
  if (::acl_set_fd(fd, list.Get()) == 0) return {};
  if (errno != EOPNOTSUPP) return WriteFailure(errno);
  // No lists here: the mode alone says who may use the file.
  if (!groupKept && GroupGivesMore(old.st_mode)) return {WriteFault::GroupNotKept, groupError};
  return {};
}

}  // namespace platform
