/*
 * Wraps each libacl call the stores make. Before the real call, each wrapper asks sys::FaultFor by
 * the call's name. Where that gives a positive error number, the wrapper sets errno to it and
 * returns the call's own failure value, null or -1, without calling the library. Otherwise the
 * real call's result is passed through unchanged.
 */
#include "files/acl_calls.h"

#include <acl/libacl.h>

#include <cerrno>
#include <string_view>

#include "files/system_calls.h"

namespace files::acl {
namespace {

// True with errno set where the hook fails the call.
bool Fails(std::string_view call) {
  // A fault of zero or below means no failure is asked for, and errno is left as it is.
  const int fault = sys::FaultFor(call);
  if (fault <= 0) return false;
  errno = fault;
  return true;
}

}  // namespace

acl_t GetFile(const char* path, acl_type_t type) {
  // A null result here looks to callers just like the library's own failure.
  return Fails("acl_get_file") ? nullptr : ::acl_get_file(path, type);
}

acl_t Init(int count) {
  return Fails("acl_init") ? nullptr : ::acl_init(count);
}

int GetEntry(acl_t list, int which, acl_entry_t* entry) {
  return Fails("acl_get_entry") ? -1 : ::acl_get_entry(list, which, entry);
}

int CreateEntry(acl_t* list, acl_entry_t* entry) {
  return Fails("acl_create_entry") ? -1 : ::acl_create_entry(list, entry);
}

int GetTagType(acl_entry_t entry, acl_tag_t* tag) {
  return Fails("acl_get_tag_type") ? -1 : ::acl_get_tag_type(entry, tag);
}

int SetTagType(acl_entry_t entry, acl_tag_t tag) {
  return Fails("acl_set_tag_type") ? -1 : ::acl_set_tag_type(entry, tag);
}

void* GetQualifier(acl_entry_t entry) {
  return Fails("acl_get_qualifier") ? nullptr : ::acl_get_qualifier(entry);
}

int SetQualifier(acl_entry_t entry, const void* id) {
  return Fails("acl_set_qualifier") ? -1 : ::acl_set_qualifier(entry, id);
}

int GetPermset(acl_entry_t entry, acl_permset_t* rights) {
  return Fails("acl_get_permset") ? -1 : ::acl_get_permset(entry, rights);
}

int GetPerm(acl_permset_t rights, acl_perm_t right) {
  return Fails("acl_get_perm") ? -1 : ::acl_get_perm(rights, right);
}

int AddPerm(acl_permset_t rights, acl_perm_t right) {
  return Fails("acl_add_perm") ? -1 : ::acl_add_perm(rights, right);
}

int SetFd(int fd, acl_t list) {
  return Fails("acl_set_fd") ? -1 : ::acl_set_fd(fd, list);
}

}  // namespace files::acl
