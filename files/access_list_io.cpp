/*
 * Reads a file's POSIX access list into AccessRights, and builds a list from AccessRights to set
 * on an open file. Every libacl call goes through the acl:: wrappers, so a test can fail it.
 * Reading walks the entries from first to next and sorts each one by its tag into owner, named
 * users, group, named groups, mask and other. Writing creates entries in that same order, then
 * sets the whole list through the descriptor. Objects that libacl allocates are freed with
 * acl_free.
 */
#include "files/access_list_io.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <memory>
#include <string>
#include <type_traits>

#include "files/acl_calls.h"

namespace files {
namespace {

// libacl gives these the mode's values 4, 2 and 1, so ReadRights can OR them straight into Rights.
constexpr acl_perm_t kEachRight[] = {ACL_READ, ACL_WRITE, ACL_EXECUTE};

struct AclFree {
  void operator()(void* object) const { ::acl_free(object); }
};
template <typename Object>
using Owned = std::unique_ptr<Object, AclFree>;

// Rights is rebuilt from zero. A negative acl_get_perm fails the entry, 1 adds the bit, and 0
// leaves it out.
bool ReadRights(acl_entry_t entry, Rights& rights) {
  acl_permset_t set = nullptr;
  if (acl::GetPermset(entry, &set) != 0) return false;
  rights = 0;
  for (const acl_perm_t right : kEachRight) {
    const int has = acl::GetPerm(set, right);
    if (has < 0) return false;
    if (has == 1) rights |= right;
  }
  return true;
}

// The user or group id of a named entry.
template <typename Id>
bool ReadId(acl_entry_t entry, Id& id) {
  const Owned<void> qualifier(acl::GetQualifier(entry));
  if (!qualifier) return false;
  // The id is copied out before Owned frees the qualifier on return.
  id = *static_cast<const Id*>(qualifier.get());
  return true;
}

bool ReadEntry(acl_entry_t entry, AccessRights& list) {
  acl_tag_t tag = ACL_UNDEFINED_TAG;
  Rights rights = 0;
  if (acl::GetTagType(entry, &tag) != 0 || !ReadRights(entry, rights)) return false;
  uid_t user = 0;
  gid_t group = 0;
  switch (tag) {
    case ACL_USER_OBJ:
      list.owner = rights;
      return true;
    case ACL_USER:
      if (!ReadId(entry, user)) return false;
      list.users[user] = rights;
      return true;
    case ACL_GROUP_OBJ:
      list.group = rights;
      return true;
    case ACL_GROUP:
      if (!ReadId(entry, group)) return false;
      list.groups[group] = rights;
      return true;
    case ACL_MASK:
      list.mask = rights;
      return true;
    case ACL_OTHER:
      list.other = rights;
      return true;
    default:
      // An unknown tag fails the read, so a caller never gets a list with an entry left out.
      errno = EINVAL;
      return false;
  }
}

// The id is given only for ACL_USER and ACL_GROUP entries, as their qualifier. Only the bits set
// in rights are added.
bool AddEntry(acl_t& list, acl_tag_t tag, Rights rights, const void* id = nullptr) {
  acl_entry_t entry = nullptr;
  acl_permset_t set = nullptr;
  if (acl::CreateEntry(&list, &entry) != 0 || acl::SetTagType(entry, tag) != 0 ||
      (id != nullptr && acl::SetQualifier(entry, id) != 0) || acl::GetPermset(entry, &set) != 0) {
    return false;
  }
  for (const acl_perm_t right : kEachRight) {
    if ((rights & right) != 0 && acl::AddPerm(set, right) != 0) return false;
  }
  return true;
}

bool AddEntries(acl_t& list, const AccessRights& rights) {
  if (!AddEntry(list, ACL_USER_OBJ, rights.owner)) return false;
  for (const auto& [user, entry] : rights.users) {
    if (!AddEntry(list, ACL_USER, entry, &user)) return false;
  }
  if (!AddEntry(list, ACL_GROUP_OBJ, rights.group)) return false;
  for (const auto& [group, entry] : rights.groups) {
    if (!AddEntry(list, ACL_GROUP, entry, &group)) return false;
  }
  // A mask entry is added only where the list has one.
  return (!rights.mask || AddEntry(list, ACL_MASK, *rights.mask)) &&
         AddEntry(list, ACL_OTHER, rights.other);
}

}  // namespace

WriteResult ReadAccessList(int fd, std::optional<AccessRights>& list) {
  // Going through the descriptor's /proc entry names the open file itself, including one opened
  // with O_PATH.
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const Owned<std::remove_pointer_t<acl_t>> read(acl::GetFile(path.c_str(), ACL_TYPE_ACCESS));
  if (!read) {
    // EOPNOTSUPP means the file system keeps no lists. That counts as success with no list. Any
    // other error is a failure.
    if (errno != EOPNOTSUPP) return WriteFailure(errno);
    list.reset();
    return {};
  }
  AccessRights entries;
  acl_entry_t entry = nullptr;
  // acl_get_entry gives 1 per entry, 0 at the end and -1 on error. got < 0 tells the error apart
  // from the end.
  int got = acl::GetEntry(read.get(), ACL_FIRST_ENTRY, &entry);
  for (; got == 1; got = acl::GetEntry(read.get(), ACL_NEXT_ENTRY, &entry)) {
    if (!ReadEntry(entry, entries)) return WriteFailure(errno);
  }
  if (got < 0) return WriteFailure(errno);
  // The caller's list changes only after every entry has been read.
  list = entries;
  return {};
}

WriteResult WriteAccessList(int fd, const AccessRights& rights) {
  // The calls that add entries may move the list: the one they leave is the one to free.
  acl_t made = acl::Init(static_cast<int>(4 + rights.users.size() + rights.groups.size()));
  if (made == nullptr) return WriteFailure(errno);
  const bool set = AddEntries(made, rights) && acl::SetFd(fd, made) == 0;
  // errno is saved before acl_free can change it.
  const int error = errno;
  ::acl_free(made);
  return set ? WriteResult{} : WriteFailure(error);
}

}  // namespace files
