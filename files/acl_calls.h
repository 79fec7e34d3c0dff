#pragma once
// The calls of libacl that a store makes go through here, so that a test can make any one of
// them fail (see system_calls.h: the hook is asked by the call's own name, "acl_set_fd").
#include <sys/acl.h>

namespace files::acl {

acl_t GetFile(const char* path, acl_type_t type);
acl_t Init(int count);
int GetEntry(acl_t list, int which, acl_entry_t* entry);
int CreateEntry(acl_t* list, acl_entry_t* entry);
int GetTagType(acl_entry_t entry, acl_tag_t* tag);
int SetTagType(acl_entry_t entry, acl_tag_t tag);
// The entry's user or group id, to be freed with acl_free.
void* GetQualifier(acl_entry_t entry);
int SetQualifier(acl_entry_t entry, const void* id);
int GetPermset(acl_entry_t entry, acl_permset_t* rights);
int GetPerm(acl_permset_t rights, acl_perm_t right);
int AddPerm(acl_permset_t rights, acl_perm_t right);
int SetFd(int fd, acl_t list);

}  // namespace files::acl
