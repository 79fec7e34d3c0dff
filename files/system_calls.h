#pragma once
// The system calls of a data file's read, lock, append and store go through here, so that a test
// can make any one of them fail, as a full disk, a broken file system or a lost network share
// would, and check what the file and the pupil are left with.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string_view>

namespace files::sys {

// What a call does instead of running: 0 runs it; an errno fails it with that error; kShortWrite
// (for the calls that write) writes less than asked.
inline constexpr int kShortWrite = -1;
using FaultHook = std::function<int(std::string_view call)>;

// Installed by tests only; an empty hook runs every call.
void SetFaultHook(FaultHook hook);
// The hook's answer for the call named as the system names it ("openat", "acl_set_fd").
int FaultFor(std::string_view call);

int OpenAt(int folder, const char* name, int flags, mode_t mode = 0);
int FstatAt(int folder, const char* name, struct stat* status, int flags);
int Fstat(int fd, struct stat* status);
ssize_t ReadLinkAt(int folder, const char* name, char* buffer, std::size_t size);
ssize_t Pread(int fd, void* buffer, std::size_t size, off_t offset);
ssize_t Pwrite(int fd, const void* bytes, std::size_t size, off_t offset);
ssize_t Write(int fd, const void* bytes, std::size_t size);
int Fsync(int fd);
// Releases the descriptor whether or not the system reports an error, as close itself does.
int Close(int fd);
int RenameAt(int fromFolder, const char* from, int toFolder, const char* to);
int UnlinkAt(int folder, const char* name, int flags);
int Fchown(int fd, uid_t owner, gid_t group);
int Fchmod(int fd, mode_t mode);
int Ftruncate(int fd, off_t size);
int FaccessAt(int folder, const char* name, int mode, int flags);
// fcntl with a struct flock (F_SETLK, F_OFD_SETLK).
int FcntlLock(int fd, int command, struct flock* lock);
// The account database's answers on the old owner of a stored file. A failing getpwuid_r
// answers the hook's error number; a failing getgrouplist answers -1, as where the groups do
// not fit, and leaves the count.
int GetPwuidR(uid_t user, struct passwd* entry, char* buffer, std::size_t size,
              struct passwd** found);
int GetGroupList(const char* user, gid_t group, gid_t* groups, int* count);

}  // namespace files::sys
